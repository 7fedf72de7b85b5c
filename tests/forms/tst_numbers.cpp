// Number conversions, colours, run-time errors and the random source of the
// forms service layer.

#include "support/testsupport.h"

#include "forms/color.h"
#include "forms/errors.h"
#include "forms/numbers.h"
#include "forms/random.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <memory>

using namespace forms;

namespace {
// Qt Test suite for the forms service layer: numeric conversions and rounding, number-to-text and
// text-to-number rules, colour codes, runtime error messages and the random source. Most checks
// come in pairs, where a _data function fills named columns and the slot of the same name fetches
// one row at a time. Expected failures are ints compared against testsupport::errorCodeOf, which
// runs a lambda that writes the result through a captured reference; the result is checked only on
// rows expecting noError. The suite runs with no application object, and one slot builds its own
// QApplication for each row. Scripted random values are cleared after every test function.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Rows store error expectations as these plain ints, so a QCOMPARE failure prints a number.
// noError is 0, and only rows using it go on to compare the converted value.
constexpr int noError = 0;
constexpr int overflow = int(ErrorCode::Overflow);
constexpr int divByZero = int(ErrorCode::DivisionByZero);
constexpr int mismatch = int(ErrorCode::TypeMismatch);

// Bit-exact comparison, so that 0.12 vs 0.12000000000000001 or 0 vs -0 fail.
bool sameDouble(double a, double b)
{
    // a == b alone would accept 0 against -0, so the sign bit settles that case. A NaN never
    // equals itself, so no row may expect NaN through this helper.
    return a == b && std::signbit(a) == std::signbit(b);
}
} // namespace

// Qt Test runs private slots in declaration order, which is what lets the first slot see the
// process before any QApplication has been created.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, before any application object exists.
    void systemColorsWithoutApplication();

    // Qt Test calls cleanup after every test function, including the last row of data-driven ones.
    void cleanup();

    void cint_data();
    void cint();
    void clng_data();
    void clng();
    void round_data();
    void round();
    void csng_data();
    void csng();
    void division_data();
    void division();

    void cstrDouble_data();
    void cstrDouble();
    void cstrFloat_data();
    void cstrFloat();
    void str_data();
    void str();
    void textUsesDecimalPointInEveryLocale();

    void val_data();
    void val();
    void valOnVeryLongText_data();
    void valOnVeryLongText();
    void cdbl_data();
    void cdbl();
    void integerText_data();
    void integerText();
    void cbool_data();
    void cbool();

    void rgb_data();
    void rgb();
    void plainColors_data();
    void plainColors();
    void systemColorsStayClassic_data();
    void systemColorsStayClassic();

    void errorMessages_data();
    void errorMessages();

    void seedRepeatsSequence();
    void rndStaysInUnitInterval();
    void scriptedValuesComeFirst();
    void randomizeReseeds();
};

void TestNumbers::cleanup()
{
    // Values queued with Random::script are dropped here, so one test's queue can never feed Rnd()
    // in a later test.
    Random::clearScript();
}

// --- Rounding and numeric types --------------------------------------------

void TestNumbers::cint_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error");

    // Exact halves go to the even neighbour: 162.5 becomes 162 and 163.5 becomes 164, and negative
    // halves behave the same way.
    QTest::newRow("162.5 to even") << 162.5 << 162 << noError;
    QTest::newRow("163.5 to even") << 163.5 << 164 << noError;
    QTest::newRow("100.5") << 100.5 << 100 << noError;
    QTest::newRow("224.5") << 224.5 << 224 << noError;
    QTest::newRow("-2.5") << -2.5 << -2 << noError;
    QTest::newRow("-3.5") << -3.5 << -4 << noError;
    QTest::newRow("not a tie") << 2.5000001 << 3 << noError;
    // This is the largest double below 0.5. Adding 0.5 and truncating would give 1, because
    // 0.49999999999999994 + 0.5 rounds to 1.0 in double arithmetic. The correct result is 0.
    QTest::newRow("just below half") << 0.49999999999999994 << 0 << noError;
    QTest::newRow("top") << 32767.4 << 32767 << noError;
    // 32767.5 ties to the even value 32768, one past the 16-bit top, so the range check applies to
    // the rounded value. By the same rule -32768.5 ties to -32768, which still fits.
    QTest::newRow("rounds past top") << 32767.5 << 0 << overflow;
    QTest::newRow("bottom tie to even") << -32768.5 << -32768 << noError;
    QTest::newRow("below bottom") << -32768.6 << 0 << overflow;
    QTest::newRow("40000") << 40000.0 << 0 << overflow;
    // Non-finite input has no integer value and is reported as Overflow rather than converted.
    QTest::newRow("NaN") << notANumber << 0 << overflow;
    QTest::newRow("+inf") << inf << 0 << overflow;
    QTest::newRow("-inf") << -inf << 0 << overflow;
}

