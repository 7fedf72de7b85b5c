// Colour opponent theory as a student sees it: three cone bars feed the
// blue-yellow and red-green channels, whose circles and names take the
// colour each channel signals; adapting a cone halves its output and dots
// its links, removing it silences it and hides its controls. Colours are
// read back from the screen.

#include "demos/barvalues.h"
#include "support/testsupport.h"

using namespace forms;

namespace {
// The window's background; silent or removed cones' patches and the places of hidden controls are
// expected to read back as this colour.
const QColor Black(0, 0, 0);

// The colour each channel name is written in.
QColor nameColour(const QString &caption)
{
    // Built once and shared by every call; the grey for Neutral is lighter than the 128 grey the
    // circles use for the same state.
    static const QMap<QString, QColor> colours = {
        {"Blue", QColor(0, 0, 255)},  {"Yellow", QColor(255, 255, 0)},    {"Red", QColor(255, 0, 0)},
        {"Green", QColor(0, 255, 0)}, {"Neutral", QColor(175, 175, 175)},
    };
    // A caption missing from the map yields a default-constructed, invalid QColor, which matches
    // no pixel read from the screen, so verifyChannel's search for the name fails.
    return colours.value(caption);
}

// Verdicts of lineLook, from how many sampled rows of a link show its colour: none, every one, or
// only some.
enum class LineLook { Hidden, Solid, Dotted };

// How a link line shows on screen, from the rows of its upper part (where
// no other link comes near it): drawn in every row, in some, or in none.
LineLook lineLook(const QImage &shown, const LineControl *line)
{
    // The line's own border colour is what is searched for, so a hidden line reads as Hidden only
    // if nothing of that colour lies near its path.
    const QColor colour = toQColor(line->BorderColor());
    int rows = 0, drawn = 0;
    const int y1 = twipsToPixels(line->Y1()), y2 = twipsToPixels(line->Y2());
    const int x1 = twipsToPixels(line->X1()), x2 = twipsToPixels(line->X2());
    // Rows run from three below the start to a quarter of the way down; for y1 = 100 and y2 = 300
    // that is rows 103 to 149, 47 rows. If that range is empty, rows stays 0 and the verdict is
    // Hidden.
    for (int y = y1 + 3; y < y1 + (y2 - y1) / 4; ++y) {
        // Linear interpolation along the line, in integer pixels.
        const int x = x1 + (x2 - x1) * (y - y1) / (y2 - y1);
        bool seen = false;
        // One pixel of slack either side absorbs rounding of the interpolated x.
        for (int dx = -1; dx <= 1; ++dx)
            seen = seen || shown.pixelColor(x + dx, y) == colour;
        ++rows;
        drawn += seen;
    }
    // Dotted means some but not all sampled rows show the colour, which a dotted border gives over
    // 40-odd rows.
    return drawn == 0 ? LineLook::Hidden : drawn == rows ? LineLook::Solid : LineLook::Dotted;
}
} // namespace

// Each test gets a freshly opened window from init and has it shut down by cleanup, so no state
// carries from one test to the next.
class TestFrmColorOpponent : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensNeutral();
    void channelsFollowTheCones_data();
    void channelsFollowTheCones();
    void draggingUpdatesContinuously();
    void keyboardAndArrows();
    void barsSayWhatTheySet_data();
    void barsSayWhatTheySet();
    void adaptingHalvesAndDotsTheLinks();
    void removingSilencesAndHides();
    void roughHandling();
    void reopeningStartsAfresh();

