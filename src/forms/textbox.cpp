#include "forms/textbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <functional>

namespace forms {

namespace {

// Pasted or dropped text goes in only as far as the box has room, and the
// box is told what is coming before it is laid out.
class PlainTextEdit : public QPlainTextEdit
{
public:
    PlainTextEdit(QWidget *parent, std::function<void(const QString &)> arriving)
        : QPlainTextEdit(parent)
        , m_arriving(std::move(arriving))
    {
    }

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source->hasText())
            return;
        const int room =
            TextBox::MultiLineLimit - int(document()->characterCount() - 1) + int(textCursor().selectedText().size());
        if (room <= 0)
            return;
        // Lines copied from elsewhere may end in CR LF: one break each.
        QString text = source->text();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text.truncate(room);
        m_arriving(text);
        insertPlainText(text);
    }

private:
    std::function<void(const QString &)> m_arriving;
};

// Pasted text goes in only as far as the box has room. Qt's own paste into
// a full box copies the rest of the clipboard once for every character it
// inserts, which makes a pasted document freeze the program.
class LineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    void pasteFrom(QClipboard::Mode mode)
    {
        if (isReadOnly())
            return;
        const int room = maxLength() - int(text().size() - selectedText().size());
        const QString clip = QGuiApplication::clipboard()->text(mode).left(std::max(0, room));
        if (!clip.isEmpty() || hasSelectedText())
            insert(clip);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Paste))
            pasteFrom(QClipboard::Clipboard);
        else
            QLineEdit::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            pasteFrom(QClipboard::Selection);
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu *menu = createStandardContextMenu();
        if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
            paste->disconnect();
            connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
};

// Word boundaries are looked for only while no run of the text without a
// break is longer than this; beyond it, laying the text out word by word
// grows with the square of the run.
constexpr int LongestWrappedWord = 500;

bool hasLongRun(const QString &text)
{
    int run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWrappedWord)
            return true;
    }
    return false;
}

} // namespace

TextBox::TextBox(QWidget *parent, bool multiLine)
    : Control(parent)
{
    QWidget *inner;
    if (multiLine) {
        m_multi = new PlainTextEdit(this, [this](const QString &text) {
            if (hasLongRun(text))
                setWrapAnywhere(true);
        });
        m_multi->setTabChangesFocus(true);
        m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
            setWrapAnywhere(hasLongRun(m_multi->toPlainText()));
            emit Change();
        });
        inner = m_multi;
    } else {
        m_single = new LineEdit(this);
        // MaxLength is enforced on typing only; code may write any length
        // up to the box's own limit.
        m_single->setMaxLength(SingleLineLimit);
        connect(m_single, &QLineEdit::textChanged, this, &TextBox::Change);
        inner = m_single;
    }
    embed(inner);
    inner->installEventFilter(this);
    applyLook();
}

QWidget *TextBox::editor() const
{
    return m_multi ? static_cast<QWidget *>(m_multi) : m_single;
}

QString TextBox::Text() const
{
    if (m_multi) {
        // Lines are separated by CR LF, as the windows write them.
        QString text = m_multi->toPlainText();
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return text;
    }
    return m_single->text();
}

void TextBox::setText(const QString &text)
{
    if (text == Text())
        return;
    if (m_multi) {
        // Line breaks count as one character, as typed ones do.
        QString plain = text;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        plain.truncate(MultiLineLimit);
        setWrapAnywhere(hasLongRun(plain));
        m_multi->setPlainText(plain);
        applyLook();
    } else {
        m_single->setText(text.left(SingleLineLimit));
        // Text set by code is shown from its start, as the classic box
        // shows it (Qt would show its end: "Upper Value" and "Lower Value"
        // would both read "Value"). A box the user is typing in keeps the
        // caret where the typing is.
        if (!m_single->hasFocus())
            m_single->setCursorPosition(0);
    }
}

void TextBox::apply(const Design &design)
{
    if (design.alignment)
        setAlignment(*design.alignment);
    if (design.maxLength)
        setMaxLength(*design.maxLength);
    if (design.borderStyle)
        setBorderStyle(*design.borderStyle);
    if (design.backColor)
        setBackColor(*design.backColor);
    if (design.foreColor)
        setForeColor(*design.foreColor);
    if (design.locked)
        setLocked(*design.locked);
    applyCommon(design);
    // The text last: it is shown in the font and alignment designed.
    if (design.text)
        setText(*design.text);
}

void TextBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    applyLook();
}

int TextBox::SelStart() const
{
    return m_multi ? m_multi->textCursor().position() : m_single->cursorPosition();
}

void TextBox::setSelStart(int position)
{
    if (m_multi) {
        QTextCursor cursor = m_multi->textCursor();
        cursor.setPosition(std::clamp(position, 0, int(m_multi->toPlainText().size())));
        m_multi->setTextCursor(cursor);
    } else {
        m_single->setCursorPosition(std::clamp(position, 0, int(m_single->text().size())));
    }
}

void TextBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyLook();
}

void TextBox::setBackColor(OleColor color)
{
    m_backColor = color;
    applyLook();
}

void TextBox::setForeColor(OleColor color)
{
    m_foreColor = color;
    applyLook();
}

void TextBox::setLocked(bool locked)
{
    m_locked = locked;
    if (m_multi)
        m_multi->setReadOnly(locked);
    else
        m_single->setReadOnly(locked);
}

void TextBox::fontChangedSpec()
{
    editor()->setFont(font());
    applyLook();
}

void TextBox::applyLook()
{
    QWidget *inner = editor();
    QPalette pal = inner->palette();
    pal.setColor(QPalette::Base, toQColor(m_backColor));
    pal.setColor(QPalette::Text, toQColor(m_foreColor));
    inner->setPalette(pal);
    const Qt::Alignment horizontal = m_alignment == RightJustify ? Qt::AlignRight
        : m_alignment == Center                                  ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    if (m_multi) {
        m_multi->setFrameShape(m_borderStyle == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
        m_multi->document()->setDocumentMargin(1);
        QTextOption option = m_multi->document()->defaultTextOption();
        option.setAlignment(horizontal);
        option.setWrapMode(m_wrapAnywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_multi->document()->setDefaultTextOption(option);
        // Existing blocks keep their own format; align them too.
        QTextCursor cursor(m_multi->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(horizontal);
        cursor.mergeBlockFormat(format);
    } else {
        m_single->setFrame(m_borderStyle != 0);
        m_single->setAlignment(horizontal | Qt::AlignVCenter);
        m_single->setTextMargins(0, 0, 0, 0);
    }
}

void TextBox::setWrapAnywhere(bool anywhere)
{
    if (anywhere == m_wrapAnywhere)
        return;
    m_wrapAnywhere = anywhere;
    QTextOption option = m_multi->document()->defaultTextOption();
    option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_multi->document()->setDefaultTextOption(option);
}

int TextBox::selectedLength() const
{
    if (m_multi)
        return int(m_multi->textCursor().selectedText().size());
    return int(m_single->selectedText().size());
}

void TextBox::insertText(const QString &text)
{
    if (m_multi)
        m_multi->insertPlainText(text);
    else
        m_single->insert(text);
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != editor() || event->type() != QEvent::KeyPress)
        return Control::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Alt and a letter is an access key (a label's, a menu's), never
    // typing; Alt with Ctrl is AltGr on some keyboards and types.
    if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) && !key->text().isEmpty()
        && key->text().at(0).isPrint()) {
        key->ignore();
        return true;
    }
    int code = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = KeyCode::Enter;
    else if (key->key() == Qt::Key_Backspace)
        code = KeyCode::Backspace;
    else if (key->key() == Qt::Key_Escape)
        code = KeyCode::Escape;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint()
             && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        code = key->text().at(0).unicode();
    if (code == 0)
        return false; // navigation and shortcuts go to the editor as usual

    const int typed = code;
    emit KeyPress(code);
    if (code == 0)
        return true; // discarded: no character, no beep
    const bool printable = code >= 32 || (code == KeyCode::Enter && m_multi);
    const int length = m_multi ? int(m_multi->document()->characterCount() - 1) : int(m_single->text().size());
    const int limit = m_maxLength > 0 ? std::min(m_maxLength, lengthLimit()) : lengthLimit();
    if (printable && length - selectedLength() >= limit)
        return true;
    if (code != typed) {
        if (code == KeyCode::Backspace || code == KeyCode::Enter)
            return false;
        if (printable && !m_locked)
            insertText(QString(QChar(code)));
        return true;
    }
    return false;
}

} // namespace forms
