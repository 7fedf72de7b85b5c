/*
 * Shows an embedded object as its icon with the label centred under it inside a black frame, and
 * opens the object's own window on a left double-click or on Return or Enter. setObject stores the
 * object and repaints. DoVerb asks the object's open callback for a window only while none is held
 * in m_window, then brings that window to the front. Gaining or losing focus repaints, so that the
 * focus rectangle appears or goes.
 */
#include "forms/olecontainer.h"

#include "forms/events.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace forms {

namespace {
constexpr int IconSize = 32;
} // namespace

OleContainer::OleContainer(QWidget *parent)
    : Control(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rectangle with the Base colour first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

OleContainer::~OleContainer()
{
    // The object's window has no parent to take it along.
    delete m_window;
}

void OleContainer::setObject(Object object)
{
    m_object = std::move(object);
    setAccessibleName(m_object.label);
    update();
}

void OleContainer::DoVerb()
{
    // The window is created only when none is held. If there is no open callback, or it returns
    // null, nothing happens and the next call tries again.
    if (!m_window) {
        if (!m_object.open)
            return;
        m_window = m_object.open(this);
        if (!m_window)
            return;
        // Closing the object's window ends the object's run: nothing of
        // it stays behind.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Every call, including later ones on a window already open, shows it, raises it and gives it
    // the focus.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void OleContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect outer = rect();
    p.fillRect(outer, palette().color(QPalette::Base));
    p.setPen(Qt::black);
    p.drawRect(outer.adjusted(0, 0, -1, -1));

    // The icon at the top middle, its label centred under it.
    const QFontMetrics metrics(font());
    const int labelHeight = m_object.label.isEmpty() ? 0 : metrics.height();
    // For example, a 100-pixel-high box with a 16-pixel label gives (100 - 32 - 16 - 2) / 2 = 25.
    // The floor of 2 keeps the icon off the frame when the box is short.
    const int top = std::max(2, (outer.height() - IconSize - labelHeight - 2) / 2);
    const QRect iconRect((outer.width() - IconSize) / 2, top, IconSize, IconSize);
    if (!m_object.icon.isNull())
        m_object.icon.paint(&p, iconRect);
    QRect labelRect;
    if (labelHeight > 0) {
        // The label rectangle is widened by 2 pixels on each side, so the focus rectangle drawn
        // round it does not touch the text. It starts 3 pixels under the icon's last row.
        labelRect = metrics.boundingRect(m_object.label).adjusted(-2, 0, 2, 0);
        labelRect.moveTo((outer.width() - labelRect.width()) / 2, iconRect.bottom() + 3);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(labelRect, Qt::AlignCenter, m_object.label);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus ring goes round the label when there is one, else 2 pixels inside the frame.
        option.rect = labelHeight > 0 ? labelRect : outer.adjusted(2, 2, -2, -2);
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void OleContainer::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The event is accepted here, so the base control never sees a left double-click. Other
        // buttons go to it unchanged.
        guarded([this] { DoVerb(); });
        event->accept();
        return;
    }
    Control::mouseDoubleClickEvent(event);
}

void OleContainer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        guarded([this] { DoVerb(); });
        event->accept();
        return;
    }
    Control::keyPressEvent(event);
}

void OleContainer::focusInEvent(QFocusEvent *event)
{
    Control::focusInEvent(event);
    update();
}

void OleContainer::focusOutEvent(QFocusEvent *event)
{
    Control::focusOutEvent(event);
    update();
}

} // namespace forms
