// Psychophysical laws: the check boxes choose the laws, the scroll bars
// set k and the exponents, and the graph shows the curves where the laws
// put them, in their own colours, while a thumb is dragged as well.

#include "demos/barvalues.h"
#include "support/testsupport.h"

#include <cmath>

using namespace forms;

namespace {
// The curves are laid out on picGraph's outer size, spread over the area
// inside its border.
constexpr double GraphWidth = 6000;
constexpr double GraphHeight = 5635;
// Maps a pixel column to twips at the column's centre, spread over GraphWidth. For example, with
// an image 400 pixels wide, column 20 gives 20.5 * 6000 / 400 = 307.5 twips.
double twipsAtColumn(const QImage &image, int column)
{
    return (column + 0.5) * GraphWidth / image.width();
}
// Scales a y in twips to a fractional pixel row without rounding, so callers compare against a row
// that may fall between two pixels.
double rowAt(const QImage &image, double y)
{
    return y * image.height() / GraphHeight;
}

// Whether a curve of this colour crosses a column of the drawing at about
// the expected row: within its pixels there, give or take the two-pixel
// pen width.
bool passesNear(const QImage &image, int column, OleColor colour, double expectedRow)
{
    // Pixels must match this exact RGB, so any blended or antialiased pixel of the curve does not
    // count.
    const QRgb wanted = toQColor(colour).rgb();
    // Both stay -1 when no pixel of the colour appears in the column, and the result at the end is
    // then false.
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(column, y) == wanted) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    // The warnings only explain a failure in the test log. The result is worked out again on its
    // own below.
    if (first < 0)
        qWarning("column %d: no pixels, expected row %.1f", column, expectedRow);
    else if (expectedRow < first - 2 || expectedRow > last + 2)
        qWarning("column %d: rows %d to %d, expected %.1f", column, first, last, expectedRow);
    // Accepts rows two pixels beyond the colour's span at either end. For example, pixels on rows
    // 100 to 103 accept expected rows 98 through 105.
    return first >= 0 && expectedRow >= first - 2 && expectedRow <= last + 2;
}

// Counts exact matches over the whole image. The tests use a count of 0 to show a colour is absent
// and a count above 0 to show a curve was drawn.
int pixelsOf(const QImage &image, OleColor colour)
{
    const QRgb wanted = toQColor(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted;
    return count;
}

const OleColor Black = 0x000000;
// Exponent row i, that is chkB(i) and hscB(i), draws its curve in CurveColour[i]; the tests look
// up colours by row index this way.
const OleColor CurveColour[3] = {RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
} // namespace

class TestFrmPsychLaws : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithEmptyGraph();
    void fechnerCurveFollowsK_data();
    void fechnerCurveFollowsK();
    void powerLawShowsRowsButNoCurveUntilChosen();
    void powerCurvesFollowTheirExponents_data();
    void powerCurvesFollowTheirExponents();
    void exponentCaptions_data();
    void exponentCaptions();
    void draggingRedrawsContinuously();
    void hidingThePowerLawKeepsItsSettings();
    void fechnerClickKeepsPowerRowsAndDrawsBoth();
    void typingIntoTheAxisCaptionChangesNothingElse();
    void reopeningStartsAfresh();
    void barsSayWhatTheySet_data();
    void barsSayWhatTheySet();

private:
    // Each helper looks the control up through the fixture on every call rather than keeping a
    // pointer, so the helpers still work after the window is closed and opened again.
    CheckBox *chkLaws(int i) const { return fixture.control<CheckBox>(QStringLiteral("chkLaws(%1)").arg(i)); }
    CheckBox *chkB(int i) const { return fixture.control<CheckBox>(QStringLiteral("chkB(%1)").arg(i)); }
    ScrollBar *hscB(int i) const { return fixture.control<ScrollBar>(QStringLiteral("hscB(%1)").arg(i)); }
    Label *lblBRange(int i) const { return fixture.control<Label>(QStringLiteral("lblBRange(%1)").arg(i)); }
    ScrollBar *hscK() const { return fixture.control<ScrollBar>(QStringLiteral("hscK")); }
    PictureBox *picGraph() const { return fixture.control<PictureBox>(QStringLiteral("picGraph")); }
    TextBox *txtSensation() const { return fixture.control<TextBox>(QStringLiteral("txtSensation")); }
    // Clicks with the mouse rather than setting Value, so the window's own click handlers run as
    // they would for a user.
    void click(CheckBox *box) { QTest::mouseClick(box->box(), Qt::LeftButton); }
    // True only when the row's check box, scroll bar and range label are all visible.
    bool powerRowsVisible(int i) const { return chkB(i)->Visible() && hscB(i)->Visible() && lblBRange(i)->Visible(); }

    Form *form() const { return fixture.form(); }
    testsupport::WindowFixture fixture;
};

