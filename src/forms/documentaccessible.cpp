/*
 * Builds what a screen reader sees of the page view. pageParts walks the document's blocks and
 * splits them into headings, paragraphs, pictures and table rows. DocumentAccessible presents the
 * view as a read-only document whose text interface maps onto the view's cursor and selection,
 * with one PartAccessible child per part. It rebuilds those children lazily in parts() whenever
 * the document object or its revision changes, telling the old ones to forget their page before
 * deleting them. documentAccessible picks DocumentAccessible for the view class and
 * DecorationAccessible for widgets marked by setDecoration, returning null for anything else.
 */
#include "forms/documentaccessible.h"

#include "forms/documentview.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace forms {

namespace {

// The dynamic property that setDecoration sets and isDecoration reads; only its being true
// matters.
const char *const DecorationProperty = "forms_decoration";
constexpr QChar ObjectReplacement(0xFFFC);

// A part of the page a screen reader reads on its own.
struct PagePart
{
    // Heading, Paragraph or Graphic; a table row is reported as a Paragraph.
    QAccessible::Role role;
    QString text; // a heading's or paragraph's text, a picture's description
    int start;    // where it begins in the page's text
    int length;   // characters of the page's text it covers
    // The block the part lies in; for a table row, the row's first block.
    QTextBlock block;
    QTextBlock lastBlock; // where it ends, for a table's row
};

// A table's row, read as a line: its cells' text one after another.
void addTableRow(QList<PagePart> &parts, QTextTable *table, QTextBlock &block)
{
    // The row of the starting block; the following blocks are taken while they stay in this same
    // row.
    const int row = table->cellAt(block.position()).row();
    QStringList cells;
    const QTextBlock first = block;
    QTextBlock last = block;
    for (; block.isValid(); block = block.next()) {
        const QTextTableCell cell = table->cellAt(block.position());
        // The row's first block is always taken, so that the page goes on.
        if (block != first && (!cell.isValid() || cell.row() != row))
            break;
        // A block that begins a cell starts a new entry, while further blocks of the same cell are
        // joined to it with a space, so cells "A" and "B"/"C" give "A, B C".
        if (cells.isEmpty() || cell.firstPosition() == block.position())
            cells << QString();
        // simplified drops the leading space added for the first block and collapses runs of
        // whitespace.
        cells.last() = (cells.last() + QLatin1Char(' ') + block.text()).simplified();
        last = block;
    }
    // Empty cells are dropped, so joining never yields ", , " for blank cells.
    cells.removeAll(QString());
    const int start = first.position();
    // The length runs from the first block's start to the end of the last block's text, leaving
    // out its separator: first at 10, last at 20 with length 6 gives 20 + 6 - 1 - 10 = 15.
    parts.append({QAccessible::Paragraph, cells.join(QLatin1String(", ")), start,
                  last.position() + last.length() - 1 - start, first, last});
}

// The page's headings, pictures and paragraphs in the page's order; a
// table's rows are read as paragraphs, row by row.
QList<PagePart> pageParts(const QTextDocument *document)
{
    QList<PagePart> parts;
    for (QTextBlock block = document->begin(); block.isValid();) {
        if (QTextTable *table = QTextCursor(block).currentTable()) {
            // addTableRow moves block past the whole row through its reference, so the loop
            // continues without calling next().
            addTableRow(parts, table, block);
            continue;
        }
        // Decided once per block, so every text run of the block shares the role.
        const QAccessible::Role textRole =
            block.blockFormat().headingLevel() > 0 ? QAccessible::Heading : QAccessible::Paragraph;
        QString text;
        int textStart = -1;
        // flush emits the text gathered since textStart as one part ending at end, skips
        // whitespace-only runs and resets; "Hi [picture] there" gives a paragraph "Hi", a graphic
        // and a paragraph "there".
        const auto flush = [&](int end) {
            if (textStart >= 0 && !text.simplified().isEmpty())
                parts.append({textRole, text.simplified(), textStart, end - textStart, block, block});
            text.clear();
            textStart = -1;
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                flush(fragment.position());
                const QTextImageFormat image = format.toImageFormat();
                // Alt text comes first, with the title as a fallback; the description may still
                // end up empty.
                QString description = image.stringProperty(QTextFormat::ImageAltText).simplified();
                if (description.isEmpty())
                    description = image.stringProperty(QTextFormat::ImageTitle).simplified();
                // An inline picture of several characters is several pictures.
                for (int i = 0; i < fragment.length(); ++i)
                    parts.append({QAccessible::Graphic, description, fragment.position() + i, 1, block, block});
                continue;
            }
            if (textStart < 0)
                textStart = fragment.position();
            text += fragment.text();
        }
        // The block's end is its last character before the block separator.
        flush(block.position() + block.length() - 1);
        block = block.next();
    }
    return parts;
}

