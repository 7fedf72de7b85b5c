#pragma once
// What the command, check and option buttons share.

#include "forms/control.h"

#include <QAbstractButton>

namespace forms {

// What the three buttons share: a Qt button inside, its caption (condensed
// when it would not fit the room the button leaves for it) and Click.
// Space and Enter both press the button that has the focus.
class ButtonControl : public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    QString Caption() const { return m_inner->text(); }
    void setCaption(const QString &caption);
    // The Qt button inside, which screen readers and tests act on.
    QAbstractButton *inner() const { return m_inner; }

signals:
    void Click();

protected:
    // Takes the Qt button in and fills itself with it.
    ButtonControl(QWidget *parent, QAbstractButton *inner);
    void fontChangedSpec() override { fitCaption(); }
    void geometryChangedTwips() override { fitCaption(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitCaption();
    QAbstractButton *m_inner;
};

} // namespace forms
