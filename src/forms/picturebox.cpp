/*
 * Provides a drawing box that paints its own frame and hands the inside to paintCanvas, clipped to
 * that inside and offset by the border width. Border style and appearance together decide that
 * width, and changing either refits the canvas. With Align set, the box watches its container's
 * resizes and stretches itself along one edge. Mouse events become button and shift masks plus a
 * position in the user scale before they are emitted.
 */
#include "forms/picturebox.h"

#include "forms/errors.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget *parent)
    : Control(parent)
{
    // The border and the drawing cover every pixel of the box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking makes MouseMove fire even when no button is held.
    setMouseTracking(true);
    setForeColor(SystemColor::ButtonText);
}

int PictureBox::borderPixels() const
{
    // Border style 0 means no border. Otherwise appearance 1 gives a 2-pixel sunken border and any
    // other appearance a 1-pixel black one.
    if (m_borderStyle == 0)
        return 0;
    return m_appearance == 1 ? 2 : 1;
}

void PictureBox::apply(const Design &design)
{
    if (design.borderStyle)
        setBorderStyle(*design.borderStyle);
    if (design.appearance)
        setAppearance(*design.appearance);
    if (design.backColor)
        setBackColor(*design.backColor);
    if (design.foreColor)
        setForeColor(*design.foreColor);
    if (design.autoRedraw)
        setAutoRedraw(*design.autoRedraw);
    if (design.drawWidth)
        setDrawWidth(*design.drawWidth);
    if (design.align)
        setAlign(*design.align);
    applyCommon(design);
}

QPoint PictureBox::clientOrigin() const
{
    return {borderPixels(), borderPixels()};
}

QSize PictureBox::canvasPixels() const
{
    // For example, a 100 x 80 pixel box with a 2-pixel border leaves a 96 x 76 canvas. The result
    // is clamped at 0 when the box is smaller than its border.
    const int b = 2 * borderPixels();
    return {std::max(0, spanPixels(Left(), Control::Width()) - b),
            std::max(0, spanPixels(Top(), Control::Height()) - b)};
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    fitCanvas();
    update();
}

void PictureBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    fitCanvas();
    update();
}

void PictureBox::setAlign(int edge)
{
    // Out-of-range values raise before any state changes.
    if (edge < AlignNone || edge > AlignRight)
        forms::raise(ErrorCode::InvalidPropertyValue, QStringLiteral("Align %1").arg(edge));
    m_align = edge;
    if (QWidget *container = parentWidget()) {
        // The filter is removed first, so repeated calls never install it twice. It goes back on
        // only while the box is aligned.
        container->removeEventFilter(this);
        if (m_align != AlignNone)
            container->installEventFilter(this);
    }
    alignToContainer();
}

void PictureBox::alignToContainer()
{
    const QWidget *container = parentWidget();
    if (!container || m_align == AlignNone)
        return;
    // The container's size is converted from pixels to twips, the units of Width(), Height() and
    // Move.
    const double width = container->width() * TwipsPerPixel;
    const double height = container->height() * TwipsPerPixel;
    switch (m_align) {
    case AlignTop:
        Move(0, 0, width, Height());
        break;
    case AlignBottom:
        // Bottom alignment keeps the box's own height and places its top that far above the
        // container's bottom, across the full width.
        Move(0, height - Height(), width, Height());
        break;
    case AlignLeft:
        Move(0, 0, Width(), height);
        break;
    case AlignRight:
        Move(width - Width(), 0, Width(), height);
        break;
    }
}

bool PictureBox::eventFilter(QObject *watched, QEvent *event)
{
    // The container's resize re-applies the alignment, and the event still goes on to the base
    // filter.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        alignToContainer();
    return Control::eventFilter(watched, event);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int b = borderPixels();
    const QRect outer = rect();
    if (b == 2) {
        drawSunkenBorder(p, outer);
    } else if (b == 1) {
        // Filled rather than stroked, so that every device pixel of the
        // border is covered at any pixel ratio (the box paints all of itself).
        for (const QRect &side : {QRect(0, 0, outer.width(), 1), QRect(0, outer.height() - 1, outer.width(), 1),
                                  QRect(0, 0, 1, outer.height()), QRect(outer.width() - 1, 0, 1, outer.height())})
            p.fillRect(side, Qt::black);
    }
    // The clip keeps canvas drawing off the border pixels.
    p.setClipRect(outer.adjusted(b, b, -b, -b));
    paintCanvas(p, QPoint(b, b));
}

void PictureBox::emitMouse(QMouseEvent *event, void (PictureBox::*signal)(int, int, double, double))
{
    int button = 0;
    // A move reports every button held, while a press or release reports only the button that
    // changed. The masks are left 1, right 2 and middle 4; Shift 1, Ctrl 2 and Alt 4. A left drag
    // with Shift gives button 1, shift 1.
    const Qt::MouseButtons held = event->type() == QEvent::MouseMove ? event->buttons() : event->button();
    if (held & Qt::LeftButton)
        button |= 1;
    if (held & Qt::RightButton)
        button |= 2;
    if (held & Qt::MiddleButton)
        button |= 4;
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    // The position is made relative to the canvas corner, converted to twips, then mapped through
    // toUser.
    const QPointF pos = event->position() - QPointF(borderPixels(), borderPixels());
    const QPointF user = toUser(pos * TwipsPerPixel);
    emit(this->*signal)(button, shift, user.x(), user.y());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emitMouse(event, &PictureBox::MouseDown);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emitMouse(event, &PictureBox::MouseMove);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emitMouse(event, &PictureBox::MouseUp);
    // Click fires only for a left release inside the box, so dragging off the box before releasing
    // gives no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace forms