void TestNumbers::cint()
{
    QFETCH(double, x);
    QFETCH(int, expected);
    QFETCH(int, error);

    int result = 0;
    // The lambda captures result by reference, so the assignment survives errorCodeOf only when
    // CInt returns normally.
    QCOMPARE(testsupport::errorCodeOf([&] { result = CInt(x); }), error);
    if (error == noError)
        QCOMPARE(result, expected);
}

void TestNumbers::clng_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<int>("error");

    // 60000 is beyond the 16-bit CInt range but well inside CLng's 32-bit range.
    QTest::newRow("timer interval beyond 16 bits") << 60000.0 << qint64(60000) << noError;
    QTest::newRow("tie to even") << 60000.5 << qint64(60000) << noError;
    QTest::newRow("negative tie") << -1.5 << qint64(-2) << noError;
    QTest::newRow("top") << 2147483647.0 << qint64(2147483647) << noError;
    // The tie goes to the even value 2147483648, one past INT32_MAX, so this overflows. The next
    // row's -2147483648.5 ties to exactly INT32_MIN and is accepted.
    QTest::newRow("rounds past top") << 2147483647.5 << qint64(0) << overflow;
    QTest::newRow("bottom tie to even") << -2147483648.5 << qint64(-2147483648LL) << noError;
    QTest::newRow("3e9") << 3e9 << qint64(0) << overflow;
    QTest::newRow("NaN") << notANumber << qint64(0) << overflow;
}

void TestNumbers::clng()
{
    QFETCH(double, x);
    QFETCH(qint64, expected);
    QFETCH(int, error);

    qint64 result = 0;
    QCOMPARE(testsupport::errorCodeOf([&] { result = CLng(x); }), error);
    if (error == noError)
        QCOMPARE(result, expected);
}

void TestNumbers::round_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5") << 3.5 << 0 << 4.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    // sameDouble makes this row demand +0, so Round must not hand back -0 for small negative
    // values.
    QTest::newRow("negative to zero is +0") << -0.4 << 0 << 0.0;
    QTest::newRow("negative to zero at 2 decimals") << -0.004 << 2 << 0.0;
    // 0.125 and 0.375 are exact in binary, so they are true ties at two decimals. They resolve to
    // the even last digit: 0.12 and 0.38.
    QTest::newRow("0.125 at 2 to even") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 at 2 to even") << 0.375 << 2 << 0.38;
    QTest::newRow("2 decimals") << 3.14159 << 2 << 3.14;
    // 0.0625 is also exact, so at three decimals it ties between 0.062 and 0.063 and takes the
    // even 0.062.
    QTest::newRow("3 decimals") << 0.0625 << 3 << 0.062;
    QTest::newRow("3 decimals up") << 1.23456 << 3 << 1.235;
    QTest::newRow("already short") << 0.1 << 2 << 0.1;
    // Values with no digits left to round come back untouched instead of
    // picking up error from scaling, even when 10^n overflows.
    QTest::newRow("many decimals") << 0.1 << 20 << 0.1;
    // 1e300 has no fraction digits at all, so it must come back bit-for-bit. With 400 decimals the
    // scale 10^400 is infinite in a double, yet 1.5 must still survive.
    QTest::newRow("huge value") << 1e300 << 2 << 1e300;
    QTest::newRow("scale overflows") << 1.5 << 400 << 1.5;
}

void TestNumbers::round()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, expected);

    const double result = Round(x, decimals);
    // The failure text prints 17 significant digits, enough to show the difference between 0.12
    // and a neighbour such as 0.12000000000000001.
    QVERIFY2(sameDouble(result, expected), qPrintable(QStringLiteral("got %1").arg(result, 0, 'g', 17)));
}

void TestNumbers::csng_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<float>("expected");
    QTest::addColumn<int>("error");

    // The double 0.1 must narrow to the nearest float, which is exactly the literal 0.1f.
    QTest::newRow("0.1") << 0.1 << 0.1f << noError;
    QTest::newRow("largest float") << double(std::numeric_limits<float>::max()) << std::numeric_limits<float>::max()
                                   << noError;
    // 1e-50 is below the smallest float subnormal, so it quietly becomes zero. Values beyond the
    // float maximum of about 3.4e38, such as 1e39, raise Overflow instead.
    QTest::newRow("underflow is zero") << 1e-50 << 0.0f << noError;
    QTest::newRow("1e39") << 1e39 << 0.0f << overflow;
    QTest::newRow("-1e39") << -1e39 << 0.0f << overflow;
    QTest::newRow("inf") << inf << 0.0f << overflow;
}

