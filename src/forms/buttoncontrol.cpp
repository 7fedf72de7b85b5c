#include "forms/buttoncontrol.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>

namespace forms {

ButtonControl::ButtonControl(QWidget *parent, QAbstractButton *inner)
    : Control(parent)
    , m_inner(inner)
{
    embed(inner);
    inner->installEventFilter(this);
}

bool ButtonControl::eventFilter(QObject *watched, QEvent *event)
{
    // Qt presses a focused button with Space only (Enter is left to a
    // dialog's default button, which these windows do not have).
    if (watched == m_inner && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (!key->isAutoRepeat() && m_inner->isEnabled())
                m_inner->click();
            return true;
        }
    }
    return Control::eventFilter(watched, event);
}

void ButtonControl::setCaption(const QString &caption)
{
    m_inner->setText(caption);
    fitCaption();
}

void ButtonControl::fitCaption()
{
    // The room the button leaves for its caption: beside the indicator of a
    // check or option button, between the margins of a command button.
    const QStyle *style = m_inner->style();
    int left = 0;
    int right = 0;
    if (qobject_cast<QRadioButton *>(m_inner)) {
        left = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, m_inner)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, m_inner);
    } else if (qobject_cast<QCheckBox *>(m_inner)) {
        left = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_inner)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, m_inner);
    } else {
        left = right = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, m_inner) + 2;
    }
    const QRect room(0, 0, width() - left - right, height());
    const int flags = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;
    m_inner->setFont(room.width() <= 0 ? font() : fittingFont(font(), room, flags, m_inner->text()));
}

} // namespace forms