class DocumentAccessible;

// A heading, picture or paragraph of a page. It lives while its page's
// interface lives and the page stays as it was; the page's interface makes
// new ones when the page changes.
class PartAccessible : public QAccessibleInterface, public QAccessibleTextInterface
{
public:
    // Copies the part; the page pointer is raw and is cleared by forgetPage before the page
    // deletes this interface, while the view is guarded by QPointer.
    PartAccessible(DocumentAccessible *page, DocumentView *view, const PagePart &part)
        : m_page(page)
        , m_view(view)
        , m_part(part)
    {
    }

    // Turns invalid once the view is destroyed or the page has dropped this part.
    bool isValid() const override { return m_view && m_page; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // Every part gives its text as its name; only a picture also gives it as its description,
        // which is its alt text or title.
        if (t == QAccessible::Name || (t == QAccessible::Description && m_part.role == QAccessible::Graphic))
            return m_part.text;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return m_part.role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // A hidden or destroyed view makes the part invisible; otherwise the part is offscreen
        // when its screen rectangle misses the viewport's, both in global coordinates.
        if (!m_view || !m_view->isVisible())
            s.invisible = true;
        else if (!rect().intersects(QRect(m_view->viewport()->mapToGlobal(QPoint(0, 0)), m_view->viewport()->size())))
            s.offscreen = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Pictures expose no text interface, only a name and description.
        if (t == QAccessible::TextInterface && m_part.role != QAccessible::Graphic)
            return static_cast<QAccessibleTextInterface *>(this);
        return nullptr;
    }

    // Its own text, read on its own: nothing to select or place a cursor in.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // QString::mid clamps out-of-range offsets, so a bad range yields a shorter or empty
        // string.
        return m_part.text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(m_part.text.size()); }
    // Every character reports the whole part's rectangle.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override;
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void forgetPage() { m_page = nullptr; }

private:
    DocumentAccessible *m_page;
    QPointer<DocumentView> m_view;
    PagePart m_part;
};