void TestNumbers::csng()
{
    QFETCH(double, x);
    QFETCH(float, expected);
    QFETCH(int, error);

    // The -1 start value makes the zero-expecting rows prove that CSng really assigned its result.
    float result = -1.0f;
    QCOMPARE(testsupport::errorCodeOf([&] { result = CSng(x); }), error);
    if (error == noError)
        QVERIFY(result == expected);
}

void TestNumbers::division_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("error");

    QTest::newRow("plain") << 7.0 << 2.0 << 3.5 << noError;
    // 1e-300 / 1e300 would be 1e-600, far below the double range, and the result is accepted as 0
    // without error.
    QTest::newRow("underflow is zero") << 1e-300 << 1e300 << 0.0 << noError;
    QTest::newRow("1/0") << 1.0 << 0.0 << 0.0 << divByZero;
    // A zero divisor of either sign reports DivisionByZero. This includes 0/0, which IEEE
    // arithmetic would otherwise turn into NaN rather than infinity.
    QTest::newRow("-1/-0") << -1.0 << -0.0 << 0.0 << divByZero;
    QTest::newRow("0/0") << 0.0 << 0.0 << 0.0 << divByZero;
    // 1e308 / 1e-10 is 1e318, beyond the double maximum of about 1.8e308, so it reports Overflow.
    // A NaN operand is reported the same way.
    QTest::newRow("too large") << 1e308 << 1e-10 << 0.0 << overflow;
    QTest::newRow("NaN operand") << notANumber << 1.0 << 0.0 << overflow;
}

void TestNumbers::division()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QFETCH(int, error);

    double result = -1.0;
    QCOMPARE(testsupport::errorCodeOf([&] { result = Div(a, b); }), error);
    if (error == noError)
        QCOMPARE(result, expected);

    // checked() guards results computed without Div.
    QCOMPARE(testsupport::errorCodeOf([] { checked(inf); }), overflow);
    QCOMPARE(testsupport::errorCodeOf([] { checked(-inf); }), overflow);
    QCOMPARE(testsupport::errorCodeOf([] { checked(notANumber); }), overflow);
    QCOMPARE(checked(-2.5), -2.5);
}

// --- Number to text --------------------------------------------------------

void TestNumbers::cstrDouble_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    // Doubles print with at most 15 significant digits, trailing zeros removed and no exponent
    // while the value fits those rules.
    QTest::newRow("3.05") << 3.05 << "3.05";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("-63.75") << -63.75 << "-63.75";
    QTest::newRow("81.45") << 81.45 << "81.45";
    QTest::newRow("15 digits kept") << 0.132980760209787 << "0.132980760209787";
    QTest::newRow("3141.59265") << 3141.59265 << "3141.59265";
    // 0.1 + 0.2 is 0.30000000000000004 in binary. At 15 significant digits it reads 0.3.
    QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
    QTest::newRow("2/3 at 15 digits") << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("integer") << 65280.0 << "65280";
    QTest::newRow("15 integer digits") << 123456789012345.0 << "123456789012345";
    // 1e15 needs 16 integer digits, so it switches to exponent form: an uppercase E, an explicit
    // sign and at least two exponent digits, as in 1E-05 and 1E+100.
    QTest::newRow("1e15") << 1e15 << "1E+15";
    // Rounding to 15 digits carries 999999999999999.9 up to 1000000000000000, which then needs the
    // exponent form.
    QTest::newRow("rounds up to 1e15") << 999999999999999.9 << "1E+15";
    QTest::newRow("1e16") << 1e16 << "1E+16";
    QTest::newRow("1e100") << 1e100 << "1E+100";
    QTest::newRow("1.5e20") << 1.5e20 << "1.5E+20";
    QTest::newRow("0.0001") << 0.0001 << "0.0001";
    // 0.0001 still prints in fixed form, but 0.00001 already uses the exponent form.
    QTest::newRow("0.00001") << 0.00001 << "1E-05";
    QTest::newRow("-1.5e-7") << -1.5e-7 << "-1.5E-07";
    QTest::newRow("0") << 0.0 << "0";
    // Negative zero prints as a plain 0 with no minus sign.
    QTest::newRow("-0") << -0.0 << "0";
}

void TestNumbers::cstrDouble()
{
    QFETCH(double, x);
    QFETCH(QString, expected);

    QCOMPARE(CStr(x), expected);
}

void TestNumbers::cstrFloat_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("leadingBlank");

    // Floats use 7 significant digits. The third column is Str, which puts a blank where a minus
    // sign would go and drops the zero before the decimal point.
    QTest::newRow("0.1") << 0.1f << "0.1"
                         << " .1";
    QTest::newRow("53.7") << 53.7f << "53.7"
                          << " 53.7";
    QTest::newRow("-0.25") << -0.25f << "-0.25"
                           << "-.25";
    QTest::newRow("1/3 at 7 digits") << 1.0f / 3.0f << "0.3333333"
                                     << " .3333333";
    QTest::newRow("7 integer digits") << 1234567.0f << "1234567"
                                      << " 1234567";
    // 16777216 has eight digits. At 7 significant digits it becomes 1.677722, so it takes the
    // exponent form.
    QTest::newRow("2^24") << 16777216.0f << "1.677722E+07"
                          << " 1.677722E+07";
    QTest::newRow("-0") << -0.0f << "0"
                        << " 0";
}