private:
    Form *form() const { return fixture.form(); }
    // The bar's control name is "vsc" plus the cone's letter, e.g. 'R' gives "vscR".
    ScrollBar *bar(QChar cone) const { return fixture.control<ScrollBar>(QStringLiteral("vsc") + cone); }
    Label *label(const QString &name) const { return fixture.control<Label>(name); }
    QString caption(const QString &name) const { return label(name)->Caption(); }
    CommandButton *button(const QString &name) const { return fixture.control<CommandButton>(name); }
    LineControl *line(const QString &name) const { return fixture.control<LineControl>(name); }
    QList<LineControl *> links(QChar cone) const;
    // Clicks the underlying push button with the mouse, so the window's click handler runs as it
    // would for a user.
    void click(const QString &name) const { QTest::mouseClick(button(name)->button(), Qt::LeftButton); }
    // Each call grabs a new image of the form, so checks after any change must call it again
    // rather than reuse an earlier image.
    QImage shown() const { return testsupport::shownImage(form()); }

    // A channel on screen: the circle's fill, its name and the name's colour.
    void verifyChannel(const QString &circle, const QString &nameLabel, const QColor &fill, const QString &name);
    // A cone's patch on screen.
    QColor patchShown(QChar cone) const;

    testsupport::WindowFixture fixture;
};

void TestFrmColorOpponent::init()
{
    fixture.start();
    // Opened through its menu item, as a user would open it.
    fixture.open(QStringLiteral("mnuOpponentitem"), QStringLiteral("frmColorOpponent"));
}

void TestFrmColorOpponent::cleanup()
{
    fixture.finish();
}

QList<LineControl *> TestFrmColorOpponent::links(QChar cone) const
{
    // The blue cone has a single link; the green and red cones each have two, control-array
    // elements (0) and (1), e.g. "linG(0)" and "linG(1)".
    if (cone == 'B')
        return {line("linB")};
    return {line(QStringLiteral("lin%1(0)").arg(cone)), line(QStringLiteral("lin%1(1)").arg(cone))};
}

void TestFrmColorOpponent::verifyChannel(const QString &circle, const QString &nameLabel, const QColor &fill,
                                         const QString &name)
{
    // Both the model's fill colour and the colour actually painted are checked, so a fill set but
    // not repainted fails.
    auto *shape = fixture.control<Shape>(circle);
    QCOMPARE(shape->FillColor(), fromQColor(fill));
    // One image serves both the circle and the name, so they are read from the same frame.
    const QImage image = shown();
    // Near the top of the circle, above its caption.
    QCOMPARE(image.pixelColor(shape->mapTo(form(), QPoint(shape->width() / 2, 5))), fill);

    Label *lbl = label(nameLabel);
    QCOMPARE(lbl->Caption(), name);
    QCOMPARE(lbl->ForeColor(), fromQColor(nameColour(name)));
    // The name is written in that colour on the black window.
    const QRect area(lbl->mapTo(form(), QPoint(0, 0)), lbl->size());
    bool written = false;
    // Succeeds as soon as any single pixel in the label's rectangle has exactly the name's colour;
    // antialiased edges don't matter as long as one stroke pixel is pure.
    for (int y = area.top(); y <= area.bottom() && !written; ++y)
        for (int x = area.left(); x <= area.right() && !written; ++x)
            written = image.pixelColor(x, y) == nameColour(name);
    QVERIFY2(written, qPrintable(nameLabel));
}

QColor TestFrmColorOpponent::patchShown(QChar cone) const
{
    auto *patch = fixture.control<Shape>(QStringLiteral("rect") + cone);
    // The patch's centre pixel as painted on the form.
    return shown().pixelColor(patch->mapTo(form(), patch->rect().center()));
}

