/*
 * Declares a shape control whose kind, back, fill and border settings are plain stored values.
 * Each setter stores its argument and calls update(), so the next paintEvent draws with it. A
 * Design bundle carries optional values. apply sets only the present ones, the shape's own first
 * and then, through applyCommon, those every control has.
 */
#pragma once
// Shape: a rectangle or circle painted by its container. Like lines and
// images it takes no mouse input, so clicks fall through to what is below,
// as on the original platform.

#include "forms/control.h"

namespace forms {

class Shape : public Control
{
    Q_OBJECT
    Q_PROPERTY(int Shape READ ShapeKind WRITE setShapeKind)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(quint32 FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)

public:
    // Values ShapeKind holds; setShapeKind stores any int as given without checking it against
    // this list.
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    struct Design
    {
        std::optional<int> shape{};
        std::optional<int> backStyle{};
        std::optional<OleColor> backColor{};
        std::optional<int> fillStyle{};
        std::optional<OleColor> fillColor{};
        std::optional<int> borderStyle{};
        std::optional<OleColor> borderColor{};
        std::optional<int> borderWidth{};
        // What every control has.
        std::optional<FontSpec> font{};
        std::optional<int> tabIndex{};
        std::optional<QString> toolTip{};
        std::optional<bool> visible{};
        std::optional<bool> enabled{};
    };
    explicit Shape(QWidget *parent);
    // Each present field goes through its public setter, so each one triggers its own update().
    // Absent fields keep their current value: a Design with only fillStyle = 0 keeps the default
    // transparent back and solid border.
    void apply(const Design &design)
    {
        if (design.shape)
            setShapeKind(*design.shape);
        if (design.backStyle)
            setBackStyle(*design.backStyle);
        if (design.backColor)
            setBackColor(*design.backColor);
        if (design.fillStyle)
            setFillStyle(*design.fillStyle);
        if (design.fillColor)
            setFillColor(*design.fillColor);
        if (design.borderStyle)
            setBorderStyle(*design.borderStyle);
        if (design.borderColor)
            setBorderColor(*design.borderColor);
        if (design.borderWidth)
            setBorderWidth(*design.borderWidth);
        applyCommon(design);
    }

    // Named ShapeKind rather than Shape because a C++ member function cannot share its class's
    // name; the Q_PROPERTY above still exposes it under the name Shape.
    int ShapeKind() const { return m_shape; }
    void setShapeKind(int shape)
    {
        m_shape = shape;
        update();
    }
    // 0 transparent (the default), 1 opaque: filled with BackColor.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style)
    {
        m_backStyle = style;
        update();
    }
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color)
    {
        m_backColor = color;
        update();
    }
    // 0 solid, 1 transparent (the default); drawn over the back colour.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style)
    {
        m_fillStyle = style;
        update();
    }
    OleColor FillColor() const { return m_fillColor; }
    void setFillColor(OleColor color)
    {
        m_fillColor = color;
        update();
    }
    // 0 none, 1 solid (the default).
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style)
    {
        m_borderStyle = style;
        update();
    }
    OleColor BorderColor() const { return m_borderColor; }
    void setBorderColor(OleColor color)
    {
        m_borderColor = color;
        update();
    }
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width)
    {
        // Widths below one are raised to one, so 0 or -2 becomes 1; to hide the border,
        // BorderStyle 0 is used instead of a zero width.
        m_borderWidth = std::max(1, width);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // These defaults give a solid one-pixel border in the window text colour around a transparent,
    // unfilled inside.
    int m_shape = Rectangle;
    int m_backStyle = 0;
    OleColor m_backColor = SystemColor::WindowBackground;
    int m_fillStyle = 1;
    OleColor m_fillColor = 0;
    int m_borderStyle = 1;
    OleColor m_borderColor = SystemColor::WindowText;
    int m_borderWidth = 1;
};

} // namespace forms