void TestNumbers::cstrFloat()
{
    QFETCH(float, x);
    QFETCH(QString, expected);
    QFETCH(QString, leadingBlank);

    QCOMPARE(CStr(x), expected);
    QCOMPARE(Str(x), leadingBlank);
}

void TestNumbers::str_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    // Str on doubles follows the same digit rules as CStr. A non-negative value gets a leading
    // blank, and a pure fraction loses its leading zero: 0.1 becomes " .1" and -0.5 becomes "-.5".
    QTest::newRow("0.1") << 0.1 << " .1";
    QTest::newRow("1") << 1.0 << " 1";
    QTest::newRow("3.5") << 3.5 << " 3.5";
    QTest::newRow("0") << 0.0 << " 0";
    // Negative zero counts as non-negative here, so it gets the blank instead of a minus sign.
    QTest::newRow("-0") << -0.0 << " 0";
    QTest::newRow("35") << 35.0 << " 35";
    QTest::newRow("-0.5") << -0.5 << "-.5";
    QTest::newRow("-2") << -2.0 << "-2";
    QTest::newRow("-10.25") << -10.25 << "-10.25";
    QTest::newRow("exponent form") << 0.00001 << " 1E-05";
    QTest::newRow("negative exponent form") << -1e16 << "-1E+16";
}

void TestNumbers::str()
{
    QFETCH(double, x);
    QFETCH(QString, expected);

    QCOMPARE(Str(x), expected);
}

void TestNumbers::textUsesDecimalPointInEveryLocale()
{
    const QLocale savedDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // setlocale returns a pointer that a later setlocale call may overwrite, so the current name
    // is copied into a std::string before the locale is changed.
    const std::string savedNumeric = std::setlocale(LC_NUMERIC, nullptr);
    // The C locale part only bites where a German locale is installed.
    const bool cLocaleSet =
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr || std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
    if (!cLocaleSet)
        qInfo("no German C locale installed; checking the Qt default locale only");
    // QCOMPARE returns from the function on failure, so the guard is what restores both locales
    // for the rest of the suite.
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(savedDefault);
        std::setlocale(LC_NUMERIC, savedNumeric.c_str());
    });

    QCOMPARE(CStr(3.05), QStringLiteral("3.05"));
    QCOMPARE(CStr(53.7f), QStringLiteral("53.7"));
    QCOMPARE(CStr(1234567.0), QStringLiteral("1234567"));
    QCOMPARE(Str(0.5), QStringLiteral(" .5"));
    QCOMPARE(Val(QStringLiteral("3.5")), 3.5);
    // A comma is never taken as a decimal separator. Val stops reading at it and gives 3, while
    // CDbl rejects the whole text.
    QCOMPARE(Val(QStringLiteral("3,5")), 3.0);
    QCOMPARE(CDbl(QStringLiteral("2.25")), 2.25);
    QCOMPARE(testsupport::errorCodeOf([] { CDbl(QStringLiteral("2,25")); }), mismatch);
}

// --- Text to number --------------------------------------------------------

