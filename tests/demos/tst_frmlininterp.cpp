// The linear interpolation calculator: the worked examples, the order
// checks made when the student leaves a box, and every kind of text a box
// may hold when "Calculate" is pressed.

#include "support/testsupport.h"

using namespace forms;

namespace {
const QString NotANumberText = QStringLiteral("You need to enter only numerical values in all of the text boxes.");
const QString NotANumberTitle = QStringLiteral("Not a number");
const QString CheckTitle = QStringLiteral("Check your data");
// Lists the five boxes in the order of the texts column of orderChecksOnLeavingABox, which sets
// texts[i] into Boxes[i]; the boxesSurviveAnyText rows also run through this list, box by box.
const QStringList Boxes = {"txtThreshPercent", "txtLowerPersentage", "txtUpperPercent", "txtLowerVal", "txtUpperVal"};
} // namespace

// Drives the calculator through real mouse clicks and key presses, so the checks made when a box
// loses focus run as they would for a student.
class TestFrmLinInterp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithPlaceholders();
    void workedExamples_data();
    void workedExamples();
    void calculateWithPlaceholdersWarnsOnce();
    void boxesSurviveAnyText_data();
    void boxesSurviveAnyText();
    void noAnswerClearsAnEarlierOne_data();
    void noAnswerClearsAnEarlierOne();
    void orderChecksOnLeavingABox_data();
    void orderChecksOnLeavingABox();
    void mirrorsFollowTyping();
    void reopeningStartsAfresh();
    void boxesShowTheStartOfTheirText();
    void closingByItsCommandChecksNothing();

private:
    TextBox *box(const QString &name) const { return fixture.control<TextBox>(name); }
    Label *lblThresh() const { return fixture.control<Label>(QStringLiteral("lblThresh")); }
    Label *label(const QString &name) const { return fixture.control<Label>(name); }
    CommandButton *cmdCalc() const { return fixture.control<CommandButton>(QStringLiteral("cmdCalc")); }
    // Clicks into a box, replaces its text by typing, as a student does.
    void type(const QString &name, const QString &text);
    // Fills the five boxes in tab order: threshold %, lower %, upper value,
    // lower value, upper %.
    void fill(const QString &tp, const QString &lp, const QString &up, const QString &lv, const QString &uv);
    // Clicks the button widget with the mouse instead of calling its handler, so any effect of the
    // focus leaving the last typed box happens first, as it would for a student.
    void clickCalculate() { QTest::mouseClick(cmdCalc()->button(), Qt::LeftButton); }

    Form *form() const { return fixture.form(); }
    testsupport::WindowFixture fixture;
};

void TestFrmLinInterp::init()
{
    // Opens the main window before it is activated, so that the wait below has a window to
    // activate.
    fixture.start();
    // Typing and leaving boxes need the keyboard focus, so the main window
    // must be active, not just on screen.
    fixture.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.main()));
    // Opens the calculator through its menu item, and every test starts from the placeholders that
    // this fresh form shows.
    fixture.open(QStringLiteral("mnuLinInterpItem"), QStringLiteral("frmLinInterp"));
}

void TestFrmLinInterp::cleanup()
{
    fixture.finish();
}

// Clicking into the box moves the focus, so the box typed into just before loses it and runs its
// check.
void TestFrmLinInterp::type(const QString &name, const QString &text)
{
    QWidget *editor = box(name)->editor();
    QTest::mouseClick(editor, Qt::LeftButton);
    QVERIFY(editor->hasFocus());
    // Ctrl+A then Delete empties the box first; without it the typed text would join the
    // placeholder, and the QCOMPARE below would fail.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QCOMPARE(box(name)->Text(), text);
}

// Each type() call leaves the box before it, so every box except the last is checked against what
// is already filled; with the in-order data used here no check speaks, as workedExamples proves by
// expecting no messages.
void TestFrmLinInterp::fill(const QString &tp, const QString &lp, const QString &up, const QString &lv,
                            const QString &uv)
{
    type(QStringLiteral("txtThreshPercent"), tp);
    type(QStringLiteral("txtLowerPersentage"), lp);
    type(QStringLiteral("txtUpperVal"), uv);
    type(QStringLiteral("txtLowerVal"), lv);
    type(QStringLiteral("txtUpperPercent"), up);
}