void TestFrmPsychLaws::init()
{
    // Each test opens a fresh window through its menu item, and cleanup finishes the fixture, so
    // no state carries from one test to the next.
    fixture.start();
    fixture.open(QStringLiteral("mnuPsychLawsItem"), QStringLiteral("frmPsychLaws"));
}

void TestFrmPsychLaws::cleanup()
{
    fixture.finish();
}

void TestFrmPsychLaws::opensWithEmptyGraph()
{
    QCOMPARE(form()->Caption(), QStringLiteral("Psychophysical Laws"));
    QVERIFY(form()->isMdiChild());
    QVERIFY(fixture.main().menuItem(QStringLiteral("mnuPsychLawsItem"))->Checked());
    QCOMPARE(form()->size(), QSize(725, 506)); // 10875 x 7590 twips
    QCOMPARE(chkLaws(0)->Caption(), QStringLiteral("Fechner's Law"));
    QCOMPARE(chkLaws(1)->Caption(), QStringLiteral("Steven's Power Law"));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(chkLaws(i)->Value(), 0);
    QCOMPARE(hscK()->Value(), 1);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!chkB(i)->Visible() && !hscB(i)->Visible() && !lblBRange(i)->Visible());
        QCOMPARE(hscB(i)->Value(), 2);
        QCOMPARE(chkB(i)->Caption(), QStringLiteral("b - %1").arg(i + 1));
    }
    // The axis caption is written one letter per line, each letter followed by CR LF, so it reads
    // down the side of the graph.
    QCOMPARE(txtSensation()->Text(), QStringLiteral("S\r\ne\r\nn\r\ns\r\na\r\nt\r\ni\r\no\r\nn\r\n"));
    QCOMPARE(picGraph()->DrawWidth(), 2);
    const QImage graph = picGraph()->image();
    // Every pixel still has the window background colour, so nothing has been drawn yet.
    QCOMPARE(pixelsOf(graph, fromQColor(toQColor(SystemColor::WindowBackground))), graph.width() * graph.height());
}

void TestFrmPsychLaws::fechnerCurveFollowsK_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("k = 1 hugs the bottom edge") << 1;
    QTest::newRow("k = 37") << 37;
    QTest::newRow("k = 100 rises about 2600 twips") << 100;
}

void TestFrmPsychLaws::fechnerCurveFollowsK()
{
    QFETCH(int, k);
    // k is set before the law is chosen, which shows that changing k alone draws nothing.
    hscK()->setValue(k);
    QCOMPARE(pixelsOf(picGraph()->image(), Black), 0); // nothing until the law is chosen
    click(chkLaws(0));
    QCOMPARE(chkLaws(0)->Value(), 1);
    const QImage graph = picGraph()->image();
    for (int column : {20, 100, 200, 390}) {
        const double x = twipsAtColumn(graph, column);
        // Sensation 3·k·ln(x) is measured up from the bottom edge. For k = 1 it stays under 2
        // pixels, so the min keeps the expected row on the last pixel row, where a line clipped at
        // the edge would lie.
        const double expected = std::min(rowAt(graph, GraphHeight - 3 * k * std::log(x)), graph.height() - 1.0);
        QVERIFY(passesNear(graph, column, Black, expected));
    }
    // Unchecking clears the graph again.
    click(chkLaws(0));
    QCOMPARE(pixelsOf(picGraph()->image(), Black), 0);
}

