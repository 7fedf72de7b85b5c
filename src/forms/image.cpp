#include "forms/image.h"

#include "paintratio.h"

#include <QPainter>

namespace forms {

Image::Image(QWidget *parent)
    : Control(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    // A picture of the window at another resolution than the screen's
    // shows the bitmap enlarged pixel for pixel (each of its pixels a block
    // of equal ones), not smoothed: a random-dot pattern keeps its dots.
    if (paintRatio(p) != devicePixelRatioF())
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    else if (m_stretch)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch)
        p.drawImage(rect(), m_picture);
    else
        p.drawImage(0, 0, m_picture);
}

} // namespace forms