void TestFrmLinInterp::opensWithPlaceholders()
{
    QCOMPARE(form()->Caption(), QStringLiteral("Psychophysical Linear Interpolater"));
    QVERIFY(form()->isMdiChild());
    QVERIFY(fixture.main().menuItem(QStringLiteral("mnuLinInterpItem"))->Checked());
    // 15 twips to the pixel: 6330 / 15 = 422 and 3195 / 15 = 213.
    QCOMPARE(form()->size(), QSize(422, 213)); // 6330 x 3195 twips
    QCOMPARE(form()->BackColor(), OleColor(0xFFFFFF));
    const QMap<QString, QString> placeholders = {
        {"txtThreshPercent", "Threshold %"}, {"txtLowerPersentage", "Lower %"}, {"txtUpperPercent", "Upper %"},
        {"txtLowerVal", "Lower Value"},      {"txtUpperVal", "Upper Value"},
    };
    // Every box starts with its placeholder text and some tooltip; only the threshold box's
    // tooltip is compared word for word.
    for (auto it = placeholders.begin(); it != placeholders.end(); ++it) {
        QCOMPARE(box(it.key())->Text(), it.value());
        QVERIFY(!box(it.key())->ToolTipText().isEmpty());
    }
    QCOMPARE(box("txtThreshPercent")->ToolTipText(), QStringLiteral("Enter the percentage for your threshold."));
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("Threshold"));
    QCOMPARE(label("lblLowerPercent")->Caption(), QStringLiteral("Lower%"));
    QCOMPARE(label("lblLowerVal(1)")->Caption(), QStringLiteral("LowerValue"));
    QCOMPARE(cmdCalc()->Caption(), QStringLiteral("Calculate"));
}

// Each row is threshold = lv + (tp - lp) * (uv - lv) / (up - lp), shown rounded to two decimals.
void TestFrmLinInterp::workedExamples_data()
{
    QTest::addColumn<QString>("tp");
    QTest::addColumn<QString>("lp");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("lv");
    QTest::addColumn<QString>("uv");
    QTest::addColumn<QString>("threshold");
    // 10 + 15 * 10 / 30 = 15, shown with no decimal point.
    QTest::newRow("whole result") << "75"
                                  << "60"
                                  << "90"
                                  << "10"
                                  << "20"
                                  << "15";
    // 1 + 10 * 1 / 30 = 1.333..., rounded to 1.33.
    QTest::newRow("two decimals") << "50"
                                  << "40"
                                  << "70"
                                  << "1"
                                  << "2"
                                  << "1.33";
    // 1 + 1 * 1 / 8 = 1.125 exactly, a tie; rounding to the even digit gives 1.12, not 1.13.
    QTest::newRow("tie goes to the even digit") << "1"
                                                << "0"
                                                << "8"
                                                << "1"
                                                << "2"
                                                << "1.12";
    // -5 + 10 * 6 / 30 = -3.
    QTest::newRow("negative values") << "50"
                                     << "40"
                                     << "70"
                                     << "-5"
                                     << "1"
                                     << "-3";
    // The blanks around 62.5 are ignored: 0.5 + 12.25 * 0.75 / 25.5 = 0.5 + 0.3603 = 0.86.
    QTest::newRow("fractions and blanks") << " 62.5 "
                                          << "50.25"
                                          << "75.75"
                                          << "0.5"
                                          << "1.25"
                                          << "0.86";
    // 1e1 and 2E1 read as 10 and 20, with either case of the exponent letter, so the answer is 15
    // as in the first row.
    QTest::newRow("exponent form") << "75"
                                   << "60"
                                   << "90"
                                   << "1e1"
                                   << "2E1"
                                   << "15";
}

void TestFrmLinInterp::workedExamples()
{
    QFETCH(QString, tp);
    QFETCH(QString, lp);
    QFETCH(QString, up);
    QFETCH(QString, lv);
    QFETCH(QString, uv);
    QFETCH(QString, threshold);
    testsupport::MessageRecorder messages; // the data is in order: no message expected
    fill(tp, lp, up, lv, uv);
    clickCalculate();
    QCOMPARE(messages.boxes, (QList<QPair<QString, QString>>{}));
    QCOMPARE(lblThresh()->Caption(), threshold);
    // The answer is shown in red; the tests below take a label that is not red as showing no
    // answer.
    QCOMPARE(lblThresh()->ForeColor(), RGB(255, 0, 0));
}

// All five boxes still hold placeholders, yet only one message comes up, not one for each box, and
// the label keeps its caption.
void TestFrmLinInterp::calculateWithPlaceholdersWarnsOnce()
{
    testsupport::MessageRecorder messages;
    clickCalculate();
    QCOMPARE(messages.boxes, (QList<QPair<QString, QString>>{{NotANumberText, NotANumberTitle}}));
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("Threshold"));
    QVERIFY(lblThresh()->ForeColor() != RGB(255, 0, 0));
}

