/*
 * Renders a form, with its child controls, either as a bitmap or as SVG. windowPicture paints into
 * an RGB32 image whose pixel count grows with scale and the screen's pixel ratio, but whose size
 * on paper stays that of the screen. windowSvg first asks drawnAsShapes whether the form and every
 * visible descendant pass showsShapesOnly, and returns an empty array if not. Both paint through
 * QWidget::render with the same flags, so the two outputs agree.
 */
#include "forms/windowpicture.h"

#include "forms/form.h"
#include "forms/image.h"
#include "forms/olecontainer.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <QTextBrowser>

namespace forms {

namespace {

constexpr QWidget::RenderFlags InsideAndControls = QWidget::DrawWindowBackground | QWidget::DrawChildren;

// Whether the widget, as it is now, shows only shapes, text and controls.
bool showsShapesOnly(QWidget *widget)
{
    if (const auto *canvas = dynamic_cast<const Canvas *>(widget))
        return canvas->drawnAsShapes();
    if (const auto *image = qobject_cast<const Image *>(widget))
        return image->Picture().isNull();
    // Any other widget counts as shapes, unless it is an OleContainer or a QTextBrowser.
    return !qobject_cast<OleContainer *>(widget) && !qobject_cast<QTextBrowser *>(widget);
}

} // namespace

QImage windowPicture(Form *window, qreal scale)
{
    const qreal ratio = scale * window->devicePixelRatioF();
    // For example, a 400 x 300 form at scale 2 with a pixel ratio of 1.5 gives a ratio of 3 and a
    // 1200 x 900 image.
    QImage picture((QSizeF(window->size()) * ratio).toSize(), QImage::Format_RGB32);
    // A zero-sized form or a failed allocation gives a null image, returned as an empty one.
    if (picture.isNull())
        return {};
    // The painter then works in the form's logical coordinates.
    picture.setDevicePixelRatio(ratio);
    picture.fill(window->palette().color(QPalette::Window));
    // As large on paper or a slide as on the screen, with more pixels.
    picture.setDotsPerMeterX(qRound(window->logicalDpiX() * scale / 0.0254));
    picture.setDotsPerMeterY(qRound(window->logicalDpiY() * scale / 0.0254));
    QPainter p(&picture);
    window->render(&p, QPoint(), QRegion(), InsideAndControls);
    return picture;
}

bool drawnAsShapes(Form *window)
{
    if (!showsShapesOnly(window))
        return false;
    // Finds all descendants, not only direct children.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    return std::all_of(widgets.begin(), widgets.end(),
                       [window](QWidget *w) { return !w->isVisibleTo(window) || showsShapesOnly(w); });
}

QByteArray windowSvg(Form *window)
{
    if (!drawnAsShapes(window))
        return {};
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(window->size());
    generator.setViewBox(QRect(QPoint(0, 0), window->size()));
    // A logical pixel is as large as on the screen.
    generator.setResolution(window->logicalDpiX());
    generator.setTitle(window->Caption());
    QPainter p(&generator);
    window->render(&p, QPoint(), QRegion(), InsideAndControls);
    // The generator writes the rest of the document only when painting ends, so the buffer is
    // complete only after this.
    p.end();
    return svg.data();
}

} // namespace forms
