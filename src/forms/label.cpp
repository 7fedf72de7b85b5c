/*
 * Draws a caption, optionally on a filled background and inside a flat or sunken border, and
 * becomes clickable once a receiver connects to Click. Setters store a value and schedule a
 * repaint; apply() copies only the fields a Design sets, then the common ones. paintEvent caches
 * the font fittingFont chose, keyed by caption, text area, flags and font, so it is worked out
 * again only when one of them changes. Click comes from a left press and release inside the label,
 * or from Space, Return or Enter while it has focus.
 */
#include "forms/label.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

Label::Label(QWidget *parent)
    : Control(parent)
{
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return; // windows often write back the caption they show
    m_caption = caption;
    update();
}

void Label::setAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setBackStyle(int style)
{
    m_backStyle = style;
    update();
}

void Label::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void Label::setAppearance(int appearance)
{
    m_appearance = appearance;
    update();
}

void Label::setBackColor(OleColor color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void Label::setForeColor(OleColor color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect text = rect();
    if (m_backStyle == 1)
        p.fillRect(rect(), toQColor(m_backColor));
    // A sunken border takes two pixels on each side and a flat one takes one, so the text area
    // shrinks by that much and the caption never covers the border.
    if (m_borderStyle == 1) {
        if (m_appearance == 1) {
            drawSunkenBorder(p, rect());
            text.adjust(2, 2, -2, -2);
        } else {
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
            text.adjust(1, 1, -1, -1);
        }
    }
    int flags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignTop;
    // RightJustify and Center choose their side; every other value aligns the text left.
    flags |= m_alignment == RightJustify ? Qt::AlignRight : m_alignment == Center ? Qt::AlignHCenter : Qt::AlignLeft;
    p.setPen(toQColor(m_foreColor));
    if (m_fit.caption != m_caption || m_fit.area != text || m_fit.flags != flags || m_fit.font != font())
        m_fit = {m_caption, text, flags, font(), fittingFont(font(), text, flags, m_caption)};
    p.setFont(m_fit.fitted);
    p.drawText(text, flags, m_caption);
    if (hasFocus()) {
        // A dotted frame in the caption's own colour shows on whatever
        // colour the label has taken.
        p.setPen(QPen(toQColor(m_foreColor), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(text.adjusted(1, 1, -2, -2));
    }
}

// Returns the lower-cased character after the first single '&', skipping each "&&" pair: "A&&B
// &Close" gives 'c'. With no '&', or only a trailing one, it returns a null QChar.
QChar accessKeyOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i; // "&&"
    }
    return {};
}

void Label::apply(const Design &design)
{
    if (design.caption)
        setCaption(*design.caption);
    if (design.alignment)
        setAlignment(*design.alignment);
    if (design.backStyle)
        setBackStyle(*design.backStyle);
    if (design.borderStyle)
        setBorderStyle(*design.borderStyle);
    if (design.appearance)
        setAppearance(*design.appearance);
    if (design.backColor)
        setBackColor(*design.backColor);
    if (design.foreColor)
        setForeColor(*design.foreColor);
    applyCommon(design);
}

bool Label::isClickable() const
{
    // A label with no receiver on Click ignores Space and Enter and passes them on.
    return isSignalConnected(QMetaMethod::fromSignal(&Label::Click));
}

void Label::click()
{
    emit Click();
}

void Label::connectNotify(const QMetaMethod &signal)
{
    // Reached by Tab; a click with the mouse leaves the focus where it was,
    // as it does for any label.
    if (signal == QMetaMethod::fromSignal(&Label::Click))
        setFocusPolicy(Qt::TabFocus);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Only the keypad flag may be held. An auto-repeated press is still accepted but does not
    // click, so holding the key clicks once.
    if (isClickable() && !(event->modifiers() & ~Qt::KeypadModifier)
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    Control::keyPressEvent(event);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    // Any other button clears the flag, so a right press followed by a left release does not
    // click.
    m_pressed = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the label cancels the click, so dragging off it is a way to back out.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked)
        click();
}

} // namespace forms
