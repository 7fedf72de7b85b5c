#include "forms/controlstyle.h"

#include "forms/scrollbar.h"

#include <QApplication>
#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Device rows of a strip. The raster engine keeps a fill of fewer than 96
// spans on the calling thread, and the style's outlines make two spans a
// row.
constexpr int StripRows = 40;
// Room for the looks of a few windows' bars (one is 5 to 20 kB).
constexpr qsizetype LookCacheBytes = 8 << 20;

// Everything a scroll bar's picture depends on.
struct ScrollBarLook
{
    QSize size;
    int scale;
    qint64 palette;
    int state;
    int direction;
    int orientation;
    int minimum;
    int maximum;
    int position;
    int pageStep;
    int singleStep;
    bool upsideDown;
    int subControls;
    int activeSubControls;

    bool operator==(const ScrollBarLook &) const = default;
};

size_t qHash(const ScrollBarLook &l, size_t seed = 0)
{
    return qHashMulti(seed, l.size.width(), l.size.height(), l.scale, l.palette, l.state, l.direction, l.orientation,
                      l.minimum, l.maximum, l.position, l.pageStep, l.singleStep, l.upsideDown, l.subControls,
                      l.activeSubControls);
}

// The painter's whole-number pixel ratio when it maps logical pixels onto
// whole device pixels (ratios 1, 2, 3...), else 0: a picture would not
// land pixel for pixel.
int wholeScale(const QPainter *painter)
{
    if (!painter->isActive() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return 0;
    const QTransform t = painter->deviceTransform();
    const qreal scale = t.m22();
    if (t.type() > QTransform::TxScale || t.m11() != scale || scale < 1 || scale > StripRows / 2
        || scale != std::floor(scale) || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return 0;
    return int(scale);
}

class ControlStyle : public QProxyStyle
{
public:
    explicit ControlStyle(QStyle *base)
        : QProxyStyle(base)
        // Only a style whose scroll bars are pictures of their state (no
        // animation that runs between paints) is copied from pictures.
        , m_copyScrollBars(base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
    {
        m_looks.setMaxCost(LookCacheBytes);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_ScrollBar && m_copyScrollBars && painter) {
            if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
                if (drawScrollBarLook(*bar, painter, widget))
                    return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // A scroll bar control fills the rectangle it is given, whatever
        // its thickness, and its arrow buttons are squares as thick as the
        // bar, as the classic toolkit draws them (Qt's styles draw bars of
        // one thickness and size their buttons by it).
        if (metric == PM_ScrollBarExtent && widget && qobject_cast<const ScrollBar *>(widget->parentWidget())) {
            const QRect r = option ? option->rect : widget->rect();
            const auto *bar = static_cast<const QScrollBar *>(widget);
            return std::max(1, bar->orientation() == Qt::Horizontal ? r.height() : r.width());
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // Copies the bar's picture, drawn first if it is new; false where the
    // picture would not land pixel for pixel.
    bool drawScrollBarLook(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const
    {
        // The style places a bar's parts from the top left of its widget, so
        // a bar's picture is its widget's.
        const int scale = wholeScale(painter);
        if (scale == 0 || bar.rect.isEmpty() || bar.rect.topLeft() != QPoint(0, 0))
            return false;
        const ScrollBarLook look{bar.rect.size(),
                                 scale,
                                 bar.palette.cacheKey(),
                                 int(bar.state),
                                 int(bar.direction),
                                 int(bar.orientation),
                                 bar.minimum,
                                 bar.maximum,
                                 bar.sliderPosition,
                                 bar.pageStep,
                                 bar.singleStep,
                                 bar.upsideDown,
                                 int(bar.subControls),
                                 int(bar.activeSubControls)};
        QImage picture;
        if (const QImage *known = m_looks.object(look)) {
            picture = *known;
        } else {
            picture = drawScrollBarPicture(bar, scale, painter, widget);
            m_looks.insert(look, new QImage(picture), picture.sizeInBytes());
        }
        // Pixel for pixel: without smoothing (on by default for widgets) the
        // copy is a plain block copy, not Qt's general (threaded) path.
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(QRectF(bar.rect), picture, QRectF(picture.rect()));
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        return true;
    }

    // The bar drawn by the style into a picture of its own, strip by strip:
    // each strip is a picture of a few dozen rows over the same memory, so
    // nothing the style fills or outlines in it reaches the thread pool.
    // The style fills the whole bar before anything else, so the picture
    // has no transparent pixel and copies exactly.
    QImage drawScrollBarPicture(const QStyleOptionSlider &bar, int scale, const QPainter *painter,
                                const QWidget *widget) const
    {
        QImage picture(bar.rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        const int step = StripRows / scale;
        for (int top = 0; top < bar.rect.height(); top += step) {
            const int rows = std::min(step, bar.rect.height() - top) * scale;
            QImage strip(picture.scanLine(top * scale), picture.width(), rows, picture.bytesPerLine(),
                         picture.format());
            strip.setDevicePixelRatio(scale);
            QPainter p(&strip);
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            p.setLayoutDirection(painter->layoutDirection());
            p.translate(0, -top);
            QProxyStyle::drawComplexControl(CC_ScrollBar, &bar, &p, widget);
        }
        return picture;
    }

    const bool m_copyScrollBars;
    mutable QCache<ScrollBarLook, QImage> m_looks;
};

} // namespace

void installControlStyle()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (dynamic_cast<ControlStyle *>(QApplication::style()))
        return;
    // A style of the same kind inside, so that nothing else of the look
    // changes.
    if (QStyle *base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ControlStyle(base));
}

} // namespace forms