void TestFrmPsychLaws::powerLawShowsRowsButNoCurveUntilChosen()
{
    click(chkLaws(1));
    for (int i = 0; i < 3; ++i) {
        // Showing the power law reveals all three exponent rows. Each caption starts at .1 because
        // a bar value of 2 is 2 × 0.05.
        QVERIFY(powerRowsVisible(i));
        QCOMPARE(lblBRange(i)->Caption(), QStringLiteral("=  .1"));
        QCOMPARE(chkB(i)->Value(), 0);
    }
    const QImage graph = picGraph()->image();
    // No curve in any of the three colours appears until a row's own box is checked.
    for (OleColor colour : CurveColour)
        QCOMPARE(pixelsOf(graph, colour), 0);
}

void TestFrmPsychLaws::powerCurvesFollowTheirExponents_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("barValue");
    QTest::newRow("b - 1 at .1, compressive") << 0 << 2;
    QTest::newRow("b - 2 at 1, the diagonal") << 1 << 20;
    QTest::newRow("b - 3 at 2, expansive") << 2 << 40;
    QTest::newRow("b - 1 at 3.5, leaves the top") << 0 << 70;
}

void TestFrmPsychLaws::powerCurvesFollowTheirExponents()
{
    QFETCH(int, index);
    QFETCH(int, barValue);
    click(chkLaws(1));
    hscB(index)->setValue(barValue);
    click(chkB(index));
    // Each bar step is 0.05, so bar values 2, 20, 40 and 70 give exponents 0.1, 1, 2 and 3.5.
    const double b = barValue / 20.0;
    const QImage graph = picGraph()->image();
    // Only the checked row draws; the other rows' colours must be absent.
    for (int other = 0; other < 3; ++other) {
        if (other != index)
            QCOMPARE(pixelsOf(graph, CurveColour[other]), 0);
    }
    // Every curve passes through intensity 500, sensation 500.
    for (int column : {10, 34, 60, 100, 200, 300}) {
        const double x = twipsAtColumn(graph, column);
        // S = 500·(I/500)^b. For example, b = 2 at x = 1000 gives 2000 twips above the bottom, so
        // y = 3635 twips.
        const double expected = rowAt(graph, GraphHeight - 500 * std::pow(x / 500, b));
        // Columns where the curve leaves the drawing are skipped. For b = 3.5 at x = 1500, S is
        // about 23400 twips, giving a negative row.
        if (expected >= 2 && expected <= graph.height() - 2) // not beyond the top or the bottom edge
            QVERIFY(passesNear(graph, column, CurveColour[index], expected));
    }
    // Unchecking the row's box removes its curve.
    click(chkB(index));
    QCOMPARE(pixelsOf(picGraph()->image(), CurveColour[index]), 0);
}

void TestFrmPsychLaws::exponentCaptions_data()
{
    QTest::addColumn<int>("barValue");
    QTest::addColumn<QString>("caption");
    // Captions start with "=" and two spaces, and drop the leading zero. Bar 27 gives 27 × 0.05 =
    // 1.35.
    QTest::newRow("smallest") << 1 << "=  .05";
    QTest::newRow("two decimals") << 3 << "=  .15";
    QTest::newRow("one") << 20 << "=  1";
    QTest::newRow("between") << 27 << "=  1.35";
    QTest::newRow("largest") << 70 << "=  3.5";
}

void TestFrmPsychLaws::exponentCaptions()
{
    QFETCH(int, barValue);
    QFETCH(QString, caption);
    click(chkLaws(1));
    for (int i = 0; i < 3; ++i) {
        hscB(i)->setValue(barValue);
        QCOMPARE(lblBRange(i)->Caption(), caption);
        // Setting bar i leaves the next row's caption at .1. For i = 2 the next row is row 0,
        // which was already set in this loop, so it shows the new caption.
        QCOMPARE(lblBRange((i + 1) % 3)->Caption(), i == 2 ? caption : QStringLiteral("=  .1"));
    }
}

