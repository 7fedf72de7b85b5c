// Pictures of a window at another resolution than the screen's: a drawing
// is drawn afresh at the picture's pixel ratio, giving the very pixels the
// drawing code gives on a screen of that density; a drawing that outgrew
// what is kept of it is enlarged instead; bitmaps are enlarged pixel for
// pixel. A window that shows only shapes and text becomes an SVG drawing of
// them. A right click where no control has a menu of its own asks the
// program's window menu. CTest runs this program at device pixel ratio 1
// and again at 2.

#include "support/testsupport.h"

#include "forms/windowpicture.h"
#include "plotting/drawsine.h"
#include "plotting/moddrawnormal.h"

#include <QContextMenuEvent>
#include <QSvgRenderer>

#include <functional>

using namespace forms;

namespace {

// Resizes the drawing's inner area (logical pixels) between strokes.
using Resize = std::function<void(QSize)>;
using Drawing = std::function<void(Surface &, const Resize &)>;

constexpr QSize Area(240, 160);

// A drawing kept at a pixel ratio of its own, as on a screen of that
// density: what the drawing code gives there.
class RatioCanvas : public Canvas
{
public:
    explicit RatioCanvas(qreal ratio)
        : m_ratio(ratio)
    {
        setBackColor(0xFFFFFF);
        setForeColor(SystemColor::ButtonText); // as a picture box's
    }
    void resize(QSize pixels)
    {
        m_pixels = pixels;
        fitCanvas();
    }
    QImage shown()
    {
        QImage image(m_pixels * m_ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(m_ratio);
        QPainter p(&image);
        paintCanvas(p, QPoint(0, 0));
        return image;
    }
    double Width() const override { return m_pixels.width() * TwipsPerPixel; }
    double Height() const override { return m_pixels.height() * TwipsPerPixel; }
    QString Tag() const override { return {}; }

protected:
    QSize canvasPixels() const override { return m_pixels; }
    qreal canvasRatio() const override { return m_ratio; }
    void canvasChanged() override {}

private:
    qreal m_ratio;
    QSize m_pixels = Area;
};

// A borderless picture box on the screen.
struct Box
{
    Box()
    {
        box.setBorderStyle(0);
        box.Move(0, 0, Area.width() * TwipsPerPixel, Area.height() * TwipsPerPixel);
        box.setBackColor(0xFFFFFF);
        box.setAutoRedraw(true);
    }
    void resize(QSize pixels) { box.Move(0, 0, pixels.width() * TwipsPerPixel, pixels.height() * TwipsPerPixel); }
    // The box rendered into a picture of the ratio given.
    QImage renderedAt(qreal ratio)
    {
        QImage image(box.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter p(&image);
        box.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    PictureBox box{nullptr};
};

QImage dots(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x * 7 + y * 13) % 5 < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return image;
}

// Each pixel of the image as a block of ratio x ratio equal pixels.
QImage enlarged(const QImage &image, int ratio)
{
    return image.scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1 x %2 against %3 x %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
        }
    }
    return {};
}

#define COMPARE_PICTURES(actual, expected)                                                                             \
    do {                                                                                                               \
        const QImage a_ = (actual).convertToFormat(QImage::Format_RGB32);                                              \
        const QImage e_ = (expected).convertToFormat(QImage::Format_RGB32);                                            \
        QVERIFY2(a_ == e_, qPrintable(firstDifference(a_, e_)));                                                       \
    } while (false)

// A window with a plot, a caption and a picture; what it shows is up to
// the test.
class PlotForm : public Form
{
public:
    PlotForm()
        : Form({.name = QStringLiteral("frmPlot"),
                .caption = QStringLiteral("Plot"),
                .clientWidth = 4500,
                .clientHeight = 3000,
                .border = Border::FixedSingle,
                .backColor = 0xFFFFFF})
    {
    }
    PictureBox *picPlot = nullptr;
    Label *lblTitle = nullptr;
    TextBox *txtValue = nullptr;
    Image *imgDots = nullptr;

protected:
    void createControls() override
    {
        picPlot = add<PictureBox>(this, QStringLiteral("picPlot"), {150, 600, 3000, 2250},
                                  {.backColor = 0xFFFFFF, .autoRedraw = true});
        lblTitle =
            add<Label>(this, QStringLiteral("lblTitle"), {150, 150, 2400, 300}, {.caption = QStringLiteral("d' = 2")});
        txtValue = add<TextBox>(this, QStringLiteral("txtValue"), {3300, 600, 1050, 315}, {});
        imgDots = add<Image>(this, QStringLiteral("imgDots"), {3300, 1200, 900, 900}, {.stretch = true});
    }
};

} // namespace

class TestWindowPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void drawnAfreshAtTheRatio_data();
    void drawnAfreshAtTheRatio();
    void atTheScreensRatioAsShown();
    void tooMuchDrawingIsEnlarged();
    void bitmapsEnlargedPixelForPixel();
    void shapesBecomeAnSvgDrawing();
    void bitmapsKeepAWindowOutOfSvg_data();
    void bitmapsKeepAWindowOutOfSvg();
    void rightClickAsksTheWindowMenu();
};

void TestWindowPicture::initTestCase()
{
    modDrawNormal::FillTailTable();
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
}

void TestWindowPicture::cleanup()
{
    setWindowMenu({});
    QVERIFY(testsupport::visibleTopLevels().isEmpty());
}

void TestWindowPicture::drawnAfreshAtTheRatio_data()
{
    QTest::addColumn<Drawing>("draw");
    const auto row = [](const char *name, Drawing draw) { QTest::newRow(name) << draw; };
    row("sine waves, thin and thick", [](Surface &p, const Resize &) {
        DrawSine::DrawSineWave(p, 3, 20);
        p.setDrawWidth(3);
        p.setForeColor(0x0000FF);
        DrawSine::DrawSineWave(p, 7, 11);
    });
    row("normal curves in a user scale", [](Surface &p, const Resize &) {
        p.Scale(0, 0, 12, 1);
        p.setDrawWidth(2);
        modDrawNormal::DrawNormalCurve(6 * p.Width() / 12, p.Width() / 12, p, 0, 0, 255);
        p.ScaleReset();
        p.Line(1500, 0, 1500, p.Height(), 0x007DFF);
    });
    row("points, boxes and circles", [](Surface &p, const Resize &) {
        for (int i = 0; i < 40; ++i)
            p.PSet(100 + i * 53.3, 300 + i * 17.1, 0x00FF00 + i);
        p.setDrawWidth(4);
        p.PSet(2000, 2000, 0xFF0000);
        p.setDrawWidth(1);
        p.Box(200, 1000, 1700, 2200, 0x0000FF, false);
        p.Box(1900, 200, 2500, 900, 0x008000, true);
        p.setFillStyle(0);
        p.setFillColor(0xFFFF00);
        p.Circle(2800, 1500, 600, 0x800080);
        p.setDrawWidth(2);
        p.Circle(1000, 1200, 300.5);
    });
    row("a grating of full-height lines", [](Surface &p, const Resize &) {
        for (double x = 0; x < p.Width(); x += 7.5)
            p.Line(x, 0, x, p.Height(), RGB(x / 15, x / 15, x / 15));
    });
    row("pictures copied, stretched and combined", [](Surface &p, const Resize &) {
        const QImage picture = dots({50, 40});
        p.Line(0, 0, 3600, 2400, 0x0000FF);
        p.PaintPicture(picture, 150, 150);
        p.PaintPicture(picture, 1200, 150, 1500, 900);
        p.PaintPicture(picture, 150, 1200, Surface::Omitted, Surface::Omitted, 150, 150, 450, 300, RasterOp::SrcPaint);
        p.PaintPicture(picture, 1200, 1200, Surface::Omitted, Surface::Omitted, Surface::Omitted, Surface::Omitted,
                       Surface::Omitted, Surface::Omitted, RasterOp::SrcInvert);
    });
    row("a picture behind the drawing", [](Surface &p, const Resize &) {
        dynamic_cast<Canvas &>(p).setPicture(dots({90, 70}));
        p.Line(0, 600, 3600, 600, 0xFF0000);
    });
    row("cleared, then drawn again", [](Surface &p, const Resize &) {
        p.Line(0, 0, 3600, 2400, 0x0000FF);
        p.Cls();
        p.Line(0, 2400, 3600, 0, 0x00FF00);
    });
    row("area shrunk and grown between strokes", [](Surface &p, const Resize &resize) {
        p.setDrawWidth(2);
        p.Line(0, 150, 3600, 2400, 0x0000FF);
        resize({120, 100});
        p.Line(0, 1500, 3600, 1500, 0xFF0000);
        resize({260, 180});
        p.Line(0, 2400, 3600, 0, 0x00FF00);
    });
}

