/*
 * A check box control over a QCheckBox, sharing the indicator-button behaviour; its Design lists
 * the properties a window may set when it loads, each left unset to keep the current one.
 */
#pragma once
// Check box: Value 0 unchecked, 1 checked, 2 greyed.

#include "forms/indicatorbutton.h"

#include <QCheckBox>

namespace forms {

class CheckBox : public IndicatorButton
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)

public:
    struct Design
    {
        std::optional<QString> caption{};
        std::optional<int> value{};
        std::optional<OleColor> backColor{};
        std::optional<OleColor> foreColor{};
        // What every control has.
        std::optional<FontSpec> font{};
        std::optional<int> tabIndex{};
        std::optional<QString> toolTip{};
        std::optional<bool> visible{};
        std::optional<bool> enabled{};
    };
    explicit CheckBox(QWidget *parent);
    // Applies only the fields that are set, the check box's own ones (Value after caption and
    // colours) before those every control has.
    void apply(const Design &design)
    {
        if (design.caption)
            setCaption(*design.caption);
        if (design.backColor)
            setBackColor(*design.backColor);
        if (design.foreColor)
            setForeColor(*design.foreColor);
        if (design.value)
            setValue(*design.value);
        applyCommon(design);
    }
    // 0 unchecked, 1 checked, 2 greyed; a new value raises Click.
    int Value() const { return m_value; }
    void setValue(int value);
    QCheckBox *box() const { return m_box; }

private:
    CheckBox(QWidget *parent, QCheckBox *box);
    QCheckBox *m_box;
    // Unchecked until a design or setValue says otherwise.
    int m_value = 0;
};

} // namespace forms