void TestFrmColorOpponent::opensNeutral()
{
    QCOMPARE(form()->Caption(), QStringLiteral("Color Opponent and Trichromatic Theory"));
    QVERIFY(!form()->isMdiChild());
    QVERIFY(form()->isWindow());
    QVERIFY(!form()->windowIcon().isNull());
    // At 15 twips per pixel: 5505 / 15 = 367 and 7005 / 15 = 467.
    QCOMPARE(form()->size(), QSize(367, 467)); // 5505 x 7005 twips
    QCOMPARE(testsupport::pixel(form(), {3, 3}), Black);
    for (QChar cone : {'B', 'G', 'R'}) {
        QCOMPARE(bar(cone)->Value(), 0);
        // Min above Max makes the bar inverted: 255 sits at the top and 0 at the bottom.
        QCOMPARE(bar(cone)->Min(), 255);
        QCOMPARE(bar(cone)->Max(), 0);
        QCOMPARE(bar(cone)->LargeChange(), 10);
        QCOMPARE(patchShown(cone), Black);
        // The adapt button's Tag is the cone's gain; roughHandling multiplies the bar's value by
        // it, and adapting sets it to "0.5".
        QCOMPARE(button(QStringLiteral("cmd") + cone)->Tag(), QStringLiteral("1"));
        QCOMPARE(button(QStringLiteral("cmd") + cone)->Caption(), QStringLiteral("Adapt ") + cone);
        QCOMPARE(button(QStringLiteral("cmdRemove") + cone)->Caption(), QStringLiteral("Remove ") + cone);
        for (LineControl *link : links(cone))
            QCOMPARE(lineLook(shown(), link), LineLook::Solid);
    }
    // The thumbs start at the bottom: a silent cone.
    QCOMPARE(bar('B')->bar()->value(), bar('B')->bar()->maximum());
    for (const char *name :
         {"lblBAct", "lblGact", "lblRact", "lblBin", "lblYin", "lblRin", "lblGin", "lblBYout", "lblRGout"})
        QCOMPARE(caption(name), QStringLiteral("0"));
    QCOMPARE(caption("Label2"), QStringLiteral("+B -Y"));
    QCOMPARE(caption("Label3"), QStringLiteral("+R -G"));
    QCOMPARE(caption("Label1(1)"), QStringLiteral("Output"));
    QCOMPARE(caption("Label5(1)"), QStringLiteral("Y"));
    // A zero output paints the circle mid-grey 128 and names it Neutral.
    verifyChannel("cirBY", "lblBYcolor", QColor(128, 128, 128), "Neutral");
    verifyChannel("cirRG", "lblRGcolor", QColor(128, 128, 128), "Neutral");
    // The summing bars under the inputs.
    for (int x : {600, 1080, 1560, 1920, 2400, 2880})
        QCOMPARE(shown().pixelColor(twipsToPixels(x), twipsToPixels(5880)), QColor(Qt::white));
}

void TestFrmColorOpponent::channelsFollowTheCones_data()
{
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("adapted");     // cones whose adapt button is clicked
    // Inputs are gain times activity, with Y in = -(R + G) / 2 and G in = -G; BY out = B in + Y in
    // and RG out = R in + G in. For "green wins": Y in = -(50 + 200) / 2 = -125, BY out = 100 -
    // 125 = -25, RG out = 50 - 200 = -150.
    QTest::addColumn<QStringList>("numbers"); // B in, Y in, R in, G in, BY out, RG out
    QTest::addColumn<QColor>("byFill");
    QTest::addColumn<QString>("byName");
    QTest::addColumn<QColor>("rgFill");
    QTest::addColumn<QString>("rgName");

    // A circle's fill is 128 plus half the output's size, in the colour of the output's sign: RG
    // out 100 gives 128 + 50 = 178 red, BY out -50 gives 153 yellow. Halves round to even, as
    // 128.5 to 128, 140.5 to 140 and 133.5 to 134, and a full 255 shows as 255.
    const QColor grey(128, 128, 128);
    QTest::newRow("blue alone") << 255 << 0 << 0 << "" << QStringList{"255", "0", "0", "0", "255", "0"}
                                << QColor(0, 0, 255) << "Blue" << grey << "Neutral";
    QTest::newRow("red and green make yellow")
        << 0 << 255 << 255 << "" << QStringList{"0", "-255", "255", "-255", "-255", "0"} << QColor(255, 255, 0)
        << "Yellow" << grey << "Neutral";
    QTest::newRow("red 100") << 0 << 0 << 100 << "" << QStringList{"0", "-50", "100", "0", "-50", "100"}
                             << QColor(153, 153, 0) << "Yellow" << QColor(178, 0, 0) << "Red";
    QTest::newRow("red 1: 128.5 rounds to 128") << 0 << 0 << 1 << "" << QStringList{"0", "-0.5", "1", "0", "-0.5", "1"}
                                                << QColor(128, 128, 0) << "Yellow" << QColor(128, 0, 0) << "Red";
    QTest::newRow("green wins") << 100 << 200 << 50 << "" << QStringList{"100", "-125", "50", "-200", "-25", "-150"}
                                << QColor(140, 140, 0) << "Yellow" << QColor(0, 203, 0) << "Green";
    QTest::newRow("balanced") << 100 << 100 << 100 << "" << QStringList{"100", "-100", "100", "-100", "0", "0"} << grey
                              << "Neutral" << grey << "Neutral";
    QTest::newRow("all full") << 255 << 255 << 255 << "" << QStringList{"255", "-255", "255", "-255", "0", "0"} << grey
                              << "Neutral" << grey << "Neutral";
    // Adapting halves red's 200 to an input of 100, so this row expects exactly the numbers and
    // colours of "red 100".
    QTest::newRow("red 200 adapted") << 0 << 0 << 200 << "R" << QStringList{"0", "-50", "100", "0", "-50", "100"}
                                     << QColor(153, 153, 0) << "Yellow" << QColor(178, 0, 0) << "Red";
    QTest::newRow("green adapted: quarters")
        << 0 << 255 << 0 << "G" << QStringList{"0", "-63.75", "0", "-127.5", "-63.75", "-127.5"} << QColor(160, 160, 0)
        << "Yellow" << QColor(0, 192, 0) << "Green";
    QTest::newRow("blue adapted against full red")
        << 255 << 0 << 255 << "B" << QStringList{"127.5", "-127.5", "255", "0", "0", "255"} << grey << "Neutral"
        << QColor(255, 0, 0) << "Red";
    // With every gain 0.5, blue's 255 gives 127.5, and 128 + 63.75 = 191.75 rounds to 192.
    QTest::newRow("all adapted") << 255 << 0 << 0 << "BGR" << QStringList{"127.5", "0", "0", "0", "127.5", "0"}
                                 << QColor(0, 0, 192) << "Blue" << grey << "Neutral";
}

