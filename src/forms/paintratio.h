#pragma once
// What a painter draws onto, as widgets that keep pictures of themselves
// need to know: the screen's device pixels, a picture of the window made at
// another resolution, or a vector picture.

#include <QPaintEngine>
#include <QPainter>

namespace forms {

// Device pixels per logical pixel when the painter maps logical pixels onto
// its device by a plain scale (and a shift), else 0.
inline qreal paintRatio(const QPainter &p)
{
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0)
        return 0;
    return t.m11();
}

// The painter writes shapes (an SVG file), not pixels.
inline bool isVectorPainter(const QPainter &p)
{
    const QPaintEngine *engine = p.paintEngine();
    return engine && engine->type() == QPaintEngine::SVG;
}

} // namespace forms
