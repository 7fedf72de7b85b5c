#pragma once
// What a screen reader is told about a page (DocumentView) and about
// decoration.
//
// A page is a document: its text is the page's text, read and walked
// through the text interface (pictures stand in it as U+FFFC, as embedded
// objects do); its name is what its window calls it, else the page's
// title, which is also its description. Its children are the page's
// headings, pictures and paragraphs in the page's order: a heading (role
// Heading) and a paragraph (role Paragraph) by their text, a picture (role
// Graphic) by its description, the page's alt text.
//
// Decoration (an empty strip a window lays out for its looks) has no name
// and is kept out of what a screen reader reads.

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace forms {

// The interface for a page view or for decoration, nullptr for anything
// else; the controls' accessibility factory asks it first.
QAccessibleInterface *documentAccessible(const QString &className, QObject *object);

// Marks a control as decoration, and tells whether one is.
void setDecoration(QWidget *control);
bool isDecoration(const QWidget *control);

} // namespace forms