void TestNumbers::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("error");

    // Val never raises TypeMismatch. It skips leading blanks and tabs, reads the longest leading
    // number, ignores the rest, and gives 0 when no number starts the text.
    QTest::newRow("trailing letter") << "4.2x" << 4.2 << noError;
    QTest::newRow("empty") << "" << 0.0 << noError;
    QTest::newRow("negative") << "-2" << -2.0 << noError;
    QTest::newRow("plus") << "+3" << 3.0 << noError;
    QTest::newRow("letters") << "abc" << 0.0 << noError;
    QTest::newRow("lone minus") << "-" << 0.0 << noError;
    QTest::newRow("lone point") << "." << 0.0 << noError;
    // After one sign another sign is not a digit, so "--1" holds no number and gives 0.
    QTest::newRow("double sign") << "--1" << 0.0 << noError;
    QTest::newRow("blanks and unit") << "  12.5kg" << 12.5 << noError;
    QTest::newRow("tab") << "\t7" << 7.0 << noError;
    QTest::newRow("no leading zero") << ".5" << 0.5 << noError;
    QTest::newRow("negative no leading zero") << "-.5" << -0.5 << noError;
    QTest::newRow("trailing point") << "5." << 5.0 << noError;
    QTest::newRow("second point stops") << "1.2.3" << 1.2 << noError;
    QTest::newRow("blank stops") << "1 2" << 1.0 << noError;
    QTest::newRow("exponent") << "1.5e3" << 1500.0 << noError;
    // D is accepted as an exponent letter like E: 1.5D2 is 150.
    QTest::newRow("D exponent") << "1.5D2" << 150.0 << noError;
    QTest::newRow("negative exponent") << "2E-1x" << 0.2 << noError;
    // An exponent letter with no digits after it, even after a sign, is dropped and the mantissa
    // alone counts.
    QTest::newRow("bare e") << "1e" << 1.0 << noError;
    QTest::newRow("e and sign only") << "1e+" << 1.0 << noError;
    QTest::newRow("second exponent stops") << "12e3e4" << 12000.0 << noError;
    // "0x1A" reads the leading 0 and stops at the x, so hexadecimal text gives 0.
    QTest::newRow("hex is not read") << "0x1A" << 0.0 << noError;
    // Only ASCII digits count, so these characters give no number.
    QTest::newRow("non-ASCII digits") << QStringLiteral("\u0661\u0662") << 0.0 << noError;
    QTest::newRow("underflow") << "1e-400" << 0.0 << noError;
    // val() checks this row with sameDouble, so a negative value that underflows must come back as
    // +0, not -0.
    QTest::newRow("negative underflow") << "-1e-400" << 0.0 << noError;
    QTest::newRow("1e400") << "1e400" << 0.0 << overflow;
    // Overflow is raised even with junk after the number, unlike the silent zero for underflow.
    QTest::newRow("-1e400") << "-1e400x" << 0.0 << overflow;
    // A 1 followed by 400 zeros is 1e400 written without an exponent, and it overflows the same
    // way.
    QTest::newRow("400 digits") << QStringLiteral("1") + QString(400, QLatin1Char('0')) << 0.0 << overflow;
}

void TestNumbers::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(int, error);

    double result = -1.0;
    QCOMPARE(testsupport::errorCodeOf([&] { result = Val(text); }), error);
    if (error == noError)
        QVERIFY2(sameDouble(result, expected), qPrintable(QStringLiteral("got %1").arg(result, 0, 'g', 17)));
}

void TestNumbers::valOnVeryLongText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("error");

    // Each row uses inputs of about 100000 characters to check that long text still yields the
    // right value and error.
    const int n = 100000;
    QTest::newRow("blanks only") << QString(n, QLatin1Char(' ')) << 0.0 << noError;
    QTest::newRow("number then junk") << QStringLiteral("7") + QString(n, QLatin1Char('x')) << 7.0 << noError;
    QTest::newRow("long fraction") << QStringLiteral("0.5") + QString(n, QLatin1Char('0')) << 0.5 << noError;
    // The single 1 sits n places after the point, giving 10^-100000, and the exponent brings it
    // back up by 10^100000 to exactly 1. Neither part is representable alone, so the digits and
    // exponent must be combined before the value is formed.
    QTest::newRow("long zeros then exponent")
        << QStringLiteral("0.") + QString(n - 1, QLatin1Char('0')) + QStringLiteral("1e100000") << 1.0 << noError;
    // 100000 ones is a number near 10^99999, which overflows. A huge negative exponent instead
    // underflows to 0 with no error.
    QTest::newRow("long integer") << QString(n, QLatin1Char('1')) << 0.0 << overflow;
    QTest::newRow("long exponent") << QStringLiteral("1e") + QString(n, QLatin1Char('9')) << 0.0 << overflow;
    QTest::newRow("long negative exponent") << QStringLiteral("1e-") + QString(n, QLatin1Char('9')) << 0.0 << noError;
}

void TestNumbers::valOnVeryLongText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(int, error);

    double result = -1.0;
    QCOMPARE(testsupport::errorCodeOf([&] { result = Val(text); }), error);
    // Unlike val(), this uses QCOMPARE, so the sign of a zero result is not checked here.
    if (error == noError)
        QCOMPARE(result, expected);
}

void TestNumbers::cdbl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("error");

    // CDbl allows blanks and tabs only around the number. Any other leftover character, or text
    // with no number, raises TypeMismatch.
    QTest::newRow("surrounding blanks") << " 3.5 " << 3.5 << noError;
    QTest::newRow("tabs") << "\t-2\t" << -2.0 << noError;
    QTest::newRow("no leading zero") << ".25" << 0.25 << noError;
    QTest::newRow("exponent") << "1E3" << 1000.0 << noError;
    QTest::newRow("colour code") << "65280" << 65280.0 << noError;
    QTest::newRow("underflow") << "1e-400" << 0.0 << noError;
    QTest::newRow("empty") << "" << 0.0 << mismatch;
    QTest::newRow("blanks") << "   " << 0.0 << mismatch;
    QTest::newRow("letters") << "abc" << 0.0 << mismatch;
    QTest::newRow("trailing letter") << "4.2x" << 0.0 << mismatch;
    QTest::newRow("bare e") << "1e" << 0.0 << mismatch;
    QTest::newRow("lone minus") << "-" << 0.0 << mismatch;
    QTest::newRow("lone point") << "." << 0.0 << mismatch;
    QTest::newRow("inner blank") << "3 5" << 0.0 << mismatch;
    QTest::newRow("comma") << "3,5" << 0.0 << mismatch;
    // With trailing junk the text check wins and TypeMismatch is raised. The same huge value
    // surrounded only by blanks raises Overflow, on the next row.
    QTest::newRow("huge then junk") << "1e400x" << 0.0 << mismatch;
    QTest::newRow("1e400") << " 1e400 " << 0.0 << overflow;
}

