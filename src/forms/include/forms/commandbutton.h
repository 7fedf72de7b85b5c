#pragma once
// Command button: a push button whose Click runs its handler.

#include "forms/buttoncontrol.h"

#include <QPushButton>

namespace forms {

class CommandButton : public ButtonControl
{
    Q_OBJECT

public:
    struct Design
    {
        std::optional<QString> caption{};
        // What every control has.
        std::optional<FontSpec> font{};
        std::optional<int> tabIndex{};
        std::optional<QString> toolTip{};
        std::optional<bool> visible{};
        std::optional<bool> enabled{};
    };
    explicit CommandButton(QWidget *parent);
    void apply(const Design &design)
    {
        if (design.caption)
            setCaption(*design.caption);
        applyCommon(design);
    }
    QPushButton *button() const { return m_button; }

private:
    CommandButton(QWidget *parent, QPushButton *button);
    QPushButton *m_button;
};

} // namespace forms