void TestWindowPicture::drawnAfreshAtTheRatio()
{
    QFETCH(Drawing, draw);
    const qreal ratio = 2 * qApp->devicePixelRatio();
    Box box;
    draw(box.box, [&box](QSize size) { box.resize(size); });
    RatioCanvas direct(ratio);
    draw(direct, [&direct](QSize size) { direct.resize(size); });
    COMPARE_PICTURES(box.renderedAt(ratio), direct.shown());
}

void TestWindowPicture::atTheScreensRatioAsShown()
{
    Box box;
    DrawSine::DrawSineWave(box.box, 3, 20);
    COMPARE_PICTURES(box.renderedAt(box.box.devicePixelRatioF()), box.box.grab().toImage());
}

void TestWindowPicture::tooMuchDrawingIsEnlarged()
{
    // Points by the hundred thousand without a clear: past what is kept,
    // the picture is the drawing enlarged...
    Box box;
    const int perRow = Area.width();
    for (int i = 0; i < 300000; ++i)
        box.box.PSet((i % perRow) * TwipsPerPixel, (i / perRow % Area.height()) * TwipsPerPixel,
                     RGB(i % 251, i % 241, i % 239));
    QVERIFY(!box.box.drawnAsShapes());
    const int ratio = qRound(qApp->devicePixelRatio());
    COMPARE_PICTURES(box.renderedAt(2 * ratio), enlarged(box.box.grab().toImage(), 2));
    // ...until it is cleared: from then on it is drawn afresh again.
    box.box.Cls();
    box.box.Line(0, 0, 3600, 2400);
    QVERIFY(box.box.drawnAsShapes());
    RatioCanvas direct(2 * ratio);
    direct.Line(0, 0, 3600, 2400, SystemColor::ButtonText);
    COMPARE_PICTURES(box.renderedAt(2 * ratio), direct.shown());
}

void TestWindowPicture::bitmapsEnlargedPixelForPixel()
{
    PlotForm form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Stretched one to one, and shown unstretched in the plot.
    const QImage pattern = dots({60, 60});
    form.imgDots->setPicture(pattern);
    form.picPlot->setPicture(pattern);
    const int screen = qRound(form.devicePixelRatioF());
    const QImage picture = windowPicture(&form, 2);
    QCOMPARE(picture.size(), form.size() * 2 * screen);
    QCOMPARE(picture.devicePixelRatio(), 2.0 * screen);
    const int ratio = 2 * screen;
    COMPARE_PICTURES(picture.copy(QRect(form.imgDots->pos() * ratio, QSize(60, 60) * ratio)), enlarged(pattern, ratio));
    const QPoint plot = form.picPlot->pos() + form.picPlot->clientOrigin();
    COMPARE_PICTURES(picture.copy(QRect(plot * ratio, QSize(60, 60) * ratio)), enlarged(pattern, ratio));
    form.Unload();
}