void TestNumbers::cdbl()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(int, error);

    double result = -1.0;
    QCOMPARE(testsupport::errorCodeOf([&] { result = CDbl(text); }), error);
    if (error == noError)
        QCOMPARE(result, expected);
}

void TestNumbers::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<int>("error");

    // CIntText and CLngText apply the text rules of CDbl, then the rounding and range of CInt or
    // CLng. That is why "162.5" ties to 162 and "40000" overflows only the 16-bit form.
    QTest::newRow("16-bit tie") << "162.5" << false << qint64(162) << noError;
    QTest::newRow("16-bit overflow") << "40000" << false << qint64(0) << overflow;
    QTest::newRow("16-bit mismatch") << "abc" << false << qint64(0) << mismatch;
    QTest::newRow("long colour") << "65280" << true << qint64(65280) << noError;
    QTest::newRow("long tie") << " 60000.5 " << true << qint64(60000) << noError;
    QTest::newRow("long overflow") << "3e9" << true << qint64(0) << overflow;
    QTest::newRow("long mismatch") << "12px" << true << qint64(0) << mismatch;
}

void TestNumbers::integerText()
{
    QFETCH(QString, text);
    QFETCH(bool, wide);
    QFETCH(qint64, expected);
    QFETCH(int, error);

    qint64 result = -1;
    // Both results land in a qint64, so the int from CIntText is widened before the comparison.
    QCOMPARE(testsupport::errorCodeOf([&] { result = wide ? CLngText(text) : CIntText(text); }), error);
    if (error == noError)
        QCOMPARE(result, expected);
}

void TestNumbers::cbool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("error");

    // CBool accepts True or False in any letter case with surrounding blanks, or any numeric text,
    // where zero is false and every other number is true.
    QTest::newRow("True") << "True" << true << noError;
    QTest::newRow("false any case") << "fALSE" << false << noError;
    QTest::newRow("blanks") << " True " << true << noError;
    QTest::newRow("zero") << "0" << false << noError;
    QTest::newRow("zero with point") << "0.0" << false << noError;
    QTest::newRow("minus one") << "-1" << true << noError;
    QTest::newRow("fraction") << "0.5" << true << noError;
    // Whatever text CStr makes for a bool must parse back to the same value.
    QTest::newRow("round trip of CStr(true)") << CStr(true) << true << noError;
    QTest::newRow("round trip of CStr(false)") << CStr(false) << false << noError;
    QTest::newRow("yes") << "yes" << false << mismatch;
    QTest::newRow("empty") << "" << false << mismatch;
    // Words other than True and False, empty text, and True with trailing junk all raise
    // TypeMismatch.
    QTest::newRow("True plus junk") << "Truex" << false << mismatch;
}

void TestNumbers::cbool()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QFETCH(int, error);

    // Starting from the opposite value means the comparison can pass only if CBool actually
    // assigned a result.
    bool result = !expected;
    QCOMPARE(testsupport::errorCodeOf([&] { result = CBool(text); }), error);
    if (error == noError)
        QCOMPARE(result, expected);
}

// --- Colour ----------------------------------------------------------------

