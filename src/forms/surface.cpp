/*
 * Keeps a surface's drawing state (an optional user scale, colours, fill style, draw width and
 * current point) and turns drawing calls into paint* calls. Each drawing call moves the current
 * point, which LineTo starts from. Coordinates reach paint* unconverted; toTwips and toUser map
 * between the user scale and twips of the inner area.
 */
#include "forms/surface.h"

#include "forms/control.h"

#include <cmath>

namespace forms {

double Surface::ScaleLeft() const
{
    // Without a user scale, the origin is 0,0 and the size is the inner area in twips.
    return m_userScale ? m_scaleLeft : 0.0;
}
double Surface::ScaleTop() const
{
    return m_userScale ? m_scaleTop : 0.0;
}
double Surface::ScaleWidth() const
{
    return m_userScale ? m_scaleWidth : innerWidthTwips();
}
double Surface::ScaleHeight() const
{
    return m_userScale ? m_scaleHeight : innerHeightTwips();
}

void Surface::Scale(double x1, double y1, double x2, double y2)
{
    // Equal coordinates would make a zero width or height, which toTwips divides by. The call is
    // then ignored and the previous scale stays.
    if (x1 == x2 || y1 == y2)
        return; // a degenerate scale would map everything to a point
    m_userScale = true;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    // Width and height may be negative, flipping an axis. Scale(0, 100, 100, 0) puts y = 100 at
    // the top edge.
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
}

void Surface::ScaleReset()
{
    m_userScale = false;
}

QPointF Surface::toTwips(QPointF user) const
{
    if (!m_userScale)
        return user;
    // For example, Scale(0, 0, 10, 10) on a 1500-twip inner width maps user x = 5 to 5 * 1500 / 10
    // = 750 twips.
    return {(user.x() - m_scaleLeft) * innerWidthTwips() / m_scaleWidth,
            (user.y() - m_scaleTop) * innerHeightTwips() / m_scaleHeight};
}

QPointF Surface::toUser(QPointF twips) const
{
    if (!m_userScale)
        return twips;
    // The divisor is at least 1, so an inner area of zero size does not divide by zero.
    return {m_scaleLeft + twips.x() * m_scaleWidth / std::max(1.0, innerWidthTwips()),
            m_scaleTop + twips.y() * m_scaleHeight / std::max(1.0, innerHeightTwips())};
}

void Surface::resetSettings()
{
    m_userScale = false;
    m_foreColor = SystemColor::WindowText;
    m_fillColor = 0;
    m_fillStyle = 1;
    m_drawWidth = 1;
    m_current = {};
}

double Surface::userToTwipsX(double dx) const
{
    // The absolute scale width keeps a converted length positive on a flipped axis.
    return m_userScale ? dx * innerWidthTwips() / std::abs(m_scaleWidth) : dx;
}

void Surface::Cls()
{
    paintClear();
    m_current = {};
}

void Surface::PSet(double x, double y)
{
    PSet(x, y, m_foreColor);
}

void Surface::PSet(double x, double y, OleColor color)
{
    m_current = {x, y};
    paintPoint(m_current, color, m_drawWidth);
}

void Surface::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, m_foreColor);
}

void Surface::Line(double x1, double y1, double x2, double y2, OleColor color)
{
    m_current = {x2, y2};
    paintLine({x1, y1}, {x2, y2}, color, m_drawWidth);
}

void Surface::LineTo(double x2, double y2)
{
    LineTo(x2, y2, m_foreColor);
}

void Surface::LineTo(double x2, double y2, OleColor color)
{
    const QPointF from = m_current;
    m_current = {x2, y2};
    paintLine(from, m_current, color, m_drawWidth);
}

void Surface::Box(double x1, double y1, double x2, double y2, OleColor color, bool filled)
{
    m_current = {x2, y2};
    // With fill style 0, an unfilled box is first filled with the fill colour, then outlined in
    // the given colour.
    if (!filled && m_fillStyle == 0)
        paintBox({x1, y1}, {x2, y2}, m_fillColor, true);
    paintBox({x1, y1}, {x2, y2}, color, filled);
}

void Surface::Circle(double x, double y, double radius)
{
    Circle(x, y, radius, m_foreColor);
}

void Surface::Circle(double x, double y, double radius, OleColor color)
{
    m_current = {x, y};
    // As with Box, fill style 0 lays a disc in the fill colour under the outline.
    if (m_fillStyle == 0)
        paintDisc(m_current, radius, m_fillColor);
    paintCircle(m_current, radius, color, m_drawWidth);
}

void Surface::PaintPicture(const QImage &picture, double x1, double y1, double width1, double height1, double x2,
                           double y2, double width2, double height2, RasterOp op)
{
    if (picture.isNull())
        return;
    const double pictureWidth = picture.width() * TwipsPerPixel;
    const double pictureHeight = picture.height() * TwipsPerPixel;
    // NaN marks an argument the caller left out.
    const auto given = [](double v, double fallback) { return std::isnan(v) ? fallback : v; };
    const double sx = given(x2, 0.0);
    const double sy = given(y2, 0.0);
    // An omitted source size runs from the source corner to the picture's edge. A 100-pixel-wide
    // picture with sx 0 gives sw = 100 * TwipsPerPixel.
    const double sw = given(width2, pictureWidth - sx);
    const double sh = given(height2, pictureHeight - sy);
    // An omitted destination size equals the source size, so the picture is drawn unscaled.
    const double dw = given(width1, sw);
    const double dh = given(height1, sh);
    // The source rectangle is converted to picture pixels, while the destination stays in the
    // caller's coordinates.
    const QRectF source(sx / TwipsPerPixel, sy / TwipsPerPixel, sw / TwipsPerPixel, sh / TwipsPerPixel);
    paintPicture(picture, QRectF(x1, y1, dw, dh), source, op);
}

} // namespace forms
