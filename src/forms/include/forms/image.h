/*
 * An image control that holds a picture and a stretch flag. Both setters store the value and
 * schedule a repaint, and paintEvent draws the picture stretched or not. apply sets the fields a
 * Design gives, then the common ones.
 */
#pragma once
// Image control: a picture, stretched or not; takes no mouse input.

#include "forms/control.h"

#include <QImage>

namespace forms {

class Image : public Control
{
    Q_OBJECT
    Q_PROPERTY(QImage Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)

public:
    struct Design
    {
        std::optional<QImage> picture{};
        std::optional<bool> stretch{};
        // What every control has.
        std::optional<FontSpec> font{};
        std::optional<int> tabIndex{};
        std::optional<QString> toolTip{};
        std::optional<bool> visible{};
        std::optional<bool> enabled{};
    };
    explicit Image(QWidget *parent);
    void apply(const Design &design)
    {
        // An unset field keeps its default: a null QImage and no stretching.
        if (design.stretch)
            setStretch(*design.stretch);
        if (design.picture)
            setPicture(*design.picture);
        applyCommon(design);
    }
    QImage Picture() const { return m_picture; }
    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        update();
    }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch)
    {
        m_stretch = stretch;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};

} // namespace forms
