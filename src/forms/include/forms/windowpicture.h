#pragma once
// Pictures of what a window shows, for the clipboard, a file or a printer:
// the window's inside (its client area with its controls and drawings, no
// frame), drawn afresh at a multiple of the screen's resolution rather than
// enlarged from the screen, and, for a window that shows only shapes and
// text, a vector drawing of it.

#include <QByteArray>
#include <QImage>

namespace forms {

class Form;

// The window's inside drawn at `scale` times the screen's pixel ratio (the
// picture's device pixel ratio says how many pixels make one of the
// screen's logical pixels): text, controls and drawings are drawn at that
// resolution, bitmaps enlarged pixel for pixel. Timers and animations go on
// untouched: the picture is what the window shows at this moment. Null when
// there is no memory for it.
QImage windowPicture(Form *window, qreal scale);

// The window shows nothing but shapes, text and controls: every drawing in
// it is made of points, lines, boxes and circles, and it shows no bitmap (a
// picture, an image control, a page, an embedded object's icon).
bool drawnAsShapes(Form *window);

// The window's inside as an SVG document, its drawings as shapes and its
// text as text; empty when the window is not drawn as shapes.
QByteArray windowSvg(Form *window);

} // namespace forms
