/*
 * Implements the shared window-test helpers. MessageRecorder diverts message boxes into a list
 * while it lives. WindowFixture starts a main window, opens the window under test through
 * choose(), and tears both down, checking that nothing stays visible. The scroll-bar helpers find
 * the arrows, trough and thumb through the widget's style and send real mouse events. The screen
 * checks grab the top-level window, crop it to the form's visible part in device pixels and
 * compare it with the form's own rendering, with settle() running first so that deletions and
 * paints have landed.
 */
#include "testsupport.h"

#include "forms/webbrowser.h"
#include "shell/menutable.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace testsupport {

MessageRecorder::MessageRecorder()
{
    // The interceptor holds a pointer to this recorder, and the destructor clears it so no later
    // box reaches a destroyed recorder.
    forms::MessageBoxes::setInterceptor([this](const QString &text, const QString &title) {
        boxes.append({text, title});
    });
}

MessageRecorder::~MessageRecorder()
{
    forms::MessageBoxes::clearInterceptor();
}

QStringList MessageRecorder::texts() const
{
    // Keeps the order the boxes arrived in and drops their titles.
    QStringList list;
    for (const auto &box : boxes)
        list << box.first;
    return list;
}

void addWindowRows()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    // Each window command gives one row, tagged with its window name and carrying the menu name
    // and the window name.
    for (const shell::MenuEntry *entry : shell::windowCommands())
        QTest::newRow(qPrintable(entry->window)) << entry->name << entry->window;
}

void choose(MainWindow &main, const QString &itemName)
{
    forms::MenuItem *item = main.menuItem(itemName);
    // On failure QVERIFY2 returns only from this helper, so a caller that carries on must check
    // QTest::currentTestFailed().
    QVERIFY2(item, qPrintable(QStringLiteral("no menu item ") + itemName));
    QVERIFY2(item->isEnabled(), qPrintable(itemName + QStringLiteral(" is disabled")));
    item->trigger();
}