void TestFrmColorOpponent::channelsFollowTheCones()
{
    QFETCH(int, b);
    QFETCH(int, g);
    QFETCH(int, r);
    QFETCH(QString, adapted);
    QFETCH(QStringList, numbers);
    QFETCH(QColor, byFill);
    QFETCH(QString, byName);
    QFETCH(QColor, rgFill);
    QFETCH(QString, rgName);
    // Adapting comes first so the gains are in place when the bars are set.
    for (QChar cone : adapted)
        click(QStringLiteral("cmd") + cone);
    // Values are set directly here; the mouse and keyboard paths are covered by the tests below.
    bar('B')->setValue(b);
    bar('G')->setValue(g);
    bar('R')->setValue(r);
    const QStringList names = {"lblBin", "lblYin", "lblRin", "lblGin", "lblBYout", "lblRGout"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(caption(names[i]), numbers[i]);
    verifyChannel("cirBY", "lblBYcolor", byFill, byName);
    verifyChannel("cirRG", "lblRGcolor", rgFill, rgName);
    // The patches and value labels show the activity, not the adapted output.
    QCOMPARE(patchShown('B'), QColor(0, 0, b));
    QCOMPARE(patchShown('G'), QColor(0, g, 0));
    QCOMPARE(patchShown('R'), QColor(r, 0, 0));
    QCOMPARE(caption("lblBAct"), QString::number(b));
    QCOMPARE(caption("lblGact"), QString::number(g));
    QCOMPARE(caption("lblRact"), QString::number(r));
}

void TestFrmColorOpponent::draggingUpdatesContinuously()
{
    ScrollBar *blue = bar('B');
    QList<int> seen;
    // Connected after the window's own handler: it sees each step's result
    // before the thumb is released.
    connect(blue, &ScrollBar::Scroll, this, [&] {
        seen << blue->Value();
        QCOMPARE(caption("lblBin"), QString::number(blue->Value()));
        QCOMPARE(caption("lblBAct"), QString::number(blue->Value()));
    });
    // Unlike the wavelength bar of the light window, this bar's results are checked while the
    // thumb moves, not only after release.
    testsupport::dragThumb(blue, {100, 200, 255});
    // The handler saw the intermediate positions, proving work happened during the drag.
    QVERIFY(seen.contains(100));
    QVERIFY(seen.contains(200));
    QCOMPARE(blue->Value(), 255);
    // The thumb went up to full activity.
    QCOMPARE(blue->bar()->value(), blue->bar()->minimum());
    // At 255 the patch is full blue and BY out 255 makes the channel pure blue.
    QCOMPARE(patchShown('B'), QColor(0, 0, 255));
    verifyChannel("cirBY", "lblBYcolor", QColor(0, 0, 255), "Blue");
}

void TestFrmColorOpponent::keyboardAndArrows()
{
    // Up raises the activity: the thumb moves toward the top.
    QScrollBar *red = bar('R')->bar();
    // Key clicks go to the focused widget, so the bar's scroll bar takes focus first.
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Up);
    QTest::keyClick(red, Qt::Key_Up);
    // On the inverted bar two Up presses raise the value from 0 to 2; with only red active, RG out
    // equals it.
    QCOMPARE(bar('R')->Value(), 2);
    QCOMPARE(caption("lblRGout"), QStringLiteral("2"));
    QTest::keyClick(red, Qt::Key_PageUp);
    // PageUp adds LargeChange 10: 2 + 10 = 12.
    QCOMPARE(bar('R')->Value(), 12);
    QTest::keyClick(red, Qt::Key_Home);
    // Home moves to the top of the inverted bar, full activity 255.
    QCOMPARE(bar('R')->Value(), 255);
    verifyChannel("cirRG", "lblRGcolor", QColor(255, 0, 0), "Red");
    QTest::keyClick(red, Qt::Key_Down);
    QCOMPARE(bar('R')->Value(), 254);
    QCOMPARE(patchShown('R'), QColor(254, 0, 0));

    // End returns to 0 at the bottom, so the red-green channel goes back to Neutral.
    QTest::keyClick(red, Qt::Key_End);
    QCOMPARE(bar('R')->Value(), 0);
    verifyChannel("cirRG", "lblRGcolor", QColor(128, 128, 128), "Neutral");

    // On the inverted bar the upper arrow adds one and a trough click above the thumb adds ten: 0
    // → 1 → 11.
    testsupport::clickArrow(bar('G'), false); // the upper arrow
    QCOMPARE(bar('G')->Value(), 1);
    testsupport::clickTrough(bar('G'), false); // above the thumb
    QCOMPARE(bar('G')->Value(), 11);
    QCOMPARE(caption("lblGin"), QStringLiteral("-11"));
    // Y in = -(0 + 11) / 2 = -5.5.
    QCOMPARE(caption("lblYin"), QStringLiteral("-5.5"));
    verifyChannel("cirRG", "lblRGcolor", QColor(0, 134, 0), "Green"); // 128 + 5.5 = 133.5 -> 134

    // The keyboard reaches the buttons too.
    QPushButton *adapt = button("cmdG")->button();
    adapt->setFocus();
    // Space activates the focused push button, as a click does.
    QTest::keyClick(adapt, Qt::Key_Space);
    QCOMPARE(button("cmdG")->Caption(), QStringLiteral("Restore G"));
    // Adapting halves the green input from -11 to -5.5.
    QCOMPARE(caption("lblGin"), QStringLiteral("-5.5"));
}

