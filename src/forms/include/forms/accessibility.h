#pragma once
// What a screen reader is told about the controls. Every control answers
// with a role and a name: a button, check box or option button its caption
// (without the "&"), a scroll bar or text box the caption of the label
// beside or above it (and its value), a label its caption, a picture box,
// shape or image what it shows (the window names it), a frame its caption.
// A control built on a Qt widget is announced through that widget, the one
// that takes the focus; the control around it is a plain container that
// screen readers pass over.

#include <QString>

class QWidget;

namespace forms {

class Control;
class Label;

// Installs the controls' accessible interfaces; done by the first control
// made, so no program has to remember it.
void installAccessibility();

// The caption as a screen reader says it: "&" access-key marks removed
// ("&&" is a literal ampersand), runs of blanks and line breaks made one.
QString spokenCaption(const QString &caption);

// The label that names control: the nearest label with a caption of words
// in the same container, to its left on the same row, else above it, else
// to its right. Labels holding only a number are readings, not names.
Label *findNameLabel(const Control *control);

// Gives every control of the window that has no name of its own the name
// a screen reader should use (see above); the window does it once its
// controls are made and loaded.
void nameControls(QWidget *window);

} // namespace forms
