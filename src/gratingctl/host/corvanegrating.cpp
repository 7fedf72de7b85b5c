/*
 * Hosts the grating control in a plain widget. The constructor asks DllGetClassObject for the
 * factory and creates the control as a child; on failure it keeps the reason and shows it in a
 * centred label instead. resizeEvent keeps whichever of the two exists filling the widget,
 * converting pixels to the twips that Move takes.
 */
#include "corvane/corvanegrating.h"

#include "corvane/corvane.h"

#include "forms/component.h"

#include <QLabel>
#include <QResizeEvent>

namespace {
// The control's face at its design size, in twips.
constexpr double DesignWidth = 10260;
constexpr double DesignHeight = 5775;

QString resultText(int32_t result)
{
    // Eight zero-padded hex digits, cast to unsigned so that failures print as 0x80040111 and not
    // as a negative number.
    return QStringLiteral("0x%1").arg(quint32(result), 8, 16, QLatin1Char('0'));
}
} // namespace

CorvaneGrating::CorvaneGrating(QWidget *parent)
    : QWidget(parent)
{
    void *object = nullptr;
    // A success without a factory is treated as a failure too.
    if (const int32_t result = DllGetClassObject(CORVANE_CLSID, CORVANE_IID_CLASSFACTORY, &object);
        result != CORVANE_S_OK || !object) {
        m_error = tr("The Corvane library has no factory for %1 (%2).")
                      .arg(QStringLiteral(CORVANE_PROGID), resultText(result));
    } else {
        // The header documents the factory as a forms::ClassFactory. Passing this makes the
        // control a child, deleted with the widget.
        m_control = static_cast<forms::ClassFactory *>(object)->CreateInstance(this);
        if (!m_control)
            m_error = tr("The Corvane library could not make a %1.").arg(QStringLiteral(CORVANE_PROGID));
    }
    if (m_control) {
        m_control->setObjectName(QStringLiteral("uctCorvane"));
        // Move takes twips: the design size, 684 x 385 pixels.
        m_control->Move(0, 0, DesignWidth, DesignHeight);
        // The control takes the keyboard for this widget (its scroll bar
        // and buttons), as a plain Qt control would.
        setFocusProxy(m_control);
    } else {
        // Made only when there is no control; resizeEvent gives it its geometry.
        m_message = new QLabel(m_error, this);
        m_message->setAlignment(Qt::AlignCenter);
        m_message->setWordWrap(true);
    }
    resize(sizeHint());
}

CorvaneGrating::~CorvaneGrating() = default;

forms::Control *CorvaneGrating::control() const
{
    return m_control;
}

QString CorvaneGrating::errorString() const
{
    return m_error;
}

QSize CorvaneGrating::sizeHint() const
{
    return {forms::twipsToPixels(DesignWidth), forms::twipsToPixels(DesignHeight)};
}

void CorvaneGrating::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // m_control is a QPointer, so a control that the host deleted reads as null here and is not
    // moved.
    if (m_control)
        m_control->Move(0, 0, width() * forms::TwipsPerPixel, height() * forms::TwipsPerPixel);
    else if (m_message)
        m_message->setGeometry(rect());
}