// Each bar says the activity it gives its cone, the number beside the
// cone's letter, while its thumb is dragged and after a key; an adapted
// cone's activity is still the bar's, though the channels take half of it.
void TestFrmColorOpponent::barsSayWhatTheySet_data()
{
    // Each row moves one cone's bar through barvalues and checks what the bar says against the
    // text.
    QTest::addColumn<QChar>("cone");
    QTest::addColumn<bool>("adapted");
    QTest::addColumn<barvalues::Move>("move");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownIn"); // the caption of the same number
    // Every cone opens silent, its thumb at the bottom (255 at the top).
    QTest::newRow("B dragged") << QChar('B') << false << barvalues::drag(200) << "B cone activity: 200"
                               << "lblBAct";
    // From 0, one Up step gives activity 1.
    QTest::newRow("B one step up") << QChar('B') << false << barvalues::press(Qt::Key_Up) << "B cone activity: 1"
                                   << "lblBAct";
    QTest::newRow("G dragged") << QChar('G') << false << barvalues::drag(150) << "G cone activity: 150"
                               << "lblGact";
    QTest::newRow("G at the top") << QChar('G') << false << barvalues::press(Qt::Key_Home) << "G cone activity: 255"
                                  << "lblGact";
    QTest::newRow("R dragged") << QChar('R') << false << barvalues::drag(100) << "R cone activity: 100"
                               << "lblRact";
    // From 0, one PageUp adds LargeChange 10.
    QTest::newRow("R a page up") << QChar('R') << false << barvalues::press(Qt::Key_PageUp) << "R cone activity: 10"
                                 << "lblRact";
    // Adapted, the bar still says the full 200; only the channel input is halved.
    QTest::newRow("B adapted, dragged") << QChar('B') << true << barvalues::drag(200) << "B cone activity: 200"
                                        << "lblBAct";
}

