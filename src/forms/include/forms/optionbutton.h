#pragma once
// Option button. Option buttons form one group per container: selecting
// one clears the others beside it.

#include "forms/indicatorbutton.h"

#include <QRadioButton>

namespace forms {

class OptionButton : public IndicatorButton
{
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)

public:
    struct Design
    {
        std::optional<QString> caption{};
        std::optional<bool> value{};
        std::optional<OleColor> backColor{};
        std::optional<OleColor> foreColor{};
        // What every control has.
        std::optional<FontSpec> font{};
        std::optional<int> tabIndex{};
        std::optional<QString> toolTip{};
        std::optional<bool> visible{};
        std::optional<bool> enabled{};
    };
    explicit OptionButton(QWidget *parent);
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
    bool Value() const { return m_value; }
    // Selecting clears the other option buttons of the same container and
    // raises Click; clearing raises nothing.
    void setValue(bool value);
    QRadioButton *button() const { return m_button; }

private:
    OptionButton(QWidget *parent, QRadioButton *button);
    void select();
    QRadioButton *m_button;
    bool m_value = false;
};

} // namespace forms
