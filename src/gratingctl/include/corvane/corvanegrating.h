/**
 * @file corvane/corvanegrating.h
 * @brief CorvaneGrating: the widget a Qt form holds the grating control in.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace forms {
class Control;
}

/**
 * A widget holding one contrast-sensitivity grating control, for Qt forms
 * and layouts: what Qt Designer places when "Contrast-sensitivity grating"
 * is dragged from its widget box (group "Lumivara"), and what the code uic
 * generates for the form creates.
 *
 * The constructor makes the control through the library's entry point
 * DllGetClassObject (corvane/corvane.h) as a child of this widget, at the
 * top left, filling the widget. The control keeps its face at its design
 * size, 10260 x 5775 twips (684 x 385 logical pixels), which is also this
 * widget's size hint; space beyond it shows the control's background.
 *
 * If the control cannot be made, the widget shows why, in words, where the
 * control would be; control() is then nullptr and errorString() says why.
 *
 * Ownership: the control is this widget's child and is deleted with it.
 * Linking this widget links the library, which then stays loaded for the
 * whole run.
 */
class CorvaneGrating : public QWidget
{
    Q_OBJECT

public:
    /** Makes the control in a new widget; see the class description.
     *  @param parent the widget's parent, as for any QWidget. */
    explicit CorvaneGrating(QWidget *parent = nullptr);
    ~CorvaneGrating() override;

    /** @return the control, or nullptr when it could not be made; owned by
     *  this widget. */
    forms::Control *control() const;
    /** @return why there is no control; empty when there is one. */
    QString errorString() const;

    /** @return the control's design size, 684 x 385 logical pixels. */
    QSize sizeHint() const override;

protected:
    /** Keeps the control filling the widget.
     *  @param event the new size. */
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<forms::Control> m_control;
    QLabel *m_message = nullptr;
    QString m_error;
};
