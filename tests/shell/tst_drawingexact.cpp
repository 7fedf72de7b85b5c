// The drawing's shortcuts (lines written straight into the picture, columns
// copied down) give exactly the pixels QPainter gives: every plotting
// routine, a storm of random lines, and every window the menu opens (its
// first picture, then with each scroll bar pushed to its ends) are drawn
// both ways and compared pixel for pixel. CTest runs this program at device
// pixel ratio 1 and again at 2 (QT_SCALE_FACTOR=2).

#include "support/testsupport.h"

#include "plotting/drawsine.h"
#include "plotting/modcolor.h"
#include "plotting/modcorvane.h"
#include "plotting/moddrawnormal.h"

#include <QRandomGenerator>

#include <functional>

using namespace forms;

namespace {

using Drawing = std::function<void(PictureBox &)>;

// The box as it is on screen, at its device pixel ratio.
QImage drawnBothWays(const Drawing &draw, bool fast)
{
    // Fast drawing is one static switch on Canvas, so it is set before the box exists and set back
    // to true after the grab. That way the next row, and cleanup(), start from the fast path
    // whichever pass ran last.
    Canvas::setFastDrawing(fast);
    PictureBox box(nullptr);
    // The same full width and height (6855 by 3135) that the routines below use for their far
    // edges. Both passes build the box with identical settings, so only the drawing path can
    // differ.
    box.Move(0, 0, 6855, 3135);
    box.setBackColor(0xFFFFFF);
    box.setAutoRedraw(true);
    draw(box);
    // grab() renders at the widget's device pixel ratio. Under QT_SCALE_FACTOR=2 the image has
    // twice the pixels in each direction, so the comparison covers device pixels, not logical
    // ones.
    QImage shown = box.grab().toImage();
    Canvas::setFastDrawing(true);
    return shown;
}

// The first pixel where two pictures differ, for the failure message.
QString firstDifference(const QImage &a, const QImage &b)
{
    // Checked before the loop, so the pixel scan below never reads past the edge of the smaller
    // image.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    // Rows are scanned top to bottom and only the first mismatch is reported. Each value is
    // written as 8 hex digits, e.g. an opaque pure red in RGB32 reads ff ff 00 00 as "ffff0000".
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
        }
    }
    return {};
}

// Each argument appears twice, once in the comparison and once in the message, so pass plain
// variables rather than expressions that draw.
#define COMPARE_PICTURES(generic, fast) QVERIFY2((generic) == (fast), qPrintable(firstDifference(generic, fast)))

// Opens a window through its menu command with the random draws scripted,
// so that both openings draw the same.
Form *openScripted(MainWindow &main, const QString &item, const QString &window)
{
    // Every scripted value is the same, so the picture does not depend on which of the window's
    // routines takes which draw.
    Random::script(QList<float>(8192, 0.37f));
    MenuItem *menuItem = main.menuItem(item);
    if (menuItem->Checked())
        menuItem->trigger(); // a toggle whose mark an earlier close left set
    // This trigger opens the window. Had the mark still been set, a single trigger would only have
    // cleared it and opened nothing.
    menuItem->trigger();
    // The script covers only the opening. Clearing it before settle() keeps the later scroll
    // draws, and the second pass, from using what is left of it.
    Random::clearScript();
    testsupport::settle();
    return main.form(window);
}

// What the window shows: its first picture, then one after each visible
// scroll bar is pushed to one end and then the other.
QList<QImage> windowPictures(MainWindow &main, const QString &item, const QString &window, bool fast)
{
    // Set before opening, so the window's first drawing already uses the chosen path.
    Canvas::setFastDrawing(fast);
    Form *form = openScripted(main, item, window);
    // Picture 0 is the window as it first appears; each usable scroll bar then adds two more. A
    // window with two such bars gives 1 + 2 * 2 = 5 pictures.
    QList<QImage> pictures{form->grab().toImage()};
    for (ScrollBar *bar : form->findChildren<ScrollBar *>()) {
        // isLoaded() is asked on every turn. Once a form is unloaded it gets no more pictures, and
        // its bars are not pushed.
        if (!form->isLoaded() || !bar->isVisible() || !bar->isEnabled())
            continue;
        // The script stays in force through both ends of this bar. It is cleared before the settle
        // that follows the minimum.
        Random::script(QList<float>(8192, 0.61f));
        bar->bar()->triggerAction(QAbstractSlider::SliderToMaximum);
        testsupport::settle();
        pictures << form->grab().toImage();
        bar->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
        Random::clearScript();
        testsupport::settle();
        pictures << form->grab().toImage();
    }
    // Unloading and settling means the second pass opens the window afresh and does not find it
    // still open.
    form->Unload();
    testsupport::settle();
    // Back to the fast path, as drawnBothWays does, whichever pass this was.
    Canvas::setFastDrawing(true);
    return pictures;
}

} // namespace

