/*
 * Implements a Surface that draws nothing and instead appends one Primitive per paint call to a
 * list, in call order. Each paint override fills only the fields its kind uses and leaves the rest
 * at their defaults. Tests read the list through primitives(), optionally filtered by kind, and
 * empty it with clearRecord(). The inner size falls back to the outer size for as long as the
 * inner fields stay negative.
 */
#include "support/recordingsurface.h"

namespace forms {

RecordingSurface::RecordingSurface(double width, double height)
    : m_width(width)
    , m_height(height)
{
}

// Any value of zero or more overrides the outer size, and a negative value brings the fallback
// back, because the getters below test for < 0.
void RecordingSurface::setInnerSize(double width, double height)
{
    m_innerWidth = width;
    m_innerHeight = height;
}

// Returns copies in drawing order, or an empty list when nothing of that kind was drawn.
QList<RecordingSurface::Primitive> RecordingSurface::primitives(Kind kind) const
{
    QList<Primitive> result;
    for (const Primitive &p : m_primitives) {
        if (p.kind == kind)
            result << p;
    }
    return result;
}

double RecordingSurface::innerWidthTwips() const
{
    // For example, a 1000 x 800 twip surface reports 1000 here until setInnerSize(960, 780) makes
    // it 960; later setWidth calls no longer change it.
    return m_innerWidth < 0 ? m_width : m_innerWidth;
}
double RecordingSurface::innerHeightTwips() const
{
    return m_innerHeight < 0 ? m_height : m_innerHeight;
}

void RecordingSurface::paintClear()
{
    m_primitives << Primitive{.kind = Kind::Clear};
}

void RecordingSurface::paintPoint(QPointF p, OleColor color, int width)
{
    // A point stores the same spot in both from and to, so code that reads either end gets the
    // position.
    m_primitives << Primitive{.kind = Kind::Point, .from = p, .to = p, .color = color, .width = width};
}

void RecordingSurface::paintLine(QPointF from, QPointF to, OleColor color, int width)
{
    m_primitives << Primitive{.kind = Kind::Line, .from = from, .to = to, .color = color, .width = width};
}

void RecordingSurface::paintBox(QPointF from, QPointF to, OleColor color, bool filled)
{
    // A box gets no width argument, so it records the DrawWidth() in force when it was painted.
    m_primitives << Primitive{
        .kind = Kind::Box, .from = from, .to = to, .color = color, .width = DrawWidth(), .filled = filled};
}

void RecordingSurface::paintCircle(QPointF centre, double radius, OleColor color, int width)
{
    m_primitives << Primitive{
        .kind = Kind::Circle, .from = centre, .to = centre, .color = color, .width = width, .radius = radius};
}

void RecordingSurface::paintDisc(QPointF centre, double radius, OleColor color)
{
    // A disc shares Kind::Circle with outlines, so primitives(Kind::Circle) returns both, and only
    // `filled` tells them apart.
    m_primitives << Primitive{.kind = Kind::Circle,
                              .from = centre,
                              .to = centre,
                              .color = color,
                              .width = DrawWidth(),
                              .radius = radius,
                              .filled = true};
}

void RecordingSurface::paintPicture(const QImage &, QRectF target, QRectF source, RasterOp op)
{
    // The image's pixels are not kept, only the geometry and the raster op; color stays 0.
    m_primitives << Primitive{.kind = Kind::Picture,
                              .from = target.topLeft(),
                              .to = target.topLeft(),
                              .width = DrawWidth(),
                              .target = target,
                              .source = source,
                              .op = op};
}

} // namespace forms