// The page view: a document with the page's text, and its parts as
// children.
class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DocumentAccessible(DocumentView *view)
        : QAccessibleWidget(view, QAccessible::Document)
    {
    }

    // Deleting the children first clears their page pointers, so none of them points at this
    // destroyed interface.
    ~DocumentAccessible() override { dropParts(); }

    DocumentView *view() const { return static_cast<DocumentView *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // With no accessible name or description set on the view, both fall back to the page's
        // title.
        if (t == QAccessible::Name && view()->accessibleName().isEmpty())
            return view()->title();
        if (t == QAccessible::Description && view()->accessibleDescription().isEmpty())
            return view()->title();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // Counting the children may rebuild them through parts() when the page has changed.
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessible::Id> &ids = parts();
        return index >= 0 && index < ids.size() ? QAccessible::accessibleInterface(ids[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<QAccessible::Id> &ids = parts();
        for (qsizetype i = 0; i < ids.size(); ++i) {
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A linear scan that returns the first part whose screen rectangle holds the point; x and
        // y are global coordinates.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *part = child(i);
            if (part && part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The page's text, as the view's cursor and selection see it.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = view()->textCursor();
        // Only one selection exists, at index 0; any other index, or no selection, reports an
        // empty range.
        if (selectionIndex != 0 || !cursor.hasSelection()) {
            *startOffset = *endOffset = 0;
            return;
        }
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    // Adding a selection replaces the current one, since the view holds a single selection.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(clampOffset(startOffset));
        // The anchor goes to start and the position to end, so end below start makes a backwards
        // selection, yet selectionStart and selectionEnd still report them in order.
        cursor.setPosition(clampOffset(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(clampOffset(position));
        view()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        // std::max turns a reversed range into an empty string instead of passing a negative
        // length to mid.
        return plainText().mid(startOffset, std::max(0, endOffset - startOffset));
    }
    // The whole plain text is rebuilt on each call.
    int characterCount() const override { return int(plainText().size()); }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clampOffset(offset));
        const QRect at = view()->cursorRect(cursor);
        // cursorRect is in viewport coordinates, so it is mapped to global ones.
        return QRect(view()->viewport()->mapToGlobal(at.topLeft()), at.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint at = view()->viewport()->mapFromGlobal(point);
        // A point outside the visible viewport has no offset, and -1 is returned.
        if (!view()->viewport()->rect().contains(at))
            return -1;
        return view()->cursorForPosition(at).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Scrolls by selecting the range and making the cursor visible, which replaces the user's
        // selection.
        setSelection(0, startIndex, endIndex);
        view()->ensureCursorVisible();
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Where a part lies on the screen.
    QRect partRect(const PagePart &part) const
    {
        const DocumentView *v = view();
        const QAbstractTextDocumentLayout *layout = v->document()->documentLayout();
        // Uniting the first and last blocks covers a whole table row; other parts have the same
        // block twice.
        QRectF r = layout->blockBoundingRect(part.block).united(layout->blockBoundingRect(part.lastBlock));
        if (part.role == QAccessible::Graphic && part.block.layout()) {
            // The line the picture stands in, from the picture's left edge.
            const int inBlock = part.start - part.block.position();
            const QTextLine line = part.block.layout()->lineForTextPosition(inBlock);
            if (line.isValid()) {
                const qreal left = line.cursorToX(inBlock);
                const qreal right = line.cursorToX(inBlock + 1);
                r = QRectF(r.left() + left, r.top() + line.y(), right - left, line.height());
            }
        }
        // Layout rectangles are in document coordinates; subtracting the scroll offsets gives
        // viewport coordinates, which are then mapped to the screen.
        r.translate(-v->horizontalScrollBar()->value(), -v->verticalScrollBar()->value());
        const QRect shown = r.toAlignedRect();
        return QRect(v->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

private:
    QString plainText() const { return view()->document()->toPlainText(); }
    int clampOffset(int offset) const
    {
        // characterCount includes the final paragraph separator, so "abc" counts 4 and offsets
        // clamp to 0..3; std::max keeps the upper bound from going below zero for std::clamp.
        return std::clamp(offset, 0, std::max(0, view()->document()->characterCount() - 1));
    }

    // The parts' interfaces, made again when the page has changed.
    const QList<QAccessible::Id> &parts() const
    {
        const QTextDocument *document = view()->document();
        // A new document object or any edit, which changes revision(), rebuilds the parts;
        // const_cast lets this const accessor refresh its cache.
        if (document != m_document || document->revision() != m_revision) {
            auto *self = const_cast<DocumentAccessible *>(this);
            self->dropParts();
            self->m_document = document;
            self->m_revision = document->revision();
            for (const PagePart &part : pageParts(document))
                self->m_parts.append(QAccessible::registerAccessibleInterface(new PartAccessible(self, view(), part)));
        }
        return m_parts;
    }

    void dropParts()
    {
        for (QAccessible::Id id : std::as_const(m_parts)) {
            // An id whose interface is already gone is skipped; forgetPage comes before deletion
            // so the part never reaches back to this page.
            if (auto *part = static_cast<PartAccessible *>(QAccessible::accessibleInterface(id))) {
                part->forgetPage();
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        m_parts.clear();
    }

    const QTextDocument *m_document = nullptr;
    // m_document starts null, so the first call always builds the parts whatever the revision.
    int m_revision = -1;
    QList<QAccessible::Id> m_parts;
};

QWindow *PartAccessible::window() const
{
    // A part dropped by its page has no window.
    return m_page ? m_page->window() : nullptr;
}

QAccessibleInterface *PartAccessible::parent() const
{
    return m_page;
}

QRect PartAccessible::rect() const
{
    // A part dropped by its page reports an empty rectangle.
    return m_page ? m_page->partRect(m_part) : QRect();
}

// Ignores the range: it moves the view's cursor to the part's start, dropping any selection, and
// scrolls that into view.
void PartAccessible::scrollToSubstring(int, int)
{
    if (!m_view)
        return;
    QTextCursor cursor(m_view->document());
    cursor.setPosition(m_part.start);
    m_view->setTextCursor(cursor);
    m_view->ensureCursorVisible();
}

// Decoration: there, but nothing a screen reader should read out.
class DecorationAccessible : public QAccessibleWidget
{
public:
    explicit DecorationAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Client)
    {
    }
    // Empty text for every kind, so nothing is read out.
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Reported as invisible and not focusable so that screen readers pass over it.
        s.invisible = true;
        s.focusable = false;
        return s;
    }
};

} // namespace

QAccessibleInterface *documentAccessible(const QString &className, QObject *object)
{
    // Only widgets whose class name begins with "forms::" are handled here.
    if (!object || !object->isWidgetType() || !className.startsWith(QLatin1String("forms::")))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // The view is checked first, so a marked view still gets the document interface.
    if (className == QLatin1String("forms::DocumentView"))
        return new DocumentAccessible(static_cast<DocumentView *>(widget));
    if (isDecoration(widget))
        return new DecorationAccessible(widget);
    return nullptr;
}

void setDecoration(QWidget *control)
{
    control->setProperty(DecorationProperty, true);
    // The name is cleared as well, so nothing is read even where the name is asked for directly.
    control->setAccessibleName(QString());
}

bool isDecoration(const QWidget *control)
{
    // A null widget, or one without the property (its QVariant converts to false), is not a
    // decoration.
    return control && control->property(DecorationProperty).toBool();
}

} // namespace forms