// Every box is paired with each of the nine texts, 45 rows in all.
void TestFrmLinInterp::boxesSurviveAnyText_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    // 1e400 is past the largest double; "12abc" and "1,5" are not taken as numbers even though
    // they begin with digits.
    const QList<QPair<const char *, QString>> texts = {
        {"empty", QString()},
        {"letters", QStringLiteral("abc")},
        {"too large", QStringLiteral("1e400")},
        {"minus alone", QStringLiteral("-")},
        {"point alone", QStringLiteral(".")},
        {"trailing letters", QStringLiteral("12abc")},
        {"decimal comma", QStringLiteral("1,5")},
        {"1000 digits", QString(1000, QLatin1Char('9'))},
        {"1000 letters", QString(1000, QLatin1Char('x'))},
    };
    for (const QString &name : Boxes) {
        for (const auto &[label, text] : texts)
            QTest::addRow("%s: %s", qPrintable(name), label) << name << text;
    }
}

void TestFrmLinInterp::boxesSurviveAnyText()
{
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    testsupport::MessageRecorder messages;
    // The in-order data comes first, and the QCOMPARE below shows nothing has been said, so the
    // single message counted later comes only from the bad text.
    fill(QStringLiteral("75"), QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("10"), QStringLiteral("20"));
    QCOMPARE(messages.boxes.size(), 0);
    // Clicking this box leaves txtUpperPercent, the last box fill() typed into; with the other
    // data in order, that check stays quiet.
    type(boxName, text);
    // Leaving the box checks nothing that is not a number; the calculation
    // then says so, once.
    clickCalculate();
    QCOMPARE(messages.boxes, (QList<QPair<QString, QString>>{{NotANumberText, NotANumberTitle}}));
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("Threshold"));
}

// Rows whose data gives no usable answer, each after a good answer of 15.
void TestFrmLinInterp::noAnswerClearsAnEarlierOne_data()
{
    QTest::addColumn<QString>("tp");
    QTest::addColumn<QString>("lp");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("lv");
    QTest::addColumn<QString>("uv");
    // Upper % minus lower % is zero, so there is nothing to divide by.
    QTest::newRow("upper % equals lower %") << "75"
                                            << "60"
                                            << "60"
                                            << "10"
                                            << "20";
    // 1e300 is far past the largest single-precision float, about 3.4e38.
    QTest::newRow("beyond single precision") << "75"
                                             << "60"
                                             << "90"
                                             << "1e300"
                                             << "2e300";
    // uv - lv = 3.4e308, past the largest double, about 1.8e308.
    QTest::newRow("difference beyond double") << "75"
                                              << "60"
                                              << "90"
                                              << "-1.7e308"
                                              << "1.7e308";
    // up - lp is about 1e-10, so 15 * 1e300 / 1e-10 comes to about 1.5e311, past the largest
    // double.
    QTest::newRow("quotient beyond double") << "75"
                                            << "60"
                                            << "60.0000000001"
                                            << "0"
                                            << "1e300";
}

void TestFrmLinInterp::noAnswerClearsAnEarlierOne()
{
    QFETCH(QString, tp);
    QFETCH(QString, lp);
    QFETCH(QString, up);
    QFETCH(QString, lv);
    QFETCH(QString, uv);
    testsupport::MessageRecorder messages;
    fill(QStringLiteral("75"), QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("10"), QStringLiteral("20"));
    clickCalculate();
    // A first good answer, so the test can see a later failure take it away.
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("15"));

    // The focus stays on "Calculate", so no box is left and checked.
    for (const auto &[name, text] : {std::pair{"txtThreshPercent", tp},
                                     {"txtLowerPersentage", lp},
                                     {"txtUpperPercent", up},
                                     {"txtLowerVal", lv},
                                     {"txtUpperVal", uv}})
        box(name)->setText(text);
    // The earlier 15 must not survive the new data.
    clickCalculate();
    // No message and no answer: the red 15 belonged to the earlier data.
    QCOMPARE(messages.boxes.size(), 0);
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("Threshold"));
    QVERIFY(lblThresh()->ForeColor() != RGB(255, 0, 0));
}

