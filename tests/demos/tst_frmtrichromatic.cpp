// Trichromatic theory as a student sees it: the cone curves and the
// wavelength marker in the plot, the three bars' heights and the four
// colour patches read back from the screen, the observer's name as cones
// are removed, and wavelengths picked with the mouse in the plot.

#include "demos/barvalues.h"
#include "support/testsupport.h"

#include <QApplication>
#include <cmath>

using namespace forms;

namespace {
// The plot spans the 300 nm range from 350 to 650 across this width, so plotX(500) = 150 / 300 *
// 3615 = 1807.5, which is PlotWidth / 2. The "click at half the width" row expects 500 for that
// reason.
constexpr double PlotWidth = 3615; // picChannels' outer size, the plot's extents
// Each bar's Top plus Height must equal this value, so bars grow upward from a fixed bottom edge.
constexpr double Baseline = 6040;  // the bars' common bottom (twips)
// The form's background and the marker's colour. verifyBars treats any pixel that is not exactly
// this colour as part of a bar.
const QColor Black(0, 0, 0);

// The x coordinate in the plot (twips) of a wavelength.
double plotX(double nm)
{
    // The mapping is linear: 350 nm gives 0 and 650 nm gives PlotWidth. For example, 558 nm gives
    // 208 / 300 * 3615 = 2506.4 twips.
    return (nm - 350) / 300 * PlotWidth;
}

// A mouse event at a point of the plot given in its own twips (fractional
// pixels allowed), as the window system delivers it to the box.
void sendMouse(PictureBox *plot, QEvent::Type type, double X, Qt::MouseButton button, Qt::MouseButtons held)
{
    // X is divided by TwipsPerPixel with its fraction kept, then offset from the client origin so
    // that X = 0 is the plot's inner left edge, the same origin verifyPlot uses. The y offset is
    // fixed at 100 pixels because only x varies between steps.
    const QPointF at = QPointF(plot->clientOrigin()) + QPointF(X / TwipsPerPixel, 100);
    QMouseEvent event(type, at, plot->mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers the event at once, so callers can read the scroll bar's value on the very
    // next line.
    QApplication::sendEvent(plot, &event);
}
} // namespace

// Data-driven Qt Test cases that check the window's pixels as well as its control properties,
// through the helpers below.
class TestFrmTrichromatic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function and every data row, so each case starts at 350
    // nm with all three cones present.
    void init();
    void cleanup();

    void opensAtThreeHundredFifty();
    void barsAndPatches_data();
    void barsAndPatches();
    void observerTypes_data();
    void observerTypes();
    void removingEveryConeIsRefused();
    void mousePicksWavelengths_data();
    void mousePicksWavelengths();
    void scrollBarByKeyboardAndMouse();
    void barSaysWhatItSets_data();
    void barSaysWhatItSets();
    void roughHandling();
    void reopeningStartsAfresh();

private:
    Form *form() const { return fixture.form(); }
    PictureBox *plot() const { return fixture.control<PictureBox>("picChannels"); }
    ScrollBar *hscSF() const { return fixture.control<ScrollBar>("hscSF"); }
    // Index 0, 1 and 2 are the short, middle and long cone bars, matching the blue, green and red
    // order used in verifyBars.
    PictureBox *bar(int i) const
    {
        return fixture.control<PictureBox>(QStringList{"picAact", "picBact", "picCact"}[i]);
    }
    // The buttons are named "cmd" followed by the cone letter B, G or R.
    CommandButton *coneButton(QChar letter) const
    {
        return fixture.control<CommandButton>(QStringLiteral("cmd") + letter);
    }
    Label *lblCondition() const { return fixture.control<Label>("lblCondition"); }
    // Clicks the underlying button widget with the left mouse button, as a user would, rather than
    // calling the handler directly.
    void click(QChar letter) const { QTest::mouseClick(coneButton(letter)->button(), Qt::LeftButton); }

    // The bars' heights in twips (from their Tags) and as shown on screen.
    void verifyBars(const QList<int> &heights);
    // The four patches on screen: short, middle, long, combined.
    void verifyPatches(int r, int g, int b);
    // Which curves the plot shows ("BGR" for all three), and the marker.
    void verifyPlot(const QString &curves, int nm);

