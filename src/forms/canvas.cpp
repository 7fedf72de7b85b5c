#include "forms/canvas.h"

#include "forms/control.h"
#include "linepixels.h"
#include "paintratio.h"

#include <QCache>

#include <cmath>
#include <cstring>

namespace forms {

namespace {

// Far-away coordinates are pulled in before they reach the rasteriser,
// which would otherwise spend its time (or overflow) on what is clipped.
constexpr double Limit = 1.0e5;

// Clips the segment to [-Limit, Limit] on both axes, one edge at a time,
// placing each cut exactly on its edge so that huge coordinates lose no
// precision where it matters.
bool clipLine(QPointF &a, QPointF &b)
{
    // The common case first: both ends already inside (NaN fails it too).
    if (std::abs(a.x()) <= Limit && std::abs(a.y()) <= Limit && std::abs(b.x()) <= Limit && std::abs(b.y()) <= Limit)
        return true;
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    const auto clipX = [](QPointF &p, const QPointF &q, double edge) {
        p = QPointF(edge, p.y() + (edge - p.x()) * (q.y() - p.y()) / (q.x() - p.x()));
    };
    const auto clipY = [](QPointF &p, const QPointF &q, double edge) {
        p = QPointF(p.x() + (edge - p.y()) * (q.x() - p.x()) / (q.y() - p.y()), edge);
    };
    for (double edge : {-Limit, Limit}) {
        const auto outside = [edge](double v) { return edge < 0 ? v < edge : v > edge; };
        if (outside(a.x()) && outside(b.x()))
            return false;
        if (outside(a.x()))
            clipX(a, b, edge);
        else if (outside(b.x()))
            clipX(b, a, edge);
        if (outside(a.y()) && outside(b.y()))
            return false;
        if (outside(a.y()))
            clipY(a, b, edge);
        else if (outside(b.y()))
            clipY(b, a, edge);
    }
    return std::abs(a.x()) <= Limit && std::abs(a.y()) <= Limit && std::abs(b.x()) <= Limit && std::abs(b.y()) <= Limit;
}

QPainter::CompositionMode compositionFor(RasterOp op)
{
    switch (op) {
    case RasterOp::SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::SrcCopy:
        break;
    }
    return QPainter::CompositionMode_Source;
}

// A picture in the drawing's format. Each picture is converted once (a
// picture's key stays while its pixels do): the random-dot stereogram sets
// one of its two black-and-white pictures at every choice.
QImage asDrawn(const QImage &picture)
{
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    static QCache<qint64, QImage> converted(32 << 20);
    if (const QImage *known = converted.object(picture.cacheKey()))
        return *known;
    const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    converted.insert(picture.cacheKey(), new QImage(drawn), std::max<qsizetype>(1, drawn.sizeInBytes()));
    return drawn;
}

bool &fastDrawingOn()
{
    static bool on = true;
    return on;
}

// What a drawing keeps of itself between clears to be drawn again: a window
// that draws for hours without clearing would otherwise grow without bound.
// Past either limit the strokes are forgotten until the next clear, and a
// picture at another ratio shows the drawing enlarged instead (a random-dot
// texture of tens of thousands of points is well inside).
constexpr std::size_t MaxStrokes = 1 << 18;
constexpr qsizetype MaxStrokePictureBytes = 64 << 20;

} // namespace

// A drawing made again from another's strokes, at a pixel ratio of its own,
// through the very code that drew them on screen.
class Canvas::Replay final : public Canvas
{
public:
    Replay(const Canvas &from, qreal ratio)
        : m_pixels(from.m_strokes.empty() ? from.canvasPixels() : from.m_strokesFrom)
        , m_ratio(ratio)
    {
        m_recording = false;
        m_backColor = from.m_backColor;
        m_picture = from.m_picture;
        // The clear the strokes began with (showing the picture, if any).
        paintClear();
        for (const Stroke &s : from.m_strokes) {
            switch (s.kind) {
            case Stroke::Kind::Point:
                drawPoint(s.a, s.color, s.width);
                break;
            case Stroke::Kind::Line:
                drawLine(s.a, s.b, s.color, s.width);
                break;
            case Stroke::Kind::Box:
            case Stroke::Kind::FilledBox:
                drawBox(s.a, s.b, s.color, s.kind == Stroke::Kind::FilledBox);
                break;
            case Stroke::Kind::Circle:
                drawCircle(s.a, s.b.x(), s.color, s.width);
                break;
            case Stroke::Kind::Disc:
                drawDisc(s.a, s.b.x(), s.color);
                break;
            case Stroke::Kind::Picture: {
                const StrokePicture &p = from.m_strokePictures[std::size_t(s.width)];
                drawPicture(p.picture, s.a, s.b, p.source, p.op);
                break;
            }
            case Stroke::Kind::Resize:
                resize(s.b.toPoint());
                break;
            }
        }
        resize(QPoint(from.canvasPixels().width(), from.canvasPixels().height()));
    }

