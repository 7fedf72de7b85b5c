#pragma once
// What a screen reader is told about the controls. Every control answers
// with a role and a name: a button, check box or option button its caption
// (without the "&"), a scroll bar or text box the caption of the label
// beside or above it (and its value), a label its caption, a picture box,
// shape or image what it shows (the window names it), a frame its caption.
// A control built on a Qt widget is announced through that widget, the one
// that takes the focus; the control around it is a plain container that
// screen readers pass over.

class QWidget;

namespace forms {

// Installs the controls' accessible interfaces; done by the first control
// made, so no program has to remember it.
void installAccessibility();

// Gives every control of the window that has no name of its own the name
// a screen reader should use (see above): the label that names a scroll bar
// or text box is the nearest one with a caption of words in the same
// container, to its left on the same row, else above it, else to its
// right, else below it (a label holding only a number is a reading, not a
// name). A window does it once its controls are made and loaded.
void nameControls(QWidget *window);

} // namespace forms
