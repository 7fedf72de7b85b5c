// The controls' style draws scroll bars from pictures of their looks: every
// look must give the very pixels the application's style draws directly,
// the first time (drawn strip by strip) and every time after (copied), at
// pixel ratios 1 and 2, over any background. And a bar of a window, as the
// user sees it, is the bar the plain style draws.

#include "support/testsupport.h"

#include "forms/controlstyle.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

using namespace forms;

namespace {

// A bar's option as QScrollBar fills it.
QStyleOptionSlider barOption(Qt::Orientation orientation, QSize size, int value, QStyle::State extra,
                             QStyle::SubControls active)
{
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Active | extra;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.orientation = orientation;
    option.minimum = 0;
    option.maximum = 1000;
    option.sliderPosition = value;
    option.sliderValue = value;
    option.singleStep = 2;
    option.pageStep = 100;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = active;
    return option;
}

// What a style draws for the option at (3, 5) of a green background, as a
// widget's painter draws: with its default smoothing on, and clipped to
// the widget (the style draws a pixel or two beyond a bar's edge).
QImage drawn(const QStyle *style, const QStyleOptionSlider &option, int ratio)
{
    QImage image((option.rect.size() + QSize(8, 10)) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(qRgb(20, 200, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(3, 5);
    p.setClipRect(option.rect);
    style->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, nullptr);
    return image;
}

// The application's own style drawing everything itself, nothing copied;
// the sizes of a scroll bar's parts are the program's (a control's bar
// fills its rectangle, with arrow buttons as thick as it is).
class PlainStyle : public QProxyStyle
{
public:
    explicit PlainStyle(QStyle *base)
        : QProxyStyle(base)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return QApplication::style()->pixelMetric(metric, option, widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

class TestControlStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollBarsLookAsTheStyleDrawsThem_data();
    void scrollBarsLookAsTheStyleDrawsThem();
    void windowsBarsAsShown();

private:
    std::unique_ptr<QStyle> plain;
};

void TestControlStyle::initTestCase()
{
    // The style the application would draw with on its own.
    installControlStyle();
    plain = std::make_unique<PlainStyle>(QStyleFactory::create(QApplication::style()->name()));
    QVERIFY(plain);
}

void TestControlStyle::scrollBarsLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("active");
    const auto rows = [](const char *what, Qt::Orientation orientation, QSize size) {
        for (int value : {0, 1, 333, 500, 998, 1000}) {
            QTest::addRow("%s at %d", what, value) << int(orientation) << size << value << 0 << 0;
        }
        QTest::addRow("%s, thumb under the mouse", what)
            << int(orientation) << size << 400 << int(QStyle::State_MouseOver) << int(QStyle::SC_ScrollBarSlider);
        QTest::addRow("%s, thumb dragged", what)
            << int(orientation) << size << 400 << int(QStyle::State_Sunken) << int(QStyle::SC_ScrollBarSlider);
        QTest::addRow("%s, arrow pressed", what)
            << int(orientation) << size << 400 << int(QStyle::State_Sunken) << int(QStyle::SC_ScrollBarAddLine);
        QTest::addRow("%s, with the keyboard", what)
            << int(orientation) << size << 600 << int(QStyle::State_HasFocus) << 0;
    };
    rows("Fourier harmonic's bar", Qt::Vertical, QSize(9, 127));
    rows("tall bar", Qt::Vertical, QSize(17, 301));
    rows("wide bar", Qt::Horizontal, QSize(255, 17));
}

void TestControlStyle::scrollBarsLookAsTheStyleDrawsThem()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(int, state);
    QFETCH(int, active);
    const QStyleOptionSlider option =
        barOption(Qt::Orientation(orientation), size, value, QStyle::State(state), QStyle::SubControls(active));
    for (int ratio : {1, 2}) {
        const QImage expected = drawn(plain.get(), option, ratio);
        // Drawn, then copied from the picture of its look.
        QCOMPARE(drawn(QApplication::style(), option, ratio), expected);
        QCOMPARE(drawn(QApplication::style(), option, ratio), expected);
    }
    // A disabled bar is a look of its own.
    QStyleOptionSlider disabled = option;
    disabled.state &= ~QStyle::State_Enabled;
    QCOMPARE(drawn(QApplication::style(), disabled, 1), drawn(plain.get(), disabled, 1));
}

void TestControlStyle::windowsBarsAsShown()
{
    // The Fourier window's bars, moved by the mouse and the keyboard: each
    // is on screen as the plain style draws it.
    testsupport::WindowFixture fixture;
    fixture.start();
    fixture.open(QStringLiteral("mnuFourieritem"), QStringLiteral("frmFourier"));
    auto *second = fixture.control<ScrollBar>(QStringLiteral("vscHarmonic(1)"));
    testsupport::dragThumb(second, {100, 400, 700});
    auto *first = fixture.control<ScrollBar>(QStringLiteral("vscHarmonic(0)"));
    first->bar()->setFocus();
    QTest::keyClick(first->bar(), Qt::Key_PageDown);
    const QImage shown = testsupport::shownImage(fixture.form());
    for (ScrollBar *bar : {first, second}) {
        QScrollBar *inner = bar->bar();
        inner->setStyle(plain.get());
        const QImage own = inner->grab().toImage();
        inner->setStyle(QApplication::style());
        const QRect at(inner->mapTo(fixture.form(), QPoint(0, 0)) * own.devicePixelRatio(), own.size());
        QCOMPARE(shown.copy(at), own.convertToFormat(shown.format()));
    }
    fixture.finish();
}

QTEST_MAIN(TestControlStyle)
#include "tst_controlstyle.moc"