// Each slot ending in _data supplies the rows that QFETCH reads in the slot of the same name
// without it.
class TestDrawingExact : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void routines_data();
    void routines();
    void randomLines_data();
    void randomLines();
    void windows_data();
    void windows();
};

void TestDrawingExact::initTestCase()
{
    // A zero flash time stops the text caret from blinking. Windows with a focused text box then
    // look the same in both passes, whenever they are grabbed.
    QApplication::setCursorFlashTime(0);
    modDrawNormal::FillTailTable();
    // The log shows which of the two CTest runs, ratio 1 or 2, a failure came from.
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
}

void TestDrawingExact::cleanup()
{
    // Runs after every row, passed or failed, so no row inherits the generic path or a leftover
    // script from the one before.
    Canvas::setFastDrawing(true);
    Random::clearScript();
}

void TestDrawingExact::routines_data()
{
    QTest::addColumn<Drawing>("draw");
    // Every row holds only a drawing function. routines() runs it twice, so a row must draw the
    // same thing each time it is called.
    const auto row = [](const char *name, Drawing draw) { QTest::newRow(name) << draw; };

    row("sine wave, 30 cycles, full amplitude", [](PictureBox &p) { DrawSine::DrawSineWave(p, 30, 25); });
    row("sine wave, 1 cycle, flat", [](PictureBox &p) { DrawSine::DrawSineWave(p, 1, 0); });
    row("sine wave twice, over each other", [](PictureBox &p) {
        // The second wave is drawn after the first, in another colour, so where they cross the
        // later write has to win in both paths.
        DrawSine::DrawSineWave(p, 3, 20);
        p.setForeColor(0x0000FF);
        DrawSine::DrawSineWave(p, 7, 11);
    });
    row("normal curves with hatched tails", [](PictureBox &p) {
        double criterion = 6.4;
        p.setDrawWidth(2);
        // Means at 6/12 and 7.5/12 of the width, i.e. 3427.5 and 4284.375, each with a spread of
        // 6855/12 = 571.25.
        modDrawNormal::DrawNormalCurve(6 * 6855 / 12.0, 6855 / 12.0, p, 0, 0, 255);
        modDrawNormal::DrawNormalCurve(7.5 * 6855 / 12.0, 6855 / 12.0, p, 255, 0, 0);
        modDrawNormal::ShadeNormalTail(6 * 6855 / 12.0, 6855 / 12.0, criterion, true, p, 0, 128, 0);
        // Set again before the second shading, so both tails start from 6.4 whatever the first
        // call left in it.
        criterion = 6.4;
        modDrawNormal::ShadeNormalTail(7.5 * 6855 / 12.0, 6855 / 12.0, criterion, false, p, 255, 0, 255);
        // The vertical line at the criterion runs the full height of the box.
        p.Line(criterion, 0, criterion, p.Height(), 0x007DFF);
    });
    row("scaled normal, thin pen", [](PictureBox &p) {
        p.setForeColor(0x008000);
        modDrawNormal::DrawScaledNormal(3000, 900, p, 2.5);
    });
    row("cone curves", [](PictureBox &p) {
        modColor::DrawConeCurve(p, 420, 1);
        modColor::DrawConeCurve(p, 531, 0.8f);
        modColor::DrawConeCurve(p, 558, 0.5f);
    });
    // Nine rows: every cycle count at every contrast. QString::arg prints 8.0 as "8", so one tag
    // reads "grating, 8 cycles at contrast 0.37".
    for (double contrast : {0.0, 0.37, 1.0}) {
        for (double cycles : {0.5, 8.0, 128.0}) {
            const QByteArray name =
                QStringLiteral("grating, %1 cycles at contrast %2").arg(cycles).arg(contrast).toUtf8();
            // The capture is by value, so each row keeps its own cycles and contrast after the
            // loop has moved on.
            row(name.constData(), [=](PictureBox &p) { modCorvane::DrawGrating(p, cycles, contrast); });
        }
    }
    row("grating over a picture", [](PictureBox &p) {
        QImage stored(120, 80, QImage::Format_RGB32);
        stored.fill(QColor(10, 200, 30));
        p.setPicture(stored);
        modCorvane::DrawGrating(p, 3, 0.8);
    });
    row("grating, then lines and points over it", [](PictureBox &p) {
        modCorvane::DrawGrating(p, 4, 1);
        p.setDrawWidth(2);
        p.Line(0, 1500, 6855, 1500, 0x0000FF);
        p.PSet(3000, 1000, 0x00FF00);
        p.setDrawWidth(1);
        // This line starts above the box (y = -400), so both paths must clip it at the top edge in
        // the same way.
        p.Line(100, -400, 100, 900, 0xFF0000);
    });
    // Pictures combined with the drawing as the random-dot stereogram does:
    // whole, running off every edge, and from a source part reaching
    // outside the picture.
    const struct
    {
        const char *name;
        RasterOp op;
    } combinations[] = {{"copied", RasterOp::SrcCopy},
                        {"OR-ed", RasterOp::SrcPaint},
                        {"AND-ed", RasterOp::SrcAnd},
                        {"XOR-ed", RasterOp::SrcInvert}};
    for (const auto &c : combinations) {
        const QByteArray name = QByteArray("pictures ") + c.name + " over a grating";
        // op is copied into the lambda because combinations is local to routines_data. The lambda
        // runs later, in routines(), after the array is gone.
        row(name.constData(), [op = c.op](PictureBox &p) {
            QImage picture(120, 80, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(x * 7 & 255, y * 13 & 255, x * y & 255));
            modCorvane::DrawGrating(p, 4, 0.7);
            p.setDrawWidth(3);
            p.Line(0, 0, 6855, 3135, 0x00FF00);
            // Omitted leaves the destination size and the source part to their defaults, so the
            // first three calls place the whole picture.
            const double o = Surface::Omitted;
            p.PaintPicture(picture, 300, 450, o, o, o, o, o, o, op);
            p.PaintPicture(picture, -600, -300, o, o, o, o, o, o, op);
            p.PaintPicture(picture, 6855 - 900, 3135 - 600, o, o, o, o, o, o, op);
            p.PaintPicture(picture, 2000, 1000, 1200, 900, -150, -150, 1200, 900, op);
            p.PaintPicture(picture, 4000, 2000, 600, 450, 1500, 900, 600, 450, op);
        });
    }
    // The back colour is set before both clears, so each Cls fills with it, and the second clear
    // removes the first picture.
    row("a clear, then pictures copied over part of it", [](PictureBox &p) {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 90));
        p.setBackColor(0x00FFFF);
        p.Line(0, 0, 6855, 3135, 0xFF0000);
        p.Cls();
        p.PaintPicture(picture, 300, 450);
        p.Cls();
        p.PaintPicture(picture, -600, -300);
        p.PaintPicture(picture, 6855 - 900, 3135 - 600);
    });
    row("wide pens, every direction", [](PictureBox &p) {
        // Four widths times 24 angles (every 15 degrees). Radius is 400 + 300 * width, so width 6
        // reaches 2200 and uses colour 0x102030 * 6 = 0x60C120.
        for (int width : {1, 2, 3, 6}) {
            p.setDrawWidth(width);
            for (int angle = 0; angle < 360; angle += 15) {
                const double r = 400 + 300 * width, a = angle * 3.14159265 / 180;
                p.Line(3400, 1500, 3400 + r * std::cos(a), 1500 + r * std::sin(a), 0x102030 * width);
            }
        }
    });
    // These coordinates go far beyond the range of int. Both paths must agree on lines whose ends
    // cannot be held as whole device pixels.
    row("far off and huge coordinates", [](PictureBox &p) {
        p.setDrawWidth(2);
        p.Line(-1e9, 500, 1e9, 520);
        p.Line(300, -1e12, 300, 1e12);
        p.Line(-500, -500, 7500, 3600);
        p.Line(6000, 3000, 6000, 90000);
        p.PSet(-30, -30);
    });
    row("user scale", [](PictureBox &p) {
        p.Scale(0, 1, 1, -1);
        p.setDrawWidth(2);
        p.PSet(0, 0);
        // Each LineTo continues from the point before, starting at the PSet, giving 200 short
        // segments across x from 0.005 to 1.
        for (int i = 1; i <= 200; ++i)
            p.LineTo(i / 200.0, std::sin(i / 9.0) * 0.8);
    });
    row("cleared midway", [](PictureBox &p) {
        modCorvane::DrawGrating(p, 2, 1);
        p.Cls();
        p.Line(0, 0, 6855, 3135);
        modCorvane::DrawGrating(p, 5, 0.5);
        // The back colour is changed last, after all drawing, with no clear following it.
        p.setBackColor(0x00FFFF);
    });
}