void TestFrmColorOpponent::barsSayWhatTheySet()
{
    QFETCH(QChar, cone);
    QFETCH(bool, adapted);
    QFETCH(barvalues::Move, move);
    QFETCH(QString, text);
    QFETCH(QString, shownIn);
    // Adapting before the move means the move runs with gain 0.5.
    if (adapted)
        click(QStringLiteral("cmd") + cone);
    // The number after ": ", e.g. 200 from "B cone activity: 200".
    const int activity = text.section(QStringLiteral(": "), 1).toInt();
    barvalues::moveAsUser(bar(cone), move, [&] {
        barvalues::verifySays(bar(cone), text);
        // The number beside the letter follows the thumb.
        QCOMPARE(caption(shownIn), QString::number(activity));
    });
    // Only the adapted row, which is for B, reaches here: the blue input is half the activity, 200
    // / 2.0 = 100.
    if (adapted)
        QCOMPARE(caption("lblBin"), CStr(activity / 2.0));
}

void TestFrmColorOpponent::adaptingHalvesAndDotsTheLinks()
{
    testsupport::dragThumb(bar('R'), {200});
    QCOMPARE(caption("lblRin"), QStringLiteral("200"));
    // Adapting sets the gain Tag to "0.5" and turns the caption to "Restore R".
    click("cmdR");
    QCOMPARE(button("cmdR")->Tag(), QStringLiteral("0.5"));
    QCOMPARE(button("cmdR")->Caption(), QStringLiteral("Restore R"));
    // The input halves to 100, the activity label keeps 200, and Y in = -(100 + 0) / 2 = -50.
    QCOMPARE(caption("lblRin"), QStringLiteral("100"));
    QCOMPARE(caption("lblRact"), QStringLiteral("200"));
    QCOMPARE(caption("lblYin"), QStringLiteral("-50"));
    // RG out 100 gives 128 + 50 = 178.
    verifyChannel("cirRG", "lblRGcolor", QColor(178, 0, 0), "Red");
    for (LineControl *link : links('R')) {
        // BorderStyle 3 is the dotted style that lineLook reads as Dotted; 1 is solid.
        QCOMPARE(link->BorderStyle(), 3);
        QCOMPARE(lineLook(shown(), link), LineLook::Dotted);
    }
    // The other cones' links stay solid.
    QCOMPARE(lineLook(shown(), line("linB")), LineLook::Solid);
    QCOMPARE(lineLook(shown(), line("linG(1)")), LineLook::Solid);

    // A second click undoes the adapting: gain back to "1", caption back to "Adapt R".
    click("cmdR");
    QCOMPARE(button("cmdR")->Tag(), QStringLiteral("1"));
    QCOMPARE(button("cmdR")->Caption(), QStringLiteral("Adapt R"));
    QCOMPARE(caption("lblRin"), QStringLiteral("200"));
    // With the full 200 restored, RG out 200 gives 128 + 100 = 228.
    verifyChannel("cirRG", "lblRGcolor", QColor(228, 0, 0), "Red");
    for (LineControl *link : links('R')) {
        QCOMPARE(link->BorderStyle(), 1);
        QCOMPARE(lineLook(shown(), link), LineLook::Solid);
    }
}