    // Holds the open window between init and cleanup and finds its controls by name.
    testsupport::WindowFixture fixture;
};

void TestFrmTrichromatic::init()
{
    fixture.start();
    fixture.open(QStringLiteral("mnuTrichromaticItem"), QStringLiteral("frmTrichromatic"));
}

void TestFrmTrichromatic::cleanup()
{
    fixture.finish();
}

void TestFrmTrichromatic::verifyBars(const QList<int> &heights)
{
    // Captured once, so every check in this call reads the same rendering.
    const QImage shown = testsupport::shownImage(form());
    const QColor colours[3] = {Qt::blue, Qt::green, Qt::red};
    for (int i = 0; i < 3; ++i) {
        PictureBox *b = bar(i);
        // The Tag holds the bar's height as decimal text, for example "1000" for the strongest
        // cone.
        QCOMPARE(b->Tag(), QString::number(heights[i]));
        QCOMPARE(b->Height(), double(heights[i]));
        QCOMPARE(b->Top() + b->Height(), Baseline);
        // On screen: the rows the bar covers in its middle column, from the
        // lowest design top down to the baseline.
        const int x = b->mapTo(form(), QPoint(b->width() / 2, 0)).x();
        int top = -1, bottom = -1;
        // 5040 is Baseline minus 1000, the top of a full bar. The 3-pixel margin on each side
        // catches any drawing just beyond the expected span.
        for (int y = twipsToPixels(5040) - 3; y <= twipsToPixels(Baseline) + 3; ++y) {
            if (shown.pixelColor(x, y) != Black) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        // A bar of height 0 leaves no coloured row, so rows is 0.
        const int rows = top < 0 ? 0 : bottom - top + 1;
        // The expected row count comes from spanPixels, given the bar's top (Baseline minus
        // height) and its height; a full bar passes 5040 and 1000.
        QCOMPARE(rows, spanPixels(Baseline - heights[i], heights[i]));
        if (rows > 0)
            QCOMPARE(bottom, twipsToPixels(Baseline) - 1);
        if (rows > 4) // inside its border the bar shows its cone's colour
            QCOMPARE(shown.pixelColor(x, (top + bottom) / 2), colours[i]);
    }
}

void TestFrmTrichromatic::verifyPatches(int r, int g, int b)
{
    const QImage shown = testsupport::shownImage(form());
    // Each cone patch shows only its own channel, and the fourth shows all three. At 350 nm this
    // gives (0,0,255), (0,3,0), (1,0,0) and (1,3,255).
    const QColor expected[4] = {QColor(0, 0, b), QColor(0, g, 0), QColor(r, 0, 0), QColor(r, g, b)};
    for (int i = 0; i < 4; ++i) {
        // The four patches form the control array Shape1(0) to Shape1(3).
        auto *patch = fixture.control<Shape>(QStringLiteral("Shape1(%1)").arg(i));
        QCOMPARE(patch->BackColor(), fromQColor(expected[i]));
        const QPoint centre = patch->mapTo(form(), patch->rect().center());
        // The centre pixel must match exactly, so the patch must actually be drawn and not merely
        // have its property set.
        QCOMPARE(shown.pixelColor(centre), expected[i]);
    }
}

void TestFrmTrichromatic::verifyPlot(const QString &curves, int nm)
{
    const QImage shown = testsupport::shownImage(form());
    const QPoint origin = plot()->mapTo(form(), plot()->clientOrigin());
    // The inner area is 4 pixels narrower and shorter than the box, which leaves out its border.
    const QSize inner(plot()->width() - 4, plot()->height() - 4);
    const QList<QPair<QChar, QColor>> pens = {{'B', Qt::blue}, {'G', Qt::green}, {'R', Qt::red}};
    for (const auto &[letter, colour] : pens) {
        bool seen = false;
        // The search stops at the first pixel of the pen's exact colour; a curve counts as shown
        // if any such pixel exists.
        for (int y = 0; y < inner.height() && !seen; ++y)
            for (int x = 0; x < inner.width() && !seen; ++x)
                seen = shown.pixelColor(origin + QPoint(x, y)) == colour;
        // The check works both ways: a removed cone's curve must leave no pixel of its colour
        // anywhere in the plot.
        QVERIFY2(seen == curves.contains(letter), qPrintable(QStringLiteral("curve ") + letter));
    }
    // The marker runs from top to bottom, over the curves.
    const int column = int(std::floor(plotX(nm) / TwipsPerPixel));
    if (column < inner.width()) {
        for (int y = 0; y < inner.height(); ++y)
            QCOMPARE(shown.pixelColor(origin + QPoint(column, y)), Black);
    }
    // Pixels three columns to each side must not be black, so the marker is a thin line and not a
    // black area. At 350 nm column - 3 is negative and is skipped.
    for (int x : {column - 3, column + 3}) {
        if (x >= 0 && x < inner.width())
            QCOMPARE_NE(shown.pixelColor(origin + QPoint(x, inner.height() / 2)), Black);
    }
}

void TestFrmTrichromatic::opensAtThreeHundredFifty()
{
    QCOMPARE(form()->Caption(), QStringLiteral("Trichromatic Theory"));
    QCOMPARE(form()->windowTitle(), QStringLiteral("Trichromatic Theory"));
    QVERIFY(!form()->isMdiChild());
    QVERIFY(form()->isWindow());
    QCOMPARE(form()->size(), QSize(389, 430)); // 5835 x 6450 twips
    // A pixel near the corner shows the black background.
    QCOMPARE(testsupport::pixel(form(), {3, 3}), Black);
    QCOMPARE(hscSF()->Value(), 350);
    QCOMPARE(hscSF()->Min(), 350);
    QCOMPARE(hscSF()->Max(), 650);
    // The large change of 50 is what PageDown exercises later, taking 351 to 401.
    QCOMPARE(hscSF()->LargeChange(), 50);
    for (QChar letter : {'B', 'G', 'R'}) {
        QCOMPARE(coneButton(letter)->Tag(), QStringLiteral("True"));
        QCOMPARE(coneButton(letter)->Caption(), QString(letter));
    }
    QCOMPARE(lblCondition()->Caption(), QStringLiteral("Trichromat"));
    QVERIFY(!lblCondition()->Visible());
    QCOMPARE(fixture.control<Label>("Label2")->Caption(), QStringLiteral("Relative Firing Rates of Cones"));
    QCOMPARE(fixture.control<Label>("Label5(0)")->Caption(), QStringLiteral("Cone Outputs"));
    QCOMPARE(fixture.control<Label>("Label5(1)")->Caption(), QStringLiteral("Combined Outputs"));
    verifyBars({1000, 13, 4});
    verifyPatches(1, 3, 255);
    verifyPlot(QStringLiteral("BGR"), 350);
}

void TestFrmTrichromatic::barsAndPatches_data()
{
    QTest::addColumn<int>("nm");
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("350: short cone strongest") << 350 << QList<int>{1000, 13, 4} << 1 << 3 << 255;
    QTest::newRow("500: middle cone strongest") << 500 << QList<int>{39, 1000, 666} << 170 << 255 << 10;
    QTest::newRow("558: the long cone's peak") << 558 << QList<int>{0, 811, 1000} << 255 << 207 << 0;
    QTest::newRow("650: long cone strongest") << 650 << QList<int>{0, 112, 1000} << 255 << 28 << 0;
    QTest::newRow("450") << 450 << QList<int>{1000, 444, 213} << 54 << 113 << 255;
}

void TestFrmTrichromatic::barsAndPatches()
{
    QFETCH(int, nm);
    QFETCH(QList<int>, bars);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    // Moving to another value first makes setting nm always a change. This matters for the 350
    // row, since the window opens at 350.
    hscSF()->setValue(nm == 350 ? 400 : 350);
    hscSF()->setValue(nm);
    verifyBars(bars);
    verifyPatches(r, g, b);
    verifyPlot(QStringLiteral("BGR"), nm);
}

void TestFrmTrichromatic::observerTypes_data()
{
    QTest::addColumn<int>("nm");
    QTest::addColumn<QString>("removed"); // clicked in this order
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("no long cone") << 600 << "R"
                                  << "Dichromat Protanope" << QList<int>{0, 1000, 0} << 0 << 255 << 0;
    QTest::newRow("no middle cone") << 600 << "G"
                                    << "Dichromat Deuteranope" << QList<int>{0, 0, 1000} << 255 << 0 << 0;
    QTest::newRow("no short cone") << 600 << "B"
                                   << "Dichromat Tritanope" << QList<int>{0, 363, 1000} << 255 << 93 << 0;
    // The letters are clicked in this order, so "GR" removes the middle cone and then the long
    // one.
    QTest::newRow("short cone alone at 650") << 650 << "GR"
                                             << "Monochromat" << QList<int>{1000, 0, 0} << 0 << 0 << 255;
    QTest::newRow("middle cone alone at 350") << 350 << "BR"
                                              << "Monochromat" << QList<int>{0, 1000, 0} << 0 << 255 << 0;
    QTest::newRow("long cone alone at 420") << 420 << "GB"
                                            << "Monochromat" << QList<int>{0, 0, 1000} << 255 << 0 << 0;
}

void TestFrmTrichromatic::observerTypes()
{
    QFETCH(int, nm);
    QFETCH(QString, removed);
    QFETCH(QString, condition);
    QFETCH(QList<int>, bars);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    // The wavelength is set before any cone is removed, so the removal clicks alone must update
    // the bars, patches and name.
    hscSF()->setValue(nm);
    for (QChar letter : removed)
        click(letter);
    for (QChar letter : {'B', 'G', 'R'}) {
        QCOMPARE(coneButton(letter)->Tag(),
                 removed.contains(letter) ? QStringLiteral("False") : QStringLiteral("True"));
        QCOMPARE(coneButton(letter)->Caption(), QString(letter)); // the caption never changes
    }
    QCOMPARE(lblCondition()->Caption(), condition);
    // Both the property and Qt's own visibility are checked, so the label must really be on
    // screen.
    QVERIFY(lblCondition()->Visible());
    QVERIFY(lblCondition()->isVisible());
    verifyBars(bars);
    verifyPatches(r, g, b);
    // The curves left are listed in BGR order; for example, removing "GR" leaves "B".
    QString present;
    for (QChar letter : {'B', 'G', 'R'})
        if (!removed.contains(letter))
            present += letter;
    verifyPlot(present, nm);

    // The remaining cones still tell wavelengths apart by their ratios only:
    // a lone cone gives a full bar everywhere.
    hscSF()->setValue(nm == 500 ? 510 : 500);
    if (condition == QLatin1String("Monochromat")) {
        // For a monochromat, present is a single letter, so its position in "BGR" is the index of
        // the one bar, for example "G" gives 1.
        const int full = QStringLiteral("BGR").indexOf(present);
        QCOMPARE(bar(full)->Tag(), QStringLiteral("1000"));
    }

    // Restoring the cones brings the trichromat back.
    for (QChar letter : removed)
        click(letter);
    QCOMPARE(lblCondition()->Caption(), QStringLiteral("Trichromat"));
    QVERIFY(!lblCondition()->Visible());
    hscSF()->setValue(500);
    // These are the 500 nm values from barsAndPatches, so the restored window computes as if no
    // cone had ever been removed.
    verifyBars({39, 1000, 666});
    verifyPlot(QStringLiteral("BGR"), 500);
}

void TestFrmTrichromatic::removingEveryConeIsRefused()
{
    // Collects the message boxes raised during the test as text and title pairs, as the checks
    // below read them.
    testsupport::MessageRecorder boxes;
    hscSF()->setValue(500);
    // Removing two cones at 500 nm leaves only the long cone, which gives a monochromat and no
    // message.
    click('B');
    click('G');
    verifyBars({0, 0, 1000});
    verifyPatches(255, 0, 0);
    QCOMPARE(lblCondition()->Caption(), QStringLiteral("Monochromat"));
    QVERIFY(boxes.boxes.isEmpty());

    // Removing the last cone raises exactly one box.
    click('R');
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].first, QStringLiteral("You need to have at least on of the cones activated"));
    QCOMPARE(boxes.boxes[0].second, QStringLiteral("No Cone"));
    // The removal stands; the plot is cleared to the marker alone, and the
    // bars, patches and name keep what they showed.
    for (QChar letter : {'B', 'G', 'R'})
        QCOMPARE(coneButton(letter)->Tag(), QStringLiteral("False"));
    verifyPlot(QString(), 500);
    verifyBars({0, 0, 1000});
    verifyPatches(255, 0, 0);
    QCOMPARE(lblCondition()->Caption(), QStringLiteral("Monochromat"));

    // Moving the wavelength with no cone says so again and draws the marker.
    hscSF()->setValue(560);
    // Each change of wavelength while no cone is present raises one more box.
    QCOMPARE(boxes.boxes.size(), 2);
    verifyPlot(QString(), 560);

    // Any cone restored redraws normally.
    click('G');
    // Turning a cone back on raises no box.
    QCOMPARE(boxes.boxes.size(), 2);
    verifyBars({0, 1000, 0});
    verifyPatches(0, 255, 0);
    verifyPlot(QStringLiteral("G"), 560);
    QCOMPARE(lblCondition()->Caption(), QStringLiteral("Monochromat"));
}