    using Canvas::paintCanvas;
    double Width() const override { return m_pixels.width() * TwipsPerPixel; }
    double Height() const override { return m_pixels.height() * TwipsPerPixel; }
    QString Tag() const override { return {}; }

protected:
    QSize canvasPixels() const override { return m_pixels; }
    qreal canvasRatio() const override { return m_ratio; }
    void canvasChanged() override {}

private:
    void resize(QPoint size)
    {
        m_pixels = QSize(size.x(), size.y());
        fitCanvas();
    }

    QSize m_pixels;
    qreal m_ratio;
};

void Canvas::setFastDrawing(bool on)
{
    fastDrawingOn() = on;
}

bool Canvas::fastDrawing()
{
    return fastDrawingOn();
}

double Canvas::innerWidthTwips() const
{
    return canvasPixels().width() * TwipsPerPixel;
}

double Canvas::innerHeightTwips() const
{
    return canvasPixels().height() * TwipsPerPixel;
}

void Canvas::setBackColor(OleColor color)
{
    m_backColor = color;
    paintClear();
}

void Canvas::setPicture(const QImage &picture)
{
    m_picture = picture.isNull() ? QImage() : asDrawn(picture);
    paintClear();
}

QImage Canvas::image() const
{
    flush();
    if (m_image.isNull()) {
        QImage plain(canvasPixels().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        plain.fill(toQColor(m_backColor));
        return plain;
    }
    if (m_dpr == 1)
        return m_image;
    return m_image.scaled(canvasPixels(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool Canvas::drawnAsShapes() const
{
    return m_picture.isNull() && m_strokePictures.empty() && !m_strokesLost;
}

void Canvas::paintCanvas(QPainter &p, QPoint at)
{
    m_changeRequested = false;
    flush();
    if (!m_image.isNull() && canvasRatio() != m_dpr)
        ensureImage(); // moved to a screen of another pixel density
    if (!m_strokesLost) {
        if (isVectorPainter(p)) {
            paintShapes(p, at);
            return;
        }
        if (const qreal ratio = paintRatio(p); ratio > 0 && ratio != canvasRatio()) {
            Replay(*this, ratio).paintCanvas(p, at);
            return;
        }
    }
    if (m_image.isNull()) {
        p.fillRect(QRect(at, canvasPixels()), toQColor(m_backColor));
        return;
    }
    // Device pixels onto the logical area they cover, one to one: without
    // the copy that marking the image with its ratio would make, and
    // without smoothing (on by default for widgets), which would send the
    // copy down Qt's general path, handed to its thread pool and waited
    // for whenever the picture is taller than about a hundred rows.
    const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(at, QSizeF(m_image.size()) / m_dpr), m_image, QRectF(m_image.rect()));
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void Canvas::paintShapes(QPainter &p, QPoint at) const
{
    const QSize size = canvasPixels();
    p.save();
    p.translate(at);
    p.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), toQColor(m_backColor));
    if (!m_picture.isNull())
        p.drawImage(0, 0, m_picture);

    // Each stroke stays within the area it was drawn in, cut off where the
    // area later shrank: the sizes in effect, then the smallest from each
    // stroke on.
    std::vector<QSize> within(m_strokes.size());
    QSize now = m_strokesFrom;
    for (std::size_t i = 0; i < m_strokes.size(); ++i) {
        if (m_strokes[i].kind == Stroke::Kind::Resize)
            now = QSize(int(m_strokes[i].b.x()), int(m_strokes[i].b.y()));
        within[i] = now;
    }
    QSize reach = size;
    for (std::size_t i = m_strokes.size(); i-- > 0;)
        within[i] = reach = reach.boundedTo(within[i]);

    // Logical pixels, as the screen shows them: a pixel lies to the right
    // of and below its point, so strokes run through the pixels' middles.
    const QPointF middle(0.5, 0.5);
    const auto px = [](QPointF twips) { return twips / TwipsPerPixel; };
    const auto pen = [](OleColor color, int width) {
        return QPen(toQColor(color), std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    const auto draw = [&](const Stroke &s) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
        switch (s.kind) {
        case Stroke::Kind::Point: {
            const QPointF d = px(s.a);
            const QPointF corner(std::floor(d.x()), std::floor(d.y()));
            if (s.width <= 1) {
                p.fillRect(QRectF(corner, QSizeF(1, 1)), toQColor(s.color));
            } else {
                p.setBrush(toQColor(s.color));
                p.drawEllipse(corner + middle, s.width / 2.0, s.width / 2.0);
            }
            break;
        }
        case Stroke::Kind::Line:
            p.setPen(pen(s.color, s.width));
            p.drawLine(px(s.a) + middle, px(s.b) + middle);
            break;
        case Stroke::Kind::Box:
        case Stroke::Kind::FilledBox: {
            // The box covers the pixels of both corners.
            const QPointF a = px(s.a), b = px(s.b);
            const QRectF box(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPointF(std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1));
            if (s.kind == Stroke::Kind::FilledBox) {
                p.fillRect(box, toQColor(s.color));
            } else {
                p.setPen(pen(s.color, 1));
                p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            }
            break;
        }
        case Stroke::Kind::Circle:
            p.setPen(pen(s.color, s.width));
            p.drawEllipse(px(s.a) + middle, s.b.x() / TwipsPerPixel, s.b.x() / TwipsPerPixel);
            break;
        case Stroke::Kind::Disc:
            p.setBrush(toQColor(s.color));
            p.drawEllipse(px(s.a), s.b.x() / TwipsPerPixel, s.b.x() / TwipsPerPixel);
            break;
        case Stroke::Kind::Picture: {
            const StrokePicture &picture = m_strokePictures[std::size_t(s.width)];
            p.drawImage(QRectF(px(s.a), px(s.b)), picture.picture, picture.source);
            break;
        }
        case Stroke::Kind::Resize:
            break;
        }
    };
    for (std::size_t i = 0; i < m_strokes.size(); ++i) {
        if (within[i] == size) {
            draw(m_strokes[i]);
            continue;
        }
        p.save();
        p.setClipRect(QRect(QPoint(0, 0), within[i]), Qt::IntersectClip);
        draw(m_strokes[i]);
        p.restore();
    }
    p.restore();
}

void Canvas::fitCanvas()
{
    // Nothing drawn yet: the drawing is made when something is drawn.
    if (!m_image.isNull())
        ensureImage();
}

void Canvas::discardDrawing()
{
    dropPending();
    flush();
    m_image = QImage();
    m_picture = QImage();
    m_autoRedraw = false;
    resetSettings();
    forgetStrokes(false);
}

void Canvas::record(const Stroke &stroke)
{
    if (!m_recording || m_strokesLost)
        return;
    if (m_strokes.empty())
        m_strokesFrom = m_strokesSize = canvasPixels();
    if (m_strokes.size() >= MaxStrokes || m_strokePictureBytes > MaxStrokePictureBytes) {
        forgetStrokes(true);
        return;
    }
    m_strokes.push_back(stroke);
}

void Canvas::forgetStrokes(bool lost)
{
    // A drawing that grew too large gives its memory back.
    if (lost)
        std::vector<Stroke>().swap(m_strokes);
    else
        m_strokes.clear();
    m_strokePictures.clear();
    m_strokePictureBytes = 0;
    m_strokesLost = lost;
}

void Canvas::ensureImage()
{
    const qreal dpr = canvasRatio();
    const QSize wanted = canvasPixels() * dpr;
    if (!m_image.isNull() && m_image.size() == wanted.expandedTo(QSize(1, 1)) && dpr == m_dpr)
        return;
    // What was drawn before the area grew stays cut off at its old edges.
    if (!m_strokes.empty() && canvasPixels() != m_strokesSize) {
        m_strokesSize = canvasPixels();
        record({Stroke::Kind::Resize, 0, 0, {}, QPointF(m_strokesSize.width(), m_strokesSize.height())});
    }
    flush();
    QImage grown(wanted.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(toQColor(m_backColor));
    if (!m_image.isNull() || !m_picture.isNull()) {
        QPainter p(&grown);
        // The picture lies behind everything, so area the surface gains
        // shows it where it reaches (a window made smaller and then larger
        // again shows its whole picture); what was drawn lies over it.
        if (!m_picture.isNull())
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) * dpr), m_picture);
        if (!m_image.isNull())
            p.drawImage(0, 0, m_image);
    }
    m_image = grown;
    m_dpr = dpr;
    m_columns.assign(size_t(m_image.width()), 0);
}

QPainter &Canvas::painter(QPainter::CompositionMode mode)
{
    makeCurrent();
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_penWidth = -1;
    }
    m_painter->setCompositionMode(mode);
    return *m_painter;
}

void Canvas::flush() const
{
    flushColumns();
    fillPendingClear();
    m_painter.reset();
}

void Canvas::makeCurrent()
{
    if (m_image.isNull())
        ensureImage();
    flushColumns();
    fillPendingClear();
}

void Canvas::dropPending() const
{
    m_clearPending = false;
    std::fill(m_columns.begin(), m_columns.end(), 0);
    m_columnsFirst = 0;
    m_columnsLast = -1;
}

void Canvas::fillPendingClear(QRect except) const
{
    if (!m_clearPending)
        return;
    m_clearPending = false;
    fillBackExcept(except);
}

void Canvas::fillBackExcept(QRect except) const
{
    auto &image = const_cast<QImage &>(m_image);
    except &= image.rect();
    if (except.isEmpty()) {
        image.fill(toQColor(m_backColor));
        return;
    }
    // The bands above and below what is left out, and the parts beside it.
    const QRgb back = toQColor(m_backColor).rgb();
    const QRect bands[] = {
        QRect(0, 0, image.width(), except.top()),
        QRect(0, except.bottom() + 1, image.width(), image.height() - except.bottom() - 1),
        QRect(0, except.top(), except.left(), except.height()),
        QRect(except.right() + 1, except.top(), image.width() - except.right() - 1, except.height())};
    for (const QRect &band : bands) {
        for (int y = band.top(); y <= band.bottom() && band.width() > 0; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            std::fill(row + band.left(), row + band.left() + band.width(), back);
        }
    }
}

void Canvas::flushColumns() const
{
    if (m_columnsLast < m_columnsFirst)
        return;
    // The runs of neighbouring columns, each copied into every row at once.
    std::vector<std::pair<int, int>> runs;
    for (int x = m_columnsFirst; x <= m_columnsLast; ++x) {
        if (!m_columns[size_t(x)])
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    // A clear that the columns cover from edge to edge need not be filled.
    if (runs.size() == 1 && runs.front() == std::pair(0, m_image.width() - 1))
        m_clearPending = false;
    fillPendingClear();
    auto *bits = const_cast<QImage &>(m_image).bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (int y = 0; y < m_image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
        for (const auto &[first, last] : runs)
            std::memcpy(row + first, m_columns.data() + first, size_t(last - first + 1) * sizeof(QRgb));
    }
    std::fill(m_columns.begin() + m_columnsFirst, m_columns.begin() + m_columnsLast + 1, 0);
    m_columnsFirst = 0;
    m_columnsLast = -1;
}

void Canvas::changed()
{
    // One request until the drawing is painted: a grating of a thousand
    // lines needs one repaint, not a thousand requests for it.
    if (m_changeRequested)
        return;
    m_changeRequested = true;
    canvasChanged();
}

bool Canvas::fillAxisLine(QPoint a, QPoint b, QRgb color, qreal penWidth)
{
    const bool vertical = a.x() == b.x();
    if (vertical == (a.y() == b.y()))
        return false; // slanted, or a single point
    const int from = vertical ? a.y() : a.x(), to = vertical ? b.y() : b.x();
    const linepixels::AxisShape &shape = linepixels::axisShape(penWidth, vertical, to > from);
    const int lo = std::min(from, to), hi = std::max(from, to);
    if (!shape.usable || hi - lo < shape.minLength)
        return false;
    const int across = vertical ? a.x() : a.y();
    const int width = m_image.width(), height = m_image.height();

    if (vertical && lo + shape.bodyStart <= 0 && hi + shape.tailStart >= height) {
        // The body covers every row and the caps none: the columns take the
        // colour from top to bottom, copied down when something else is drawn
        // or the drawing is shown.
        const int first = std::max(0, across + shape.body.first);
        const int last = std::min(width - 1, across + shape.body.last);
        if (first > last)
            return true;
        for (int x = first; x <= last; ++x)
            m_columns[size_t(x)] = color;
        if (m_columnsLast < m_columnsFirst) {
            m_columnsFirst = first;
            m_columnsLast = last;
        } else {
            m_columnsFirst = std::min(m_columnsFirst, first);
            m_columnsLast = std::max(m_columnsLast, last);
        }
        return true;
    }

    makeCurrent();
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const int alongEnd = vertical ? height : width, acrossEnd = vertical ? width : height;
    shape.forRows(lo, hi, [&](int u, linepixels::Span span) {
        if (u < 0 || u >= alongEnd)
            return;
        const int first = std::max(0, across + span.first), last = std::min(acrossEnd - 1, across + span.last);
        for (int v = first; v <= last; ++v) {
            const int x = vertical ? v : u, y = vertical ? u : v;
            reinterpret_cast<QRgb *>(bits + y * stride)[x] = color;
        }
    });
    return true;
}

bool Canvas::fillSegment(QPoint a, QPoint b, QRgb color, qreal penWidth)
{
    // Only lines whose pixels all lie inside the image: QPainter clips a
    // slanted line that crosses the edge before drawing it, which shifts
    // its pixels a little.
    const int width = m_image.width(), height = m_image.height();
    const int margin = int(std::ceil(penWidth)) + 2;
    if (std::min(a.x(), b.x()) < margin || std::min(a.y(), b.y()) < margin || std::max(a.x(), b.x()) >= width - margin
        || std::max(a.y(), b.y()) >= height - margin)
        return false;
    const std::vector<linepixels::RowSpan> *rows = linepixels::segment(penWidth, b.x() - a.x(), b.y() - a.y());
    if (!rows)
        return false;
    makeCurrent();
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (const linepixels::RowSpan &r : *rows) {
        auto *line = reinterpret_cast<QRgb *>(bits + (a.y() + r.row) * stride);
        std::fill(line + a.x() + r.span.first, line + a.x() + r.span.last + 1, color);
    }
    return true;
}

QPointF Canvas::toDevice(QPointF twips) const
{
    return twips * (m_dpr / TwipsPerPixel);
}

void Canvas::paintClear()
{
    forgetStrokes(false);
    if (m_image.isNull() && m_picture.isNull()) {
        changed(); // nothing drawn: the back colour shows as it is
        return;
    }
    ensureImage();
    dropPending(); // all of it is cleared away
    if (m_picture.isNull() && fastDrawingOn()) {
        m_clearPending = true;
    } else {
        QPainter &p = painter(QPainter::CompositionMode_Source);
        const QRectF pictureArea(QPointF(0, 0), QSizeF(m_picture.size()) * m_dpr);
        // The back colour shows only where the picture does not reach, when
        // the picture covers whole device pixels.
        if (!m_picture.isNull() && fastDrawingOn() && m_dpr == std::floor(m_dpr))
            fillBackExcept(pictureArea.toRect());
        else
            p.fillRect(m_image.rect(), toQColor(m_backColor));
        if (!m_picture.isNull())
            p.drawImage(pictureArea, m_picture);
    }
    changed();
}

void Canvas::paintPoint(QPointF pt, OleColor color, int width)
{
    const QPointF twips = toTwips(pt);
    record({Stroke::Kind::Point, width, color, twips, {}});
    drawPoint(twips, color, width);
}

void Canvas::paintLine(QPointF from, QPointF to, OleColor color, int width)
{
    const QPointF a = toTwips(from), b = toTwips(to);
    record({Stroke::Kind::Line, width, color, a, b});
    drawLine(a, b, color, width);
}

void Canvas::paintBox(QPointF from, QPointF to, OleColor color, bool filled)
{
    const QPointF a = toTwips(from), b = toTwips(to);
    record({filled ? Stroke::Kind::FilledBox : Stroke::Kind::Box, 0, color, a, b});
    drawBox(a, b, color, filled);
}

void Canvas::paintCircle(QPointF centre, double radius, OleColor color, int width)
{
    const QPointF c = toTwips(centre);
    const double r = userToTwipsX(radius);
    record({Stroke::Kind::Circle, width, color, c, QPointF(r, 0)});
    drawCircle(c, r, color, width);
}

void Canvas::paintDisc(QPointF centre, double radius, OleColor color)
{
    const QPointF c = toTwips(centre);
    const double r = userToTwipsX(radius);
    record({Stroke::Kind::Disc, 0, color, c, QPointF(r, 0)});
    drawDisc(c, r, color);
}

void Canvas::paintPicture(const QImage &picture, QRectF target, QRectF source, RasterOp op)
{
    const QPointF topLeft = toTwips(target.topLeft()), bottomRight = toTwips(target.bottomRight());
    if (m_recording && !m_strokesLost) {
        // The picture is kept as it is now (it is shared, not copied, unless
        // the window changes it later).
        record({Stroke::Kind::Picture, int(m_strokePictures.size()), 0, topLeft, bottomRight});
        if (!m_strokesLost) {
            m_strokePictures.push_back({picture, source, op});
            m_strokePictureBytes += picture.sizeInBytes();
        }
    }
    drawPicture(picture, topLeft, bottomRight, source, op);
}

void Canvas::drawPoint(QPointF twips, OleColor color, int width)
{
    makeCurrent();
    const QPointF d = toDevice(twips);
    if (!std::isfinite(d.x()) || !std::isfinite(d.y()))
        return;
    const QColor c = toQColor(color);
    const double size = width * m_dpr;
    if (size <= 1.0) {
        const int x = int(std::floor(d.x())), y = int(std::floor(d.y()));
        if (!m_image.rect().contains(x, y))
            return;
        if (fastDrawingOn())
            reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = c.rgb();
        else
            painter(QPainter::CompositionMode_Source).fillRect(x, y, 1, 1, c);
    } else if (std::abs(d.x()) < Limit && std::abs(d.y()) < Limit) {
        QPainter &p = painter();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const QPointF centre(std::floor(d.x()) + 0.5, std::floor(d.y()) + 0.5);
        p.drawEllipse(centre, size / 2, size / 2);
        m_penWidth = -1;
    }
    changed();
}

void Canvas::drawLine(QPointF from, QPointF to, OleColor color, int width)
{
    if (m_image.isNull())
        ensureImage();
    QPointF a = toDevice(from), b = toDevice(to);
    if (!clipLine(a, b))
        return;
    // Whole device pixels, so that lines a fraction of a pixel apart still
    // cover every column between them.
    const QPoint p1(int(std::floor(a.x())), int(std::floor(a.y())));
    const QPoint p2(int(std::floor(b.x())), int(std::floor(b.y())));
    const QRgb rgb = toRgb(color);
    const qreal penWidth = width <= 1 && m_dpr == 1 ? 0 : width * m_dpr;
    if (!fastDrawingOn() || !(fillAxisLine(p1, p2, rgb, penWidth) || fillSegment(p1, p2, rgb, penWidth))) {
        QPainter &p = painter();
        if (rgb != m_penColor || penWidth != m_penWidth) {
            p.setPen(linepixels::pen(rgb, penWidth));
            m_penColor = rgb;
            m_penWidth = penWidth;
        }
        p.drawLine(p1, p2);
    }
    changed();
}

void Canvas::drawBox(QPointF from, QPointF to, OleColor color, bool filled)
{
    makeCurrent();
    QPointF a = toDevice(from), b = toDevice(to);
    if (!clipLine(a, b))
        return;
    const QRect r = QRect(QPoint(int(std::floor(a.x())), int(std::floor(a.y()))),
                          QPoint(int(std::floor(b.x())), int(std::floor(b.y()))))
                        .normalized();
    QPainter &p = painter();
    if (filled) {
        p.fillRect(r, toQColor(color));
    } else {
        p.setPen(QPen(toQColor(color), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        m_penWidth = -1;
    }
    changed();
}

bool Canvas::deviceCircle(QPointF centre, double radius, QPointF &c, double &r)
{
    makeCurrent();
    c = toDevice(centre);
    r = radius * m_dpr / TwipsPerPixel;
    return std::isfinite(r) && std::abs(c.x()) <= Limit && std::abs(c.y()) <= Limit && r <= Limit;
}

void Canvas::drawCircle(QPointF centre, double radius, OleColor color, int width)
{
    QPointF c;
    double r;
    if (!deviceCircle(centre, radius, c, r))
        return;
    QPainter &p = painter();
    p.setPen(QPen(toQColor(color), width <= 1 && m_dpr == 1 ? 0 : width * m_dpr));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    m_penWidth = -1;
    changed();
}

void Canvas::drawDisc(QPointF centre, double radius, OleColor color)
{
    QPointF c;
    double r;
    if (!deviceCircle(centre, radius, c, r))
        return;
    QPainter &p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(color));
    p.drawEllipse(c, r, r);
    m_penWidth = -1;
    changed();
}

bool Canvas::combinePicture(const QImage &picture, QPoint at, QRect source, RasterOp op)
{
    // Only whole 32-bit pixels one to one, combined in place as QPainter's
    // raster operations combine them (which it would do span by span, handing
    // a large picture to its thread pool and waiting for it).
    if (op == RasterOp::SrcCopy || picture.format() != QImage::Format_RGB32)
        return false;
    // The part of the source inside the picture, and where it lands.
    const QRect inside = source & picture.rect();
    at += inside.topLeft() - source.topLeft();
    const QRect target = QRect(at, inside.size()) & m_image.rect();
    if (target.isEmpty())
        return true;
    const QPoint from = inside.topLeft() + (target.topLeft() - at);
    for (int y = 0; y < target.height(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(picture.constScanLine(from.y() + y)) + from.x();
        auto *d = reinterpret_cast<QRgb *>(m_image.scanLine(target.top() + y)) + target.left();
        switch (op) {
        case RasterOp::SrcPaint:
            for (int x = 0; x < target.width(); ++x)
                d[x] |= s[x];
            break;
        case RasterOp::SrcAnd:
            for (int x = 0; x < target.width(); ++x)
                d[x] = (d[x] & s[x]) | 0xFF000000;
            break;
        default:
            for (int x = 0; x < target.width(); ++x)
                d[x] = (d[x] ^ s[x]) | 0xFF000000;
            break;
        }
    }
    return true;
}

void Canvas::drawPicture(const QImage &picture, QPointF topLeftTwips, QPointF bottomRightTwips, QRectF source,
                         RasterOp op)
{
    if (m_image.isNull())
        ensureImage();
    const QPointF topLeft = toDevice(topLeftTwips);
    const QPointF bottomRight = toDevice(bottomRightTwips);
    const QRectF device(topLeft, bottomRight);
    if (!std::isfinite(device.width()) || std::abs(device.left()) > Limit || std::abs(device.top()) > Limit)
        return;
    const bool unscaled = m_dpr == 1 && device.size() == source.size() && source.topLeft().toPoint() == source.topLeft()
        && device.topLeft().toPoint() == device.topLeft();
    if (unscaled && fastDrawingOn()) {
        if (op == RasterOp::SrcCopy && m_columnsLast < m_columnsFirst) {
            // A clear not yet filled in is filled only where the copy does
            // not land (a copy replaces what lies beneath it).
            const QRect inside = source.toRect() & picture.rect();
            fillPendingClear(
                QRect(device.topLeft().toPoint() + inside.topLeft() - source.toRect().topLeft(), inside.size()));
        } else if (combinePicture(picture, device.topLeft().toPoint(), source.toRect(), op)) {
            changed();
            return;
        }
    }
    makeCurrent();
    QPainter &p = painter(compositionFor(op));
    if (unscaled) {
        // The common case: an unscaled block copy, the fast path.
        p.drawImage(device.topLeft().toPoint(), picture, source.toRect());
    } else {
        p.drawImage(device, picture, source);
    }
    changed();
}

} // namespace forms