void TestDrawingExact::routines()
{
    QFETCH(Drawing, draw);
    // Both passes run the same function on fresh boxes: generic first, then fast.
    const QImage generic = drawnBothWays(draw, false);
    const QImage fast = drawnBothWays(draw, true);
    COMPARE_PICTURES(generic, fast);
}

void TestDrawingExact::randomLines_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make a failing row repeat exactly from one run to the next.
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestDrawingExact::randomLines()
{
    QFETCH(quint32, seed);
    // Short and long, slanted and straight, thin and wide, inside and
    // beyond the box, in few colours so that lines meet and overlap.
    const Drawing draw = [seed](PictureBox &p) {
        // The generator is made inside the drawing, so both calls of drawnBothWays replay the same
        // sequence from the same seed.
        QRandomGenerator rng(seed);
        // Gives values from -0.2 to 1.2 of the extent, e.g. -1371 to 8226 across the width, so
        // about a sixth of starting points lie outside the box.
        const auto coordinate = [&](double extent) { return rng.bounded(extent * 1.4) - extent * 0.2; };
        for (int i = 0; i < 3000; ++i) {
            p.setDrawWidth(int(rng.bounded(4)) + 1);
            const double x = coordinate(6855), y = coordinate(3135);
            const int kind = int(rng.bounded(5));
            // Kind 0 is a long line (reach 30000), 1 vertical, 2 horizontal, 3 a LineTo, and 4 a
            // point on every seventh step, otherwise a line.
            const double reach = kind == 0 ? 30000 : 800;
            const double dx = kind == 1 ? 0 : rng.bounded(reach) - reach / 2;
            const double dy = kind == 2 ? 0 : rng.bounded(reach) - reach / 2;
            // Red and green each take 0, 80, 160 or 240 with no blue: 16 colours, so many lines
            // share one.
            const OleColor colour = RGB(int(rng.bounded(4)) * 80, int(rng.bounded(4)) * 80, 0);
            if (kind == 3)
                p.LineTo(x + dx, y + dy, colour);
            else if (kind == 4 && i % 7 == 0)
                p.PSet(x, y, colour);
            else
                p.Line(x, y, x + dx, y + dy, colour);
        }
    };
    const QImage generic = drawnBothWays(draw, false);
    const QImage fast = drawnBothWays(draw, true);
    COMPARE_PICTURES(generic, fast);
}

void TestDrawingExact::windows_data()
{
    testsupport::addWindowRows();
}

void TestDrawingExact::windows()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    // The recorder lives through both passes, so a message box opened by either pass is caught and
    // does not wait for a click.
    testsupport::MessageRecorder boxes;
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Both passes use the same main window. Each one opens, pictures and unloads the form on its
    // own.
    const QList<QImage> generic = windowPictures(main, item, window, false);
    const QList<QImage> fast = windowPictures(main, item, window, true);
    // The counts are compared first, so fast[i] below stays in range.
    QCOMPARE(fast.size(), generic.size());
    for (qsizetype i = 0; i < generic.size(); ++i)
        QVERIFY2(generic[i] == fast[i],
                 qPrintable(QStringLiteral("picture %1: ").arg(i) + firstDifference(generic[i], fast[i])));
}

QTEST_MAIN(TestDrawingExact)
#include "tst_drawingexact.moc"