void TestFrmTrichromatic::mousePicksWavelengths_data()
{
    // Each step: press, move or release, with the button that changes
    // and the buttons held after it, at x in the plot's twips.
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("types");   // QEvent::Type
    QTest::addColumn<QList<int>>("buttons"); // 1 left, 2 right, 3 both: held after the step
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<int>>("values"); // the wavelength after each step

    using E = QList<int>;
    const int press = QEvent::MouseButtonPress;
    const int move = QEvent::MouseMove;
    const int release = QEvent::MouseButtonRelease;
    QTest::newRow("click at the left edge")
        << 450 << E{press, release} << QList<int>{1, 0} << QList<double>{0, 0} << QList<int>{350, 350};
    QTest::newRow("click at half the width") << 350 << E{press, release} << QList<int>{1, 0}
                                             << QList<double>{PlotWidth / 2, PlotWidth / 2} << QList<int>{500, 500};
    QTest::newRow("drag across the plot")
        << 350 << E{press, move, move, release} << QList<int>{1, 1, 1, 0}
        << QList<double>{plotX(400), plotX(558), plotX(620), plotX(620)} << QList<int>{400, 558, 620, 620};
    // Positions past the edge leave the value at the last pick inside the plot (370), rather than
    // pulling it to 350, even at -1e12 twips.
    QTest::newRow("drag beyond the left edge")
        << 500 << E{press, move, move, move, move, release} << QList<int>{1, 1, 1, 1, 1, 0}
        << QList<double>{plotX(450), plotX(370), -300, -1e7, -1e12, -1e12} << QList<int>{450, 370, 370, 370, 370, 370};
    QTest::newRow("drag beyond the right edge")
        << 500 << E{press, move, move, move, move, release} << QList<int>{1, 1, 1, 1, 1, 0}
        << QList<double>{plotX(550), plotX(640), PlotWidth + 200, 1e7, 1e12, 1e12}
        << QList<int>{550, 640, 640, 640, 640, 640};
    // Leaving the plot does not end the drag: coming back inside at 360 nm picks again.
    QTest::newRow("back inside after leaving")
        << 500 << E{press, move, move, release} << QList<int>{1, 1, 1, 0}
        << QList<double>{plotX(600), -4000, plotX(360), plotX(360)} << QList<int>{600, 600, 360, 360};
    // The right button never picks a wavelength.
    QTest::newRow("right button") << 450 << E{press, move, release} << QList<int>{2, 2, 0}
                                  << QList<double>{plotX(500), plotX(600), plotX(600)} << QList<int>{450, 450, 450};
    // The left press picks 500. While the right button is also held, moves to 600 and beyond the
    // edge pick nothing, and the start value is never restored.
    QTest::newRow("both buttons") << 450 << E{press, press, move, move, release, release}
                                  << QList<int>{1, 3, 3, 3, 2, 0}
                                  << QList<double>{plotX(500), plotX(520), plotX(600), -500, plotX(600), plotX(600)}
                                  << QList<int>{500, 500, 500, 500, 500, 500};
    // Moves with no button held change nothing.
    QTest::newRow("moving without a button")
        << 450 << E{move, move} << QList<int>{0, 0} << QList<double>{plotX(500), plotX(600)} << QList<int>{450, 450};
}