void TestNumbers::rgb_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<OleColor>("expected");

    // The code holds red in the low byte, green in the next and blue in the third, so pure red is
    // 0x0000FF and pure blue is 0xFF0000.
    QTest::newRow("black") << 0.0 << 0.0 << 0.0 << OleColor(0);
    QTest::newRow("red") << 255.0 << 0.0 << 0.0 << OleColor(0x0000FF);
    QTest::newRow("green") << 0.0 << 255.0 << 0.0 << OleColor(0x00FF00);
    QTest::newRow("blue") << 0.0 << 0.0 << 255.0 << OleColor(0xFF0000);
    QTest::newRow("byte order") << 255.0 << 254.0 << 255.0 << OleColor(0xFFFEFF);
    // Each component is clamped to 0..255 rather than spilling into its neighbour, so 300 for
    // green stays 0x00FF00.
    QTest::newRow("256 is 255") << 256.0 << 0.0 << 0.0 << OleColor(255);
    QTest::newRow("sum above 255") << 0.0 << 300.0 << 0.0 << OleColor(0x00FF00);
    QTest::newRow("negative is 0") << -5.0 << 0.0 << 0.0 << OleColor(0);
    // Components round ties to even before clamping: 127.5 and 128.5 both become 128, and 255.5
    // becomes 256, then clamps to 255.
    QTest::newRow("127.5 to even") << 127.5 << 0.0 << 0.0 << OleColor(128);
    QTest::newRow("128.5 to even") << 128.5 << 0.0 << 0.0 << OleColor(128);
    QTest::newRow("255.5 rounds then clamps") << 0.0 << 0.0 << 255.5 << OleColor(0xFF0000);
    // -0.5 ties to zero. With green at 10, the result is 10 shifted into the second byte,
    // 0x000A00.
    QTest::newRow("-0.5") << -0.5 << 10.0 << 0.0 << OleColor(0x000A00);
}

void TestNumbers::rgb()
{
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(OleColor, expected);

    QCOMPARE(RGB(r, g, b), expected);
}

void TestNumbers::plainColors_data()
{
    QTest::addColumn<OleColor>("code");
    QTest::addColumn<bool>("system");

    QTest::newRow("&H123456") << OleColor(0x123456) << false;
    QTest::newRow("white") << OleColor(0xFFFFFF) << false;
    // Only a high byte of 0x80 marks a system colour, so 0xFF000005 is an ordinary colour code.
    QTest::newRow("high byte not &H80") << OleColor(0xFF000005) << false;
    QTest::newRow("window background") << SystemColor::WindowBackground << true;
    QTest::newRow("button face") << SystemColor::ButtonFace << true;
}

void TestNumbers::plainColors()
{
    QFETCH(OleColor, code);
    QFETCH(bool, system);

    QCOMPARE(isSystemColor(code), system);
    if (!system) {
        const QColor c = toQColor(code);
        // toQColor reads the bytes in red, green, blue order from the low end. fromQColor returns
        // just the low 24 bits, so 0xFF000005 comes back as 0x000005.
        QCOMPARE(c, QColor(int(code & 0xFF), int((code >> 8) & 0xFF), int((code >> 16) & 0xFF)));
        QCOMPARE(fromQColor(c), code & 0xFFFFFF);
    }
}

void TestNumbers::systemColorsWithoutApplication()
{
    // QTEST_APPLESS_MAIN creates no application, and this slot runs first, so no QApplication
    // exists yet. System colours must still resolve, to white backgrounds and black text.
    QVERIFY(!QCoreApplication::instance());
    QCOMPARE(toQColor(SystemColor::WindowBackground), QColor(Qt::white));
    QCOMPARE(toQColor(SystemColor::WindowText), QColor(Qt::black));
    QCOMPARE(toQColor(SystemColor::ButtonText), QColor(Qt::black));
}

void TestNumbers::systemColorsStayClassic_data()
{
    QTest::addColumn<OleColor>("code");
    QTest::addColumn<int>("role");

    QTest::newRow("menu background") << SystemColor::MenuBackground << int(QPalette::Window);
    QTest::newRow("window background") << SystemColor::WindowBackground << int(QPalette::Base);
    QTest::newRow("window text") << SystemColor::WindowText << int(QPalette::Text);
    QTest::newRow("application workspace") << SystemColor::AppWorkspace << int(QPalette::Dark);
    QTest::newRow("button face") << SystemColor::ButtonFace << int(QPalette::Button);
    QTest::newRow("button text") << SystemColor::ButtonText << int(QPalette::ButtonText);
    // A system-flagged code with an unassigned index is expected to give the classic Window
    // colour.
    QTest::newRow("unused index") << OleColor(0x80000001) << int(QPalette::Window);
}

void TestNumbers::systemColorsStayClassic()
{
    QFETCH(OleColor, code);
    QFETCH(int, role);

    // QApplication keeps references to argc and argv, so both live on the stack for the
    // application's whole lifetime, with a writable name and a null-terminated argv.
    int argc = 1;
    char name[] = "tst_numbers";
    char *argv[] = {name, nullptr};
    // Only one application may exist at a time. This one is destroyed when the function returns,
    // so each data row builds a fresh one.
    QApplication app(argc, argv);

    // Every role gets its own colour, so a colour taken from the wrong
    // palette cannot pass by accident.
    QPalette palette;
    const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::Base,   QPalette::Text,
                                         QPalette::Dark,   QPalette::Button, QPalette::ButtonText};
    // Shades 10, 30, 50, 70, 90 and 110 give six different colours, for example (10,245,20) for
    // Window and (30,225,60) for Base.
    int shade = 10;
    for (QPalette::ColorRole r : roles) {
        palette.setColor(r, QColor(shade, 255 - shade, shade * 2));
        shade += 20;
    }
    QApplication::setPalette(palette);

    // A desktop's theme (here an odd one) does not reach the demonstrations:
    // their system colours are the classic light ones.
    QCOMPARE(toQColor(code), classicPalette().color(QPalette::ColorRole(role)));
    QVERIFY(toQColor(code) != palette.color(QPalette::ColorRole(role)));
    QCOMPARE(toQColor(SystemColor::WindowBackground), QColor(Qt::white));
    QCOMPARE(toQColor(SystemColor::WindowText), QColor(Qt::black));
}