void TestFrmPsychLaws::draggingRedrawsContinuously()
{
    click(chkLaws(0));
    click(chkLaws(1));
    click(chkB(2));
    // Connected after the window's handlers: each step of a drag has been
    // drawn before the thumb is released.
    QList<int> kSeen;
    // This handler runs after the window's own handlers, so the image it checks is the one drawn
    // for this step of the drag.
    connect(hscK(), &ScrollBar::Scroll, this, [&] {
        kSeen << hscK()->Value();
        const QImage graph = picGraph()->image();
        const double x = twipsAtColumn(graph, 200);
        const double expected = rowAt(graph, GraphHeight - 3 * hscK()->Value() * std::log(x));
        QVERIFY(passesNear(graph, 200, Black, expected));
    });
    // The drag passes through 30 and 60 to 90. Seeing 60 proves an intermediate step was reported
    // before release.
    testsupport::dragThumb(hscK(), {30, 60, 90});
    QVERIFY(kSeen.contains(60));
    QCOMPARE(hscK()->Value(), 90);

    QList<QString> captions;
    connect(hscB(2), &ScrollBar::Scroll, this, [&] {
        captions << lblBRange(2)->Caption();
        const QImage graph = picGraph()->image();
        const double x = twipsAtColumn(graph, 133);
        const double expected = rowAt(graph, GraphHeight - 500 * std::pow(x / 500, hscB(2)->Value() / 20.0));
        QVERIFY(passesNear(graph, 133, CurveColour[2], expected));
    });
    // Bar values 10 and 16 give .5 and .8.
    testsupport::dragThumb(hscB(2), {10, 16});
    QVERIFY(captions.contains(QStringLiteral("=  .5")));
    QCOMPARE(lblBRange(2)->Caption(), QStringLiteral("=  .8"));
}

void TestFrmPsychLaws::hidingThePowerLawKeepsItsSettings()
{
    click(chkLaws(1));
    hscB(1)->setValue(30);
    click(chkB(1));
    QVERIFY(pixelsOf(picGraph()->image(), CurveColour[1]) > 0);

    // Hiding the law hides all three rows and removes row 1's curve.
    click(chkLaws(1));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!chkB(i)->Visible() && !hscB(i)->Visible() && !lblBRange(i)->Visible());
    QCOMPARE(pixelsOf(picGraph()->image(), CurveColour[1]), 0);

    click(chkLaws(1));
    QVERIFY(powerRowsVisible(1));
    // Showing the law again restores the bar value, the checked box, the 1.5 caption (30 × 0.05)
    // and the curve.
    QCOMPARE(hscB(1)->Value(), 30);
    QCOMPARE(chkB(1)->Value(), 1);
    QCOMPARE(lblBRange(1)->Caption(), QStringLiteral("=  1.5"));
    QVERIFY(pixelsOf(picGraph()->image(), CurveColour[1]) > 0);
}

void TestFrmPsychLaws::fechnerClickKeepsPowerRowsAndDrawsBoth()
{
    click(chkLaws(1));
    click(chkB(0));
    click(chkLaws(0));
    // Checking Fechner's law afterwards must not hide the power rows. Both the black curve and row
    // 0's curve are drawn.
    QVERIFY(powerRowsVisible(0) && powerRowsVisible(2));
    const QImage graph = picGraph()->image();
    QVERIFY(pixelsOf(graph, Black) > 0);
    QVERIFY(pixelsOf(graph, CurveColour[0]) > 0);
}

void TestFrmPsychLaws::typingIntoTheAxisCaptionChangesNothingElse()
{
    // The caption is an ordinary text box: whatever is typed there stays
    // text and the graph goes on working.
    auto *caption = txtSensation();
    // The texts are a number too large for a double, a lone minus sign and a thousand characters.
    // The check uses contains because typing adds to the stacked caption already there.
    for (const QString &text : {QStringLiteral("1e400"), QStringLiteral("-"), QString(1000, QLatin1Char('x'))}) {
        QTest::keyClicks(caption->editor(), text);
        QVERIFY(caption->Text().contains(text));
    }
    click(chkLaws(0));
    QVERIFY(pixelsOf(picGraph()->image(), Black) > 0);
}