void TestFrmTrichromatic::mousePicksWavelengths()
{
    QFETCH(int, start);
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, buttons);
    QFETCH(QList<double>, xs);
    QFETCH(QList<int>, values);
    testsupport::MessageRecorder boxes;
    hscSF()->setValue(start);
    // Converts the data's bit mask (1 left, 2 right) into Qt's button flags.
    const auto qtButtons = [](int mask) {
        Qt::MouseButtons held;
        if (mask & 1)
            held |= Qt::LeftButton;
        if (mask & 2)
            held |= Qt::RightButton;
        return held;
    };
    int before = 0;
    for (int i = 0; i < types.size(); ++i) {
        const Qt::MouseButtons held = qtButtons(buttons[i]);
        // The button that was pressed or released in this step.
        const Qt::MouseButtons changed = held ^ qtButtons(before);
        // A move carries no button. Otherwise the right button is reported if it changed, and the
        // left button in every other case.
        const Qt::MouseButton button = types[i] == QEvent::MouseMove ? Qt::NoButton
            : changed & Qt::RightButton                              ? Qt::RightButton
                                                                     : Qt::LeftButton;
        sendMouse(plot(), QEvent::Type(types[i]), xs[i], button, held);
        // Updated only after sending, so the next step's XOR compares against this step's state.
        before = buttons[i];
        QCOMPARE(hscSF()->Value(), values[i]);
    }
    // On failure, the message lists the texts of any boxes raised.
    QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join('\n')));
    // What the plot, bars and patches show follows the wavelength picked.
    verifyPlot(QStringLiteral("BGR"), values.last());
    // Bar and patch values are only checked for 500 nm, the one wavelength in these rows with
    // known values.
    if (values.last() == 500) {
        verifyBars({39, 1000, 666});
        verifyPatches(170, 255, 10);
    }
}