// Each row gives the box to leave, the texts of all five boxes and the message expected on
// leaving; an empty message means none.
void TestFrmLinInterp::orderChecksOnLeavingABox_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<QStringList>("texts"); // threshold %, lower %, upper %, lower value, upper value
    QTest::addColumn<QString>("message");
    const QString lowerPercent =
        QStringLiteral("The Lower Threshold should be lower than the percentage for the threshold.");
    const QString upperThreshold =
        QStringLiteral("The upper threshold should be greater than the percentage for the threshold.");
    const QString upperPercent =
        QStringLiteral("The upper percentage should be greater than the percentage for the threshold.");
    const QStringList inOrder = {"75", "60", "90", "10", "20"};
    // Leaving any box with data in order says nothing.
    for (const QString &name : Boxes)
        QTest::addRow("%s, all in order", qPrintable(name)) << name << inOrder << QString();
    QTest::newRow("threshold % below lower %")
        << "txtThreshPercent" << QStringList{"55", "60", "90", "10", "20"} << lowerPercent;
    // Equal to lower % also draws the message, so the check is strict.
    QTest::newRow("threshold % equal to lower %")
        << "txtThreshPercent" << QStringList{"60", "60", "90", "10", "20"} << lowerPercent;
    // 95 is above the upper % of 90, so the upper-threshold message comes up.
    QTest::newRow("threshold % above upper %")
        << "txtThreshPercent" << QStringList{"95", "60", "90", "10", "20"} << upperThreshold;
    // The placeholder in lower % does not stop the check against upper %.
    QTest::newRow("threshold % above upper %, lower % not typed yet")
        << "txtThreshPercent" << QStringList{"95", "Lower %", "90", "10", "20"} << upperThreshold;
    QTest::newRow("lower % above threshold %")
        << "txtLowerPersentage" << QStringList{"75", "80", "90", "10", "20"} << lowerPercent;
    // 50.4 and 49.6 both round to 50, and the message comes up as if the two were equal.
    QTest::newRow("lower % rounds onto threshold %")
        << "txtLowerPersentage" << QStringList{"50.4", "49.6", "90", "10", "20"} << lowerPercent;
    // 49.4 rounds to 49, below 50, so nothing is said.
    QTest::newRow("lower % rounds below threshold %")
        << "txtLowerPersentage" << QStringList{"50.4", "49.4", "90", "10", "20"} << QString();
    QTest::newRow("upper % equal to threshold %")
        << "txtUpperPercent" << QStringList{"75", "60", "75", "10", "20"} << upperPercent;
    QTest::newRow("lower value above upper value") << "txtLowerVal" << QStringList{"75", "60", "90", "30", "20"}
                                                   << QStringLiteral("The lower value less than the upper value.");
    QTest::newRow("upper value equal to lower value")
        << "txtUpperVal" << QStringList{"75", "60", "90", "20", "20"}
        << QStringLiteral("The lower value should be less than the upper value.");
    // When the other value is not a number, the check between the two values says nothing.
    QTest::newRow("other box not a number")
        << "txtUpperVal" << QStringList{"75", "60", "90", "Lower Value", "5"} << QString();
    // 40000 is past 32767, the largest signed 16-bit whole number, and leaving the box says
    // nothing.
    QTest::newRow("beyond a whole 16-bit number")
        << "txtLowerVal" << QStringList{"75", "60", "90", "40000", "20"} << QString();
}

void TestFrmLinInterp::orderChecksOnLeavingABox()
{
    QFETCH(QString, leaving);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    // setText fills the boxes without moving the focus, so no check runs while the data is set up.
    for (int i = 0; i < Boxes.size(); ++i)
        box(Boxes[i])->setText(texts[i]);
    testsupport::MessageRecorder messages;
    QWidget *from = box(leaving)->editor();
    QTest::mouseClick(from, Qt::LeftButton);
    QVERIFY(from->hasFocus());
    messages.boxes.clear(); // whatever leaving the box focused before said
    // Tab to the next control: the check runs once, and the focus moves on.
    QTest::keyClick(from, Qt::Key_Tab);
    QVERIFY(!from->hasFocus());
    // The expected list holds one box with CheckTitle, or nothing at all.
    const QList<QPair<QString, QString>> expected =
        message.isEmpty() ? QList<QPair<QString, QString>>{} : QList<QPair<QString, QString>>{{message, CheckTitle}};
    QCOMPARE(messages.boxes, expected);
    // A check never changes the data or the answer.
    for (int i = 0; i < Boxes.size(); ++i)
        QCOMPARE(box(Boxes[i])->Text(), texts[i]);
    // The answer label still shows its caption, since no calculation ran.
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("Threshold"));
}