void TestFrmPsychLaws::reopeningStartsAfresh()
{
    hscK()->setValue(50);
    click(chkLaws(0));
    click(chkLaws(1));
    // Choosing the item while the window is open closes it and unchecks the item. Choosing it
    // again opens a new window with its default values.
    testsupport::choose(fixture.main(), QStringLiteral("mnuPsychLawsItem"));
    QVERIFY(!form()->isLoaded());
    QVERIFY(!fixture.main().menuItem(QStringLiteral("mnuPsychLawsItem"))->Checked());
    testsupport::choose(fixture.main(), QStringLiteral("mnuPsychLawsItem"));
    QVERIFY(form()->isShown());
    QCOMPARE(hscK()->Value(), 1);
    QCOMPARE(chkLaws(0)->Value(), 0);
    QVERIFY(!powerRowsVisible(0));
    QCOMPARE(pixelsOf(picGraph()->image(), Black), 0);
}

void TestFrmPsychLaws::barsSayWhatTheySet_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<barvalues::Move>("move");
    QTest::addColumn<QString>("text");
    // k opens at 1, every exponent at 0.1 (2 steps of 0.05).
    QTest::newRow("k dragged") << "hscK" << barvalues::drag(37) << "k: 37";
    QTest::newRow("k one step") << "hscK" << barvalues::press(Qt::Key_Right) << "k: 2";
    QTest::newRow("k at its end") << "hscK" << barvalues::press(Qt::Key_End) << "k: 100";
    // Bar 7 × 0.05 = 0.35.
    QTest::newRow("b - 1 dragged") << "hscB(0)" << barvalues::drag(7) << "b - 1: 0.35";
    QTest::newRow("b - 2 one step") << "hscB(1)" << barvalues::press(Qt::Key_Right) << "b - 2: 0.15";
    // PageDown moves from 2 to 12, giving 0.6, so a page is 10 steps.
    QTest::newRow("b - 3 a page") << "hscB(2)" << barvalues::press(Qt::Key_PageDown) << "b - 3: 0.6";
    QTest::newRow("b - 1 at its end") << "hscB(0)" << barvalues::press(Qt::Key_End) << "b - 1: 3.5";
    // Home goes to the smallest bar value, 1, which is 0.05.
    QTest::newRow("b - 3 at its start") << "hscB(2)" << barvalues::press(Qt::Key_Home) << "b - 3: 0.05";
}

void TestFrmPsychLaws::barsSayWhatTheySet()
{
    QFETCH(QString, bar);
    QFETCH(barvalues::Move, move);
    QFETCH(QString, text);
    click(chkLaws(0));
    click(chkLaws(1)); // shows the exponent rows
    ScrollBar *scroll = fixture.control<ScrollBar>(bar);
    // Splits a text such as "b - 1: 0.35" at ": " into the name "b - 1" and the number "0.35".
    const QString name = text.section(QStringLiteral(": "), 0, 0);
    const QString number = text.section(QStringLiteral(": "), 1);
    barvalues::moveAsUser(scroll, move, [&] {
        barvalues::verifySays(scroll, text);
        if (scroll == hscK()) {
            // Fechner's curve is drawn with this k.
            const QImage graph = picGraph()->image();
            const double x = twipsAtColumn(graph, 390);
            const double expected =
                std::min(rowAt(graph, GraphHeight - 3 * number.toInt() * std::log(x)), graph.height() - 1.0);
            QVERIFY(passesNear(graph, 390, Black, expected));
            return;
        }
        // Named as the row's check box, with the exponent its caption
        // shows ("=  .35"), written with its leading zero.
        const int i = scroll->Index();
        QCOMPARE(name, chkB(i)->Caption());
        QCOMPARE(number, CStr(CDbl(lblBRange(i)->Caption().mid(2))));
    });
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestFrmPsychLaws)
#include "tst_frmpsychlaws.moc"
