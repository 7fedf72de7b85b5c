// At twice the pixel density (a 4K screen, or a projector's picture
// enlarged with QT_SCALE_FACTOR=2) the windows draw their curves at the
// screen's own resolution: a curve's edges step by one device pixel, not
// in blocks of 2 x 2 identical pixels as a picture drawn at the logical
// resolution and then enlarged would.

#include "support/testsupport.h"

using namespace forms;

namespace {
// Before the application starts, so that every window has pixel ratio 2.
[[maybe_unused]] const bool doubled = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();
} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.finish(); }
    void curvesAtFullResolution_data();
    void curvesAtFullResolution();

private:
    testsupport::WindowFixture fixture;
};

void TestHighDpi::curvesAtFullResolution_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("normal curves") << "mnuSTDBasicItem"
                                   << "frmSTDBasic"
                                   << "picPlotArea";
    QTest::newRow("light wave") << "mnuLightItem"
                                << "frmBasicLight"
                                << "picLight";
    QTest::newRow("channel curves") << "mnuChannelsItem"
                                    << "frmSFChannels"
                                    << "picChannels";
    QTest::newRow("cone curve") << "mnuMonoChromatItem"
                                << "frmMonoChromat"
                                << "picStandard";
}

void TestHighDpi::curvesAtFullResolution()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, box);
    testsupport::MessageRecorder boxes;
    fixture.open(item, window);
    auto *picture = fixture.control<PictureBox>(box);
    QVERIFY(picture);
    const QImage shown = testsupport::shownImage(fixture.form());
    QCOMPARE(shown.devicePixelRatio(), 2.0);

    // The box's inside, within its border, as it is on screen.
    const QRect inner = picture->geometry().adjusted(4, 4, -4, -4);
    const QImage drawn = shown.copy(QRect(inner.topLeft() * 2, inner.size() * 2));
    // Drawn afresh, not merely enlarged.
    const testsupport::InkBlocks blocks = testsupport::inkBlocks(drawn);
    QVERIFY2(blocks.inked > 100, qPrintable(QString::number(blocks.inked)));
    QVERIFY2(blocks.mixed * 5 > blocks.inked,
             qPrintable(QStringLiteral("%1 of %2 blocks mixed").arg(blocks.mixed).arg(blocks.inked)));
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