void TestFrmColorOpponent::removingSilencesAndHides()
{
    testsupport::dragThumb(bar('G'), {150});
    bar('R')->setValue(100);
    // RG out = 100 - 150 = -50, giving 128 + 25 = 153 green.
    verifyChannel("cirRG", "lblRGcolor", QColor(0, 153, 0), "Green");
    QCOMPARE(patchShown('G'), QColor(0, 150, 0));

    // Removing sets the bar to 0 and turns the caption to "Replace G".
    click("cmdRemoveG");
    QCOMPARE(button("cmdRemoveG")->Caption(), QStringLiteral("Replace G"));
    QCOMPARE(bar('G')->Value(), 0);
    QCOMPARE(caption("lblGact"), QStringLiteral("0"));
    QCOMPARE(caption("lblGin"), QStringLiteral("0"));
    QCOMPARE(caption("lblYin"), QStringLiteral("-50"));
    // With green silent only red feeds both channels: RG out 100 gives 178 red, BY out -50 gives
    // 153 yellow.
    verifyChannel("cirRG", "lblRGcolor", QColor(178, 0, 0), "Red");
    verifyChannel("cirBY", "lblBYcolor", QColor(153, 153, 0), "Yellow");
    // Its bar, letter, value and links are gone from the screen; its patch
    // stays, black.
    QVERIFY(!bar('G')->Visible());
    QVERIFY(!label("lblG")->Visible());
    QVERIFY(!label("lblGact")->Visible());
    const QImage image = shown();
    QCOMPARE(image.pixelColor(bar('G')->geometry().center()), Black);
    for (LineControl *link : links('G')) {
        QVERIFY(!link->Visible());
        QCOMPARE(lineLook(image, link), LineLook::Hidden);
    }
    // The patch stays shown and, with activity 0, black.
    QCOMPARE(patchShown('G'), Black);
    QVERIFY(fixture.control<Shape>("rectG")->isVisible());
    // The other cones are untouched.
    QVERIFY(bar('R')->isVisible());
    QCOMPARE(lineLook(image, line("linR(1)")), LineLook::Solid);

    // A removed cone can still be adapted; only its hidden links change.
    click("cmdG");
    QCOMPARE(button("cmdG")->Caption(), QStringLiteral("Restore G"));
    // Adapting switches the hidden links to dotted, yet they stay off screen.
    QCOMPARE(line("linG(0)")->BorderStyle(), 3);
    QCOMPARE(lineLook(shown(), line("linG(0)")), LineLook::Hidden);

    // Replacing restores the controls with the bar still at 0 and its thumb at the bottom; the
    // links now show dotted because green is still adapted from the click above.
    click("cmdRemoveG");
    QCOMPARE(button("cmdRemoveG")->Caption(), QStringLiteral("Remove G"));
    QVERIFY(bar('G')->isVisible());
    QVERIFY(label("lblG")->isVisible());
    QVERIFY(label("lblGact")->isVisible());
    QCOMPARE(bar('G')->Value(), 0);
    QCOMPARE(bar('G')->bar()->value(), bar('G')->bar()->maximum());
    for (LineControl *link : links('G'))
        QCOMPARE(lineLook(shown(), link), LineLook::Dotted);
    verifyChannel("cirRG", "lblRGcolor", QColor(178, 0, 0), "Red");

    // Removing a silent cone hides it all the same.
    click("cmdRemoveB");
    QVERIFY(!bar('B')->Visible());
    QCOMPARE(lineLook(shown(), line("linB")), LineLook::Hidden);
    // Blue was already at 0, so its input stays 0.
    QCOMPARE(caption("lblBin"), QStringLiteral("0"));
    // Blue was never adapted, so its link returns solid.
    click("cmdRemoveB");
    QVERIFY(bar('B')->isVisible());
    QCOMPARE(lineLook(shown(), line("linB")), LineLook::Solid);
}