void TestWindowPicture::shapesBecomeAnSvgDrawing()
{
    PlotForm form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    PictureBox &plot = *form.picPlot;
    plot.setDrawWidth(3);
    plot.Line(0, 1050, 3000, 1050, 0xFF0000); // a thick blue line across the plot
    plot.setDrawWidth(1);
    DrawSine::DrawSineWave(plot, 2, 10);
    plot.Circle(1500, 1000, 450, 0x0000FF);
    plot.Box(150, 150, 900, 600, 0x00FF00, true);
    form.txtValue->setText(QStringLiteral("2.5"));
    QVERIFY(drawnAsShapes(&form));

    const QByteArray svg = windowSvg(&form);
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), form.rect());
    QVERIFY(!svg.contains("<image"));
    // The curve as a path of points, the line and the box, the circle, the
    // caption and the text box's text as text.
    QVERIFY(svg.count("<polyline") + svg.count("<path") >= 3);
    QVERIFY(svg.contains("<circle") || svg.contains("<ellipse"));
    QVERIFY(svg.contains("d' = 2"));
    QVERIFY(svg.contains(">2.5<"));

    // Where the window shows them.
    QImage drawn(form.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter p(&drawn);
    renderer.render(&p);
    p.end();
    const QPoint origin = plot.pos() + plot.clientOrigin();
    QCOMPARE(drawn.pixelColor(origin + QPoint(100, 70)), QColor(Qt::blue));
    QCOMPARE(drawn.pixelColor(origin + QPoint(30, 25)), QColor(Qt::green));
    QCOMPARE(drawn.pixelColor(origin + QPoint(100, 20)), QColor(Qt::white));
    form.Unload();
}

void TestWindowPicture::bitmapsKeepAWindowOutOfSvg_data()
{
    QTest::addColumn<std::function<void(PlotForm &)>>("show");
    QTest::newRow("the plot's picture") << std::function<void(PlotForm &)>([](PlotForm &f) {
        f.picPlot->setPicture(dots({20, 20}));
    });
    QTest::newRow("a picture copied into the plot") << std::function<void(PlotForm &)>([](PlotForm &f) {
        f.picPlot->PaintPicture(dots({20, 20}), 0, 0);
    });
    QTest::newRow("the window's picture") << std::function<void(PlotForm &)>([](PlotForm &f) {
        f.setPicture(dots({20, 20}));
    });
    QTest::newRow("an image control") << std::function<void(PlotForm &)>([](PlotForm &f) {
        f.imgDots->setPicture(dots({20, 20}));
    });
}

void TestWindowPicture::bitmapsKeepAWindowOutOfSvg()
{
    QFETCH(std::function<void(PlotForm &)>, show);
    PlotForm form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.picPlot->Line(0, 0, 3000, 2250);
    QVERIFY(drawnAsShapes(&form));
    show(form);
    QVERIFY(!drawnAsShapes(&form));
    QVERIFY(windowSvg(&form).isEmpty());
    // A picture that is hidden shows nothing.
    if (!form.imgDots->Picture().isNull()) {
        form.imgDots->setVisible(false);
        QVERIFY(drawnAsShapes(&form));
    }
    form.Unload();
}

void TestWindowPicture::rightClickAsksTheWindowMenu()
{
    PlotForm form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QPair<Form *, QPoint>> asked;
    setWindowMenu([&asked](Form *window, QPoint at) { asked.append({window, at}); });
    const auto rightClick = [](QWidget *w, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
    };
    // On the plot, the caption and the window's own background.
    rightClick(form.picPlot, {20, 20});
    rightClick(form.lblTitle, {5, 5});
    rightClick(&form, {290, 190});
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0].first, &form);
    QCOMPARE(asked[0].second, form.picPlot->mapToGlobal(QPoint(20, 20)));
    QCOMPARE(asked[2].second, form.mapToGlobal(QPoint(290, 190)));
    // A text box keeps its own menu (closed again at once here).
    QTimer::singleShot(0, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    rightClick(form.txtValue->editor(), {5, 5});
    QCOMPARE(asked.size(), 3);
    // Without a window menu nothing happens.
    setWindowMenu({});
    rightClick(&form, {290, 190});
    QCOMPARE(asked.size(), 3);
    form.Unload();
}

QTEST_MAIN(TestWindowPicture)
#include "tst_windowpicture.moc"
