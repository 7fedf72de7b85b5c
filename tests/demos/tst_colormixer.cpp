// The colour mixer as a student uses it: seven patches that follow three
// scroll bars, on screen, while dragging as well as on release.

#include "demos/barvalues.h"
#include "support/testsupport.h"

#include <algorithm>

using namespace forms;

namespace {
// A point (twips) inside the part of each patch that shows on screen.
const QMap<QString, QPoint> visiblePoint = {
    {"shpRed", {1800, 1000}},   {"shpGreen", {5000, 1000}}, {"shpBlue", {3500, 3400}}, {"shpRandG", {3500, 900}},
    {"shpRandB", {2700, 2200}}, {"shpGandB", {4300, 2200}}, {"shpRGB", {3500, 2200}},
};
} // namespace

class TestColorMixer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithDesignValues();
    void patchesFollowTheBars_data();
    void patchesFollowTheBars();
    void draggingRecoloursContinuously();
    void arrowAndTroughClicks();
    void barsSayWhatTheySet_data();
    void barsSayWhatTheySet();
    void reopeningRestoresDesignValues();

private:
    Form *mixer() const { return fixture.form(); }
    ScrollBar *scrollBar(const QString &name) const { return fixture.control<ScrollBar>(name); }
    Shape *shape(const QString &name) const { return fixture.control<Shape>(name); }
    QColor shown(const QString &patch) const;

    testsupport::WindowFixture fixture;
};

void TestColorMixer::init()
{
    fixture.start();
    fixture.open("mnuColorMixerItem", "frmColorMixer");
}

void TestColorMixer::cleanup()
{
    fixture.finish();
}

QColor TestColorMixer::shown(const QString &patch) const
{
    const QPoint twips = visiblePoint.value(patch);
    return testsupport::pixel(mixer(), QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y())));
}

void TestColorMixer::opensWithDesignValues()
{
    QCOMPARE(mixer()->windowTitle(), QStringLiteral("Color Mixer"));
    QCOMPARE(mixer()->size(), QSize(446, 335)); // 6690 x 5025 twips
    QVERIFY(mixer()->subWindow());
    for (const char *name : {"scrRed", "scrGreen", "scrBlue"}) {
        auto *bar = scrollBar(name);
        QCOMPARE(bar->Value(), 255);
        QCOMPARE(bar->SmallChange(), 1);
        QCOMPARE(bar->LargeChange(), 25);
    }
    QCOMPARE(scrollBar("scrRed")->Min(), 255);
    QCOMPARE(scrollBar("scrBlue")->Max(), 255);
    QCOMPARE(scrollBar("scrGreen")->property("Left").toDouble(), 5760.0);
    const QMap<QString, QColor> expected = {
        {"shpRed", Qt::red},       {"shpGreen", Qt::green}, {"shpBlue", Qt::blue}, {"shpRandG", Qt::yellow},
        {"shpRandB", Qt::magenta}, {"shpGandB", Qt::cyan},  {"shpRGB", Qt::white},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(toQColor(shape(it.key())->BackColor()), it.value());
        QCOMPARE(shown(it.key()), it.value()); // and that is what shows: stacking is right
    }
    QCOMPARE(testsupport::pixel(mixer(), {5, 5}), QColor(Qt::black));
}

void TestColorMixer::patchesFollowTheBars_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("red off") << 0 << 255 << 255;
    QTest::newRow("all off") << 0 << 0 << 0;
    QTest::newRow("mixed") << 200 << 17 << 96;
    QTest::newRow("blue off") << 255 << 255 << 0;
}

void TestColorMixer::patchesFollowTheBars()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    scrollBar("scrRed")->setValue(r);
    scrollBar("scrGreen")->setValue(g);
    scrollBar("scrBlue")->setValue(b);
    const QMap<QString, OleColor> expected = {
        {"shpRed", RGB(r, 0, 0)},   {"shpGreen", RGB(0, g, 0)}, {"shpBlue", RGB(0, 0, b)}, {"shpRandG", RGB(r, g, 0)},
        {"shpRandB", RGB(r, 0, b)}, {"shpGandB", RGB(0, g, b)}, {"shpRGB", RGB(r, g, b)},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(shape(it.key())->BackColor(), it.value());
        QCOMPARE(shown(it.key()), toQColor(it.value()));
    }
}