void TestFrmColorOpponent::roughHandling()
{
    // Records any message box shown during the test; the last check requires that none appeared.
    testsupport::MessageRecorder boxes;
    // Indexes round % 6 and round * 5 % 6 pick the two clicks: round 1 clicks cmdRemoveG and
    // cmdRemoveB, while rounds 0, 3, 6 and 9 click the same button twice, toggling it back.
    const QStringList buttons = {"cmdB", "cmdRemoveG", "cmdR", "cmdRemoveR", "cmdG", "cmdRemoveB"};
    // Every bar at both ends with the buttons in many states, quick clicks
    // in between.
    for (int round = 0; round < 12; ++round) {
        click(buttons[round % buttons.size()]);
        click(buttons[(round * 5) % buttons.size()]);
        for (QChar cone : {'B', 'G', 'R'}) {
            // Removed cones' bars are hidden and not driven.
            if (!bar(cone)->isVisible())
                continue;
            // On the inverted bar SliderToMinimum gives 255 and SliderToMaximum 0; the last move
            // leaves each visible bar at 255 for the output check.
            bar(cone)->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
            QCOMPARE(bar(cone)->Value(), 255);
            bar(cone)->bar()->triggerAction(QAbstractSlider::SliderToMaximum);
            QCOMPARE(bar(cone)->Value(), 0);
            bar(cone)->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
        }
        // The output always agrees with what the controls say.
        const auto output = [&](QChar cone) {
            // The Tag is "1" or "0.5", so output is value or half of it; a removed cone's value is
            // 0.
            const double gain = button(QStringLiteral("cmd") + cone)->Tag().toDouble();
            return gain * bar(cone)->Value();
        };
        // BY out = B - (R + G) / 2; for example all at 255 with only red adapted: 255 - (127.5 +
        // 255) × 0.5 = 63.75.
        QCOMPARE(caption("lblBYout"), CStr(output('B') - (output('R') + output('G')) * 0.5));
        QCOMPARE(caption("lblRGout"), CStr(output('R') - output('G')));
    }
    QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join('\n')));
}

void TestFrmColorOpponent::reopeningStartsAfresh()
{
    bar('B')->setValue(200);
    click("cmdR");
    click("cmdRemoveG");
    form()->close(); // the close box
    // Lets the close run through the event loop before checking that the form unloaded.
    testsupport::settle();
    QVERIFY(!form()->isLoaded());
    // Reopening through the menu must load a new window with every setting back at its default.
    testsupport::choose(fixture.main(), QStringLiteral("mnuOpponentitem"));
    QVERIFY(testsupport::insideShown(form()));
    // Every cone returns to value 0, visible, unadapted and with solid links, whatever was left
    // changed before closing.
    for (QChar cone : {'B', 'G', 'R'}) {
        QCOMPARE(bar(cone)->Value(), 0);
        QVERIFY(bar(cone)->isVisible());
        QCOMPARE(button(QStringLiteral("cmd") + cone)->Tag(), QStringLiteral("1"));
        QCOMPARE(button(QStringLiteral("cmd") + cone)->Caption(), QStringLiteral("Adapt ") + cone);
        QCOMPARE(button(QStringLiteral("cmdRemove") + cone)->Caption(), QStringLiteral("Remove ") + cone);
        QCOMPARE(patchShown(cone), Black);
        for (LineControl *link : links(cone))
            QCOMPARE(lineLook(shown(), link), LineLook::Solid);
    }
    QCOMPARE(caption("lblBin"), QStringLiteral("0"));
    verifyChannel("cirBY", "lblBYcolor", QColor(128, 128, 128), "Neutral");
    verifyChannel("cirRG", "lblRGcolor", QColor(128, 128, 128), "Neutral");
}

QTEST_MAIN(TestFrmColorOpponent)
#include "tst_frmcoloropponent.moc"