void WindowFixture::start()
{
    m_main = std::make_unique<MainWindow>();
    m_main->show();
    // Waiting for exposure means later grabs and pixel reads see painted content.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void WindowFixture::open(const QString &menuItem, const QString &window)
{
    choose(*m_main, menuItem);
    // The window is looked up only after the command, because choosing the command is what loads
    // it.
    m_form = m_main->form(window);
    QVERIFY2(m_form, qPrintable(QStringLiteral("no window ") + window));
    QVERIFY2(insideShown(m_form), qPrintable(window + QStringLiteral(" is not shown")));
}

void WindowFixture::finish()
{
    // The order matters: unloading the form and settling lets its deferred deletions run before
    // the check that only the main window is still visible, and the second settle does the same
    // for the main window before the check that nothing is left.
    forms::Random::clearScript();
    if (m_form && m_form->isLoaded())
        m_form->Unload();
    m_form = nullptr;
    settle();
    if (m_main)
        QCOMPARE(visibleTopLevels(), QWidgetList{m_main.get()});
    m_main.reset();
    settle();
    QVERIFY(visibleTopLevels().isEmpty());
}

void settle()
{
    // processEvents alone does not deliver deleteLater events outside a running event loop, so
    // they are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {
QRect subControlRect(QScrollBar *bar, QStyle::SubControl sc)
{
    // The option is filled in by hand to mirror the bar's state, so the style returns the same
    // rectangles the bar uses to hit-test a mouse press.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // initFrom does not set the orientation flag in state.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, bar);
}

// The Qt bar runs from its minimum (top or left) to its maximum; the
// control's Max end is the Qt maximum unless Min > Max, where the Qt bar
// holds negated values and the Max end is still its maximum.
void click(QScrollBar *bar, QPoint at)
{
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

void clickArrow(forms::ScrollBar *bar, bool towardMax)
{
    QScrollBar *q = bar->bar();
    // AddLine is the arrow toward the Qt maximum, which is the Max end of the control in both
    // directions.
    const QRect r = subControlRect(q, towardMax ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    click(q, r.center());
}

void clickTrough(forms::ScrollBar *bar, bool towardMax)
{
    QScrollBar *q = bar->bar();
    const QRect r = subControlRect(q, towardMax ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
    click(q, r.center());
}

void dragThumb(forms::ScrollBar *bar, const QList<int> &values)
{
    QScrollBar *q = bar->bar();
    // When Min > Max the Qt bar holds negated values; for example, with Min 10 and Max 0 it runs
    // from -10 to 0, and the value 3 is aimed at -3.
    const bool inverted = bar->Min() > bar->Max();
    const QRect groove = subControlRect(q, QStyle::SC_ScrollBarGroove);
    const QRect slider = subControlRect(q, QStyle::SC_ScrollBarSlider);
    const bool horizontal = q->orientation() == Qt::Horizontal;
    // span is how far the slider can travel in pixels, the range that sliderPositionFromValue maps
    // values onto.
    const int span = horizontal ? groove.width() - slider.width() : groove.height() - slider.height();
    const QPoint grab = slider.center();
    QPoint at = grab;
    sendMouse(q, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    QVERIFY(q->isSliderDown());
    const int grabPos = q->sliderPosition();
    for (int value : values) {
        const int target = inverted ? -value : value;
        // This is the offset from the grab point; with a range of 0..100, a span of 200, a thumb
        // grabbed at 0 and a value of 50, the mouse moves 100 pixels.
        const int pixel = QStyle::sliderPositionFromValue(q->minimum(), q->maximum(), target, span)
            - QStyle::sliderPositionFromValue(q->minimum(), q->maximum(), grabPos, span);
        at = grab + (horizontal ? QPoint(pixel, 0) : QPoint(0, pixel));
        sendMouse(q, QEvent::MouseMove, at, Qt::LeftButton);
        // Pixel steps are coarser than values on a short bar: land exactly.
        if (q->sliderPosition() != target)
            q->setSliderPosition(target);
    }
    // The release happens where the last move ended, so it adds no extra movement.
    sendMouse(q, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

namespace {
// The part of a window's inside that its ancestors do not clip away.
QRect visiblePart(forms::Form *form)
{
    if (!form || !form->isLoaded() || !form->isVisible())
        return {};
    return form->visibleRegion().boundingRect();
}

QImage crop(const QImage &image, QRect logical)
{
    // Grabbed images are in device pixels; at a ratio of 2, the logical rectangle (10, 10, 50 x
    // 20) becomes (20, 20, 100 x 40).
    const qreal dpr = image.devicePixelRatio();
    return image.copy(QRect(QPointF(logical.topLeft() * dpr).toPoint(), QSizeF(logical.size() * dpr).toSize()));
}
} // namespace

void waitForPages(QWidget *widget)
{
    for (forms::WebBrowser *browser : widget->findChildren<forms::WebBrowser *>()) {
        if (!browser->isVisible())
            continue;
        // This polls for up to 10000 ms; a timeout fails the check and returns from this helper.
        QTRY_VERIFY_WITH_TIMEOUT(!browser->Busy(), 10000);
    }
    // The page laid out and painted.
    settle();
}

QImage shownImage(forms::Form *form)
{
    // Settling first makes the visible region reflect any show, hide or move that is still
    // pending.
    settle();
    const QRect part = visiblePart(form);
    if (part.isEmpty())
        return {};
    waitForPages(form);
    QWidget *top = form->window();
    // part is in the form's coordinates, so it is shifted into the top-level window's coordinates
    // before cropping.
    return crop(top->grab().toImage(), part.translated(form->mapTo(top, QPoint(0, 0))));
}

bool insideShown(forms::Form *form)
{
    if (!form || !form->isShown())
        return false;
    const QImage seen = shownImage(form);
    if (seen.isNull())
        return false;
    // The window rendered by itself: if what is on screen differs, its
    // inside is hidden or covered.
    const QImage own = crop(form->grab().toImage(), visiblePart(form));
    // Converting the form's own picture to the screen picture's format makes the comparison one of
    // pixels.
    return seen == own.convertToFormat(seen.format());
}

QColor pixel(QWidget *widget, QPoint at)
{
    const QImage image = widget->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    // The logical point is scaled and then truncated; at a ratio of 1.5, the point (3, 3) reads
    // device pixel (4, 4).
    return image.pixelColor(QPoint(int(at.x() * dpr), int(at.y() * dpr)));
}

InkBlocks inkBlocks(const QImage &drawn)
{
    InkBlocks blocks;
    // The top-left pixel is taken as the background, so the drawing's corner must hold no ink.
    const QRgb background = drawn.pixel(0, 0);
    // Only whole blocks are counted; in a 5 x 5 image the last row and column are skipped.
    for (int y = 0; y + 1 < drawn.height(); y += 2) {
        for (int x = 0; x + 1 < drawn.width(); x += 2) {
            const QRgb block[] = {drawn.pixel(x, y), drawn.pixel(x + 1, y), drawn.pixel(x, y + 1),
                                  drawn.pixel(x + 1, y + 1)};
            if (std::all_of(std::begin(block), std::end(block), [&](QRgb p) { return p == background; }))
                continue;
            ++blocks.inked;
            if (std::any_of(std::begin(block), std::end(block), [&](QRgb p) { return p != block[0]; }))
                ++blocks.mixed;
        }
    }
    return blocks;
}

forms::OleColor oleAt(QWidget *widget, QPoint at)
{
    return forms::fromQColor(pixel(widget, at));
}

QWidgetList visibleTopLevels()
{
    QWidgetList list;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Popup menus count as top-level widgets, so they are left out.
        if (w->isVisible() && !qobject_cast<QMenu *>(w))
            list << w;
    }
    return list;
}

} // namespace testsupport