void TestFrmTrichromatic::scrollBarByKeyboardAndMouse()
{
    // Keys go to the underlying Qt scroll bar, which needs focus to receive them.
    QScrollBar *qbar = hscSF()->bar();
    qbar->setFocus();
    QTest::keyClick(qbar, Qt::Key_End);
    QCOMPARE(hscSF()->Value(), 650);
    verifyBars({0, 112, 1000});
    verifyPatches(255, 28, 0);
    QTest::keyClick(qbar, Qt::Key_Home);
    QCOMPARE(hscSF()->Value(), 350);
    verifyBars({1000, 13, 4});
    // Right moves by one nanometre, so 350 becomes 351, and PageDown then adds the large change of
    // 50.
    QTest::keyClick(qbar, Qt::Key_Right);
    QCOMPARE(hscSF()->Value(), 351);
    QTest::keyClick(qbar, Qt::Key_PageDown);
    QCOMPARE(hscSF()->Value(), 401);
    QTest::keyClick(qbar, Qt::Key_Left);
    QCOMPARE(hscSF()->Value(), 400);

    // Here the arrow click adds one (400 to 401) and the trough click adds the large change (401
    // to 451).
    testsupport::clickArrow(hscSF(), true);
    QCOMPARE(hscSF()->Value(), 401);
    testsupport::clickTrough(hscSF(), true);
    QCOMPARE(hscSF()->Value(), 451);

    // Dragging redraws continuously, not only on release.
    QList<QString> during;
    // Records the middle bar's Tag on each Scroll signal, to see what the bars show in the middle
    // of a drag.
    connect(hscSF(), &ScrollBar::Scroll, this, [&] { during << bar(1)->Tag(); });
    // The drag passes 500 and 558, where the middle bar's Tag is 1000 and 811 according to the
    // barsAndPatches rows.
    testsupport::dragThumb(hscSF(), {500, 558});
    QVERIFY(during.contains(QStringLiteral("1000")));
    QVERIFY(during.contains(QStringLiteral("811")));
    QCOMPARE(hscSF()->Value(), 558);
    verifyBars({0, 811, 1000});
    verifyPatches(255, 207, 0);
    verifyPlot(QStringLiteral("BGR"), 558);
}