void TestColorMixer::draggingRecoloursContinuously()
{
    auto *red = scrollBar("scrRed");
    QList<int> values;
    // Connected after the window's own handler, so it sees the result of
    // every step of the drag, each one before the thumb is released.
    connect(red, &ScrollBar::Scroll, this, [&] {
        values << red->Value();
        QCOMPARE(shape("shpRGB")->BackColor(), RGB(red->Value(), 255, 255));
        QCOMPARE(shape("shpRed")->BackColor(), RGB(red->Value(), 0, 0));
    });
    testsupport::dragThumb(red, {200, 100, 0});
    QVERIFY(values.indexOf(200) >= 0);
    QVERIFY(values.indexOf(100) > values.indexOf(200));
    QCOMPARE(values.last(), 0);
    QCOMPARE(red->Value(), 0);
    QCOMPARE(shown("shpRed"), QColor(Qt::black));
    QCOMPARE(shown("shpRandG"), QColor(Qt::green));
    QCOMPARE(shown("shpRandB"), QColor(Qt::blue));
    QCOMPARE(shown("shpRGB"), QColor(Qt::cyan));
}

void TestColorMixer::arrowAndTroughClicks()
{
    auto *green = scrollBar("scrGreen");
    testsupport::clickArrow(green, true); // the lower arrow
    QCOMPARE(green->Value(), 254);
    QCOMPARE(shape("shpRGB")->BackColor(), RGB(255, 254, 255));
    testsupport::clickTrough(green, true); // below the thumb
    QCOMPARE(green->Value(), 229);
    auto *blue = scrollBar("scrBlue");
    testsupport::clickArrow(blue, false); // the left arrow
    QCOMPARE(blue->Value(), 254);
    QCOMPARE(shape("shpGandB")->BackColor(), RGB(0, 229, 254));
}

// Each bar says the level it gives its primary, the level the primary's
// own patch shows on screen, while its thumb is dragged and after a key.
void TestColorMixer::barsSayWhatTheySet_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<barvalues::Move>("move");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("patch"); // where the primary shows alone
    // Every bar opens at 255: at the top of the red and green bars, at the
    // right of the blue one.
    QTest::newRow("red dragged") << "scrRed" << barvalues::drag(200) << "Red: 200"
                                 << "shpRed";
    QTest::newRow("red one step down") << "scrRed" << barvalues::press(Qt::Key_Down) << "Red: 254"
                                       << "shpRed";
    QTest::newRow("green dragged") << "scrGreen" << barvalues::drag(128) << "Green: 128"
                                   << "shpGreen";
    QTest::newRow("green a page down") << "scrGreen" << barvalues::press(Qt::Key_PageDown) << "Green: 230"
                                       << "shpGreen";
    QTest::newRow("blue dragged") << "scrBlue" << barvalues::drag(0) << "Blue: 0"
                                  << "shpBlue";
    QTest::newRow("blue one step left") << "scrBlue" << barvalues::press(Qt::Key_Left) << "Blue: 254"
                                        << "shpBlue";
}

void TestColorMixer::barsSayWhatTheySet()
{
    QFETCH(QString, bar);
    QFETCH(barvalues::Move, move);
    QFETCH(QString, text);
    QFETCH(QString, patch);
    ScrollBar *scroll = scrollBar(bar);
    barvalues::moveAsUser(scroll, move, [&] {
        barvalues::verifySays(scroll, text);
        // The patch shows its primary alone: the level is its brightest
        // component, and it follows the thumb.
        const QColor colour = shown(patch);
        QCOMPARE(std::max({colour.red(), colour.green(), colour.blue()}),
                 text.section(QStringLiteral(": "), 1).toInt());
    });
}

void TestColorMixer::reopeningRestoresDesignValues()
{
    scrollBar("scrBlue")->setValue(3);
    testsupport::choose(fixture.main(), "mnuColorMixerItem");
    testsupport::choose(fixture.main(), "mnuColorMixerItem");
    QVERIFY(mixer()->isShown());
    QCOMPARE(scrollBar("scrBlue")->Value(), 255);
    QCOMPARE(shape("shpBlue")->BackColor(), RGB(0, 0, 255));
}

QTEST_MAIN(TestColorMixer)
#include "tst_colormixer.moc"