// --- Errors ----------------------------------------------------------------

void TestNumbers::errorMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("message");

    // The message is the fixed sentence for the code, followed by ": " and the detail when a
    // detail is given.
    QTest::newRow("overflow") << overflow << QString() << "Overflow";
    QTest::newRow("division by zero") << divByZero << QString() << "Division by zero";
    QTest::newRow("type mismatch") << mismatch << QString() << "Type mismatch";
    QTest::newRow("file not found") << int(ErrorCode::FileNotFound) << QStringLiteral("images\\spiral 10.bmp")
                                    << "File not found: images\\spiral 10.bmp";
    QTest::newRow("invalid property value")
        << int(ErrorCode::InvalidPropertyValue) << QString() << "Invalid property value";
    QTest::newRow("invalid picture, non-ASCII detail")
        << int(ErrorCode::InvalidPicture) << QStringLiteral("Bildgr\u00f6\u00dfe")
        << QStringLiteral("Invalid picture: Bildgr\u00f6\u00dfe");
}

void TestNumbers::errorMessages()
{
    QFETCH(int, code);
    QFETCH(QString, detail);
    QFETCH(QString, message);

    try {
        // raise must throw a RuntimeError. Reaching QFAIL means it returned normally.
        raise(ErrorCode(code), detail);
        QFAIL("raise returned");
    } catch (const RuntimeError &e) {
        QCOMPARE(int(e.code()), code);
        QCOMPARE(e.message(), message);
        // Generic handlers see the same sentence through what().
        const std::exception &base = e;
        // what() carries the message as UTF-8 bytes, so decoding them must reproduce the non-ASCII
        // detail exactly.
        QCOMPARE(QString::fromUtf8(base.what()), message);
    }
}

// --- Random numbers --------------------------------------------------------

void TestNumbers::seedRepeatsSequence()
{
    // Reseeding with the same value must replay the same five draws, and a different seed must
    // change at least the first draw.
    Random::seed(42);
    QList<float> first;
    for (int i = 0; i < 5; ++i)
        first << Rnd();
    Random::seed(42);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Rnd(), first.at(i));
    Random::seed(43);
    QVERIFY(Rnd() != first.at(0));
}

void TestNumbers::rndStaysInUnitInterval()
{
    Random::seed(1);
    double sum = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const float v = Rnd();
        // Every draw must lie in the half-open interval [0, 1).
        QVERIFY2(v >= 0.0f && v < 1.0f, qPrintable(QString::number(v)));
        sum += v;
    }
    // Catches a generator scaled to the wrong range, not subtle bias.
    QVERIFY(std::abs(sum / draws - 0.5) < 0.02);
}

void TestNumbers::scriptedValuesComeFirst()
{
    Random::seed(7);
    const float firstDrawn = Rnd();
    const float secondDrawn = Rnd();

    Random::seed(7);
    // Successive script calls append to one queue, so Rnd returns 0.25, 0.0 and then 0.999 before
    // it falls back to the generator.
    Random::script({0.25f, 0.0f});
    Random::script({0.999f});
    QCOMPARE(Rnd(), 0.25f);
    QCOMPARE(Rnd(), 0.0f);
    QCOMPARE(Rnd(), 0.999f);
    // The generator resumes where it was: scripting consumed no draws.
    QCOMPARE(Rnd(), firstDrawn);

    Random::script({0.5f, 0.75f});
    // clearScript drops the queued values unread, and the next Rnd is the generator's second
    // seeded draw.
    Random::clearScript();
    QCOMPARE(Rnd(), secondDrawn);
}

void TestNumbers::randomizeReseeds()
{
    Random::seed(3);
    const float seeded = Rnd();

    Random::seed(3);
    Random::script({0.125f});
    // After Randomize the queued 0.125 still comes out first, and only the generator behind the
    // queue is reseeded away from seed 3.
    Randomize();
    // Randomize leaves queued values alone...
    QCOMPARE(Rnd(), 0.125f);
    // ...but the generator no longer follows the seed (a 2^-24 chance of a
    // false failure).
    QVERIFY(Rnd() != seeded);
}

// This main runs the suite without constructing any application object, which the first slot
// relies on.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