// The bar says the wavelength it sets, where the plot's marker stands,
// while its thumb is dragged and after a key.
void TestFrmTrichromatic::barSaysWhatItSets_data()
{
    QTest::addColumn<barvalues::Move>("move");
    QTest::addColumn<int>("nm");
    // Opened at 350 nm.
    QTest::newRow("dragged") << barvalues::drag(555) << 555;
    QTest::newRow("one step") << barvalues::press(Qt::Key_Right) << 351;
    QTest::newRow("at its end") << barvalues::press(Qt::Key_End) << 650;
}

void TestFrmTrichromatic::barSaysWhatItSets()
{
    QFETCH(barvalues::Move, move);
    QFETCH(int, nm);
    // The checks run inside moveAsUser, so they see the bar's text and the marker at the moment
    // the move happens, not only once it is over.
    barvalues::moveAsUser(hscSF(), move, [&] {
        barvalues::verifySays(hscSF(), QStringLiteral("Wavelength: %1 nm").arg(nm));
        verifyPlot(QStringLiteral("BGR"), nm);
    });
}

void TestFrmTrichromatic::roughHandling()
{
    testsupport::MessageRecorder boxes;
    // Rapid clicks, passing through "no cone" again and again.
    const QString clicks = QStringLiteral("BGRRGBBBGGRRBRGGRBRBGBGR");
    QMap<QChar, bool> present = {{'B', true}, {'G', true}, {'R', true}};
    int refusals = 0;
    for (QChar letter : clicks) {
        click(letter);
        // A local model of which cones are present, toggled on every click. Each click that leaves
        // all three absent counts one refusal.
        present[letter] = !present[letter];
        if (!present['B'] && !present['G'] && !present['R'])
            ++refusals;
        // The Tag must follow the toggle even on a refused click, since the removal stands.
        QCOMPARE(coneButton(letter)->Tag(), present[letter] ? QStringLiteral("True") : QStringLiteral("False"));
    }
    // Exactly one box for each time the last cone was taken away; turning a cone back on raises
    // none.
    QCOMPARE(boxes.boxes.size(), refusals);
    QVERIFY(refusals > 0);

    // Every cone back, then the bar at both ends and drags far outside.
    for (QChar letter : {'B', 'G', 'R'})
        if (!present[letter])
            click(letter);
    // The final action is SliderToMaximum, so the value must end at 650.
    for (auto action :
         {QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum}) {
        hscSF()->bar()->triggerAction(action);
        // The press, the moves and the release are all far outside the plot, including 1e300 and
        // NaN, so none of them may change the value set by the bar.
        sendMouse(plot(), QEvent::MouseButtonPress, -1e9, Qt::LeftButton, Qt::LeftButton);
        sendMouse(plot(), QEvent::MouseMove, 1e300, Qt::NoButton, Qt::LeftButton);
        sendMouse(plot(), QEvent::MouseMove, std::nan(""), Qt::NoButton, Qt::LeftButton);
        sendMouse(plot(), QEvent::MouseButtonRelease, 1e9, Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(hscSF()->Value(), 650);
    // No new boxes, because every cone is present throughout this phase.
    QCOMPARE(boxes.boxes.size(), refusals);
    verifyBars({0, 112, 1000});
    verifyPlot(QStringLiteral("BGR"), 650);
}

void TestFrmTrichromatic::reopeningStartsAfresh()
{
    hscSF()->setValue(500);
    click('R');
    click('B');
    form()->close(); // the close box
    // Lets the close finish before checking that the form has been unloaded.
    testsupport::settle();
    QVERIFY(!form()->isLoaded());
    // Choosing the menu item again reopens the form from its design state.
    testsupport::choose(fixture.main(), QStringLiteral("mnuTrichromaticItem"));
    QVERIFY(testsupport::insideShown(form()));
    // Nothing carries over from before the close: the wavelength is back at 350 and all cones are
    // present, even though 500 nm with R and B removed was left behind.
    QCOMPARE(hscSF()->Value(), 350);
    for (QChar letter : {'B', 'G', 'R'})
        QCOMPARE(coneButton(letter)->Tag(), QStringLiteral("True"));
    QVERIFY(!lblCondition()->Visible());
    verifyBars({1000, 13, 4});
    verifyPatches(1, 3, 255);
    verifyPlot(QStringLiteral("BGR"), 350);
    // The command on an open window brings it forward unchanged.
    hscSF()->setValue(400);
    testsupport::choose(fixture.main(), QStringLiteral("mnuTrichromaticItem"));
    QCOMPARE(hscSF()->Value(), 400);
}

// Supplies main(), which creates the application object and runs every test in this class.
QTEST_MAIN(TestFrmTrichromatic)
#include "tst_frmtrichromatic.moc"