void TestFrmLinInterp::mirrorsFollowTyping()
{
    testsupport::MessageRecorder messages;
    auto *lowerPercent = label("lblLowerPercent");
    auto *lowerValue = label("lblLowerVal(1)");
    QStringList seen;
    // Records the mirror label at each Change of the box, to show the label is already updated
    // when Change fires.
    connect(box("txtLowerPersentage"), &TextBox::Change, this, [&] { seen << lowerPercent->Caption(); });
    type(QStringLiteral("txtLowerPersentage"), QStringLiteral("62.5"));
    // The first entry is the empty text left by Delete; Ctrl+A changes no text. Each of the four
    // keys adds one more entry.
    QCOMPARE(seen, (QStringList{"", "6", "62", "62.", "62.5"}));
    type(QStringLiteral("txtLowerVal"), QStringLiteral("-3"));
    QCOMPARE(lowerValue->Caption(), QStringLiteral("-3"));
    // The mirror is what the denominator uses.
    type(QStringLiteral("txtThreshPercent"), QStringLiteral("70"));
    type(QStringLiteral("txtUpperPercent"), QStringLiteral("77.5"));
    type(QStringLiteral("txtUpperVal"), QStringLiteral("2"));
    clickCalculate();
    // tp - lp = 70 - 62.5 = 7.5, uv - lv = 2 - (-3) = 5, up - lp = 77.5 - 62.5 = 15.
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("-0.5")); // -3 + 7.5 * 5 / 15
    QCOMPARE(messages.boxes.size(), 0);
}

void TestFrmLinInterp::reopeningStartsAfresh()
{
    testsupport::MessageRecorder messages;
    fill(QStringLiteral("75"), QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("10"), QStringLiteral("20"));
    clickCalculate();
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("15"));
    // Choosing the menu item while the form is open closes and unloads it.
    testsupport::choose(fixture.main(), QStringLiteral("mnuLinInterpItem"));
    QVERIFY(!form()->isLoaded());
    // The second choice loads a new form, so the answer and the boxes are back to their
    // placeholders.
    testsupport::choose(fixture.main(), QStringLiteral("mnuLinInterpItem"));
    QVERIFY(form()->isShown());
    QCOMPARE(lblThresh()->Caption(), QStringLiteral("Threshold"));
    QVERIFY(lblThresh()->ForeColor() != RGB(255, 0, 0));
    QCOMPARE(box("txtLowerVal")->Text(), QStringLiteral("Lower Value"));
}

void TestFrmLinInterp::boxesShowTheStartOfTheirText()
{
    // Each placeholder is wider than its box; the box shows its first
    // letters, so "Upper Value" and "Lower Value" look different (showing
    // their ends, both read "Value").
    QWidget *upper = box(QStringLiteral("txtUpperVal"))->editor();
    QWidget *lower = box(QStringLiteral("txtLowerVal"))->editor();
    // Only the area both boxes cover is grabbed, so the two pictures differ only where their text
    // does.
    const QSize common = upper->size().boundedTo(lower->size());
    const QImage upperSeen = upper->grab(QRect(QPoint(), common)).toImage();
    const QImage lowerSeen = lower->grab(QRect(QPoint(), common)).toImage();
    QVERIFY(upperSeen != lowerSeen);
    // SelStart 0 puts the caret at the start of the text, which is why the box shows the first
    // letters.
    for (const char *name : {"txtLowerPersentage", "txtUpperPercent", "txtLowerVal", "txtUpperVal"})
        QCOMPARE(box(QString::fromLatin1(name))->SelStart(), 0);
}

void TestFrmLinInterp::closingByItsCommandChecksNothing()
{
    // Lower % above the threshold is wrong, but the student closes the
    // window with the caret still in the box: nothing is left for another
    // box, so nothing is checked and no message pops up over the workspace.
    testsupport::MessageRecorder messages;
    // Leaving the threshold box with lower % still a placeholder says nothing, so the recorder
    // stays empty.
    type(QStringLiteral("txtThreshPercent"), QStringLiteral("50"));
    QTest::keyClick(box(QStringLiteral("txtThreshPercent"))->editor(), Qt::Key_Tab);
    QWidget *lower = box(QStringLiteral("txtLowerPersentage"))->editor();
    QVERIFY(lower->hasFocus());
    QTest::keyClick(lower, Qt::Key_A, Qt::ControlModifier);
    // With all selected, typing replaces the placeholder; 60 above the threshold of 50 would draw
    // a message if the box were left.
    QTest::keyClicks(lower, QStringLiteral("60"));
    // The same menu item closes the open form.
    testsupport::choose(fixture.main(), QStringLiteral("mnuLinInterpItem"));
    testsupport::settle();
    QVERIFY(!form()->isLoaded());
    // No message came up, even though 60 in lower % was never checked.
    QCOMPARE(messages.boxes.size(), 0);
}

// Creates the application and runs every private slot as a test; the moc include builds the
// meta-object for this class, which is declared in this file.
QTEST_MAIN(TestFrmLinInterp)
#include "tst_frmlininterp.moc"
