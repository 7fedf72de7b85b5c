/*
 * Runs the picture commands. The constructor reads the menu table to learn which window names are
 * demonstrations and which main-window items are copy, save and print. It then tracks
 * registry-made windows, MDI activation and keyboard focus to keep m_recent, a list of
 * demonstration windows with the most recently active first. Each change to that list, and each
 * hide, re-checks target() and enables or disables the three items together. Each command takes
 * the picture first, then asks through a replaceable chooser while CloseWatch notices the window
 * going away. The scale and the choosers are function-local statics shared by every instance.
 */
#include "picturecommands.h"

#include "menutable.h"
#include "picturefiles.h"
#include "windowregistry.h"

#include "forms/events.h"
#include "forms/form.h"
#include "forms/menuitem.h"
#include "forms/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace shell {

namespace {

// One value for the whole process; it starts at 2, and setScale changes the next picture any
// instance takes.
qreal &pictureScale()
{
    static qreal scale = 2;
    return scale;
}

// Empty until a test sets one; savePicture falls back to askForFile while it is empty.
PictureCommands::FileChooser &fileChooser()
{
    static PictureCommands::FileChooser chooser;
    return chooser;
}

// Empty until a test sets one; printPicture falls back to askToPrint while it is empty.
PictureCommands::PrintChooser &printChooser()
{
    static PictureCommands::PrintChooser chooser;
    return chooser;
}

// These strings are both offered as the dialog's filters and compared in formatOfType, so the text
// shown and the text matched must stay identical.
const QString PngType = QStringLiteral("PNG picture (*.png)");
const QString JpegType = QStringLiteral("JPEG picture (*.jpg *.jpeg)");
const QString SvgType = QStringLiteral("SVG drawing (*.svg)");

// Any filter text other than the JPEG or SVG one means PNG.
PictureFormat formatOfType(const QString &type)
{
    if (type == JpegType)
        return PictureFormat::Jpeg;
    if (type == SvgType)
        return PictureFormat::Svg;
    return PictureFormat::Png;
}

// Runs a modal save dialog. On cancel, or when no file was picked, it returns an empty string and
// leaves type as it was. Otherwise it writes the filter the user ended on back into type, so the
// caller can add a suffix to a bare name.
QString askForFile(QWidget *parent, const QString &proposed, const QStringList &types, QString &type)
{
    QFileDialog dialog(parent, QStringLiteral("Save Picture As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(types);
    dialog.selectNameFilter(type);
    // A name typed without a suffix gets the chosen type's.
    dialog.setDefaultSuffix(suffixOf(formatOfType(type)));
    // Keeps the default suffix in step with the filter as the user switches; choosing JPEG makes a
    // typed "Slide" come back as "Slide.jpg".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &chosen) { dialog.setDefaultSuffix(suffixOf(formatOfType(chosen))); });
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    type = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

// The dialog edits the printer in place, so the choices made survive in the caller's QPrinter.
bool askToPrint(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Notices the window being closed (or hidden) while a dialog is open.
class CloseWatch : public QObject
{
public:
    // Starts watching at once. The guarded pointer clears itself if the window is deleted, so the
    // destructor only unhooks a window that still exists.
    explicit CloseWatch(forms::Form *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~CloseWatch() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    // Any one of three things counts as closed: a Hide seen during the watch, the window deleted,
    // or the window no longer shown at the moment of asking.
    bool closed() const { return m_closed || !m_window || !m_window->isShown(); }

protected:
    // Only takes note; returning false lets the window handle every event as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_closed = true;
        return false;
    }

private:
    QPointer<forms::Form> m_window;
    bool m_closed = false;
};

// How a message names the window.
QString windowName(const QString &caption)
{
    // An empty caption still gives a readable subject; the caption "Mach Bands" gives: The window
    // "Mach Bands".
    return caption.isEmpty() ? QStringLiteral("The window") : QStringLiteral("The window \"%1\"").arg(caption);
}

void noMemory(const forms::Form *window)
{
    forms::MsgBox(QStringLiteral("%1 is too large for a picture at this resolution: there is not enough memory.")
                      .arg(windowName(window->Caption())));
}

// The window's picture as it is now, or nothing when the window is gone
// or there is no memory for the picture (which a message says).
std::optional<WindowPicture> pictureNow(forms::Form *window)
{
    // A window already gone or hidden yields nothing and shows no message.
    if (!window || !window->isShown())
        return std::nullopt;
    WindowPicture picture = takePicture(window, PictureCommands::scale());
    // A null image from takePicture is taken to mean the allocation failed at this scale.
    if (picture.image.isNull()) {
        noMemory(window);
        return std::nullopt;
    }
    return picture;
}

} // namespace

PictureCommands::PictureCommands(QMainWindow *main, QMdiArea *mdiArea, WindowRegistry *registry)
    : QObject(main)
{
    // The demonstrations are the windows of every menu but Help (the About
    // window and the guide are not).
    QString menu;
    // Walks the whole table once, tracking the current top-level menu by its level-1 row.
    for (const MenuEntry &entry : menuTable()) {
        if (entry.level == 1)
            menu = entry.name;
        // Help's windows are left out by checking the menu's name, so renaming that row would make
        // the About window a demonstration.
        if (entry.create && menu != QLatin1String("mnuHelp"))
            m_demonstrations << entry.window;
        if (entry.action == MenuAction::CopyPicture || entry.action == MenuAction::SavePicture
            || entry.action == MenuAction::PrintPicture) {
            // Items are looked up by object name in the main window, so its menus must already
            // exist. A missing item is skipped, which leaves m_items short; showWindowMenu then
            // offers nothing. The items keep table order: copy, save, print.
            if (auto *item = main->findChild<forms::MenuItem *>(entry.name))
                m_items << item;
        }
    }
    // Windows made later arrive through formCreated; those the registry already holds are followed
    // now, so the registry may have made windows before this object exists.
    connect(registry, &WindowRegistry::formCreated, this, &PictureCommands::follow);
    for (forms::Form *window : registry->forms())
        follow(window);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *frame) {
        // The frame is null when no subwindow is active, and a frame whose widget is not a Form is
        // ignored.
        if (auto *window = frame ? qobject_cast<forms::Form *>(frame->widget()) : nullptr)
            activated(window);
    });
    // A control taking the keyboard: its window is the one in use.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Climbs from the focused widget to the first enclosing Form, so focus in a nested control
        // credits that control's window. Focus leaving the program gives a null widget and changes
        // nothing.
        for (QWidget *w = now; w; w = w->parentWidget()) {
            if (auto *window = qobject_cast<forms::Form *>(w)) {
                activated(window);
                break;
            }
        }
    });
    // Hands the right-click handler to the forms library; because it captures this, the destructor
    // clears it again.
    forms::setWindowMenu([this](forms::Form *window, QPoint at) { showWindowMenu(window, at); });
    // m_recent is still empty here, so the three items start disabled.
    updateItems();
}

PictureCommands::~PictureCommands()
{
    forms::setWindowMenu({});
}

void PictureCommands::setScale(qreal scale)
{
    pictureScale() = scale;
}

qreal PictureCommands::scale()
{
    return pictureScale();
}

void PictureCommands::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

void PictureCommands::setPrintChooser(PrintChooser chooser)
{
    printChooser() = std::move(chooser);
}

bool PictureCommands::isDemonstration(const forms::Form *window) const
{
    // Demonstrations are recognised by objectName, so each window must carry its table name; null
    // never counts.
    return window && m_demonstrations.contains(window->objectName());
}

void PictureCommands::follow(forms::Form *window)
{
    // Only demonstrations get the filter, so no other window's events reach eventFilter.
    if (isDemonstration(window))
        window->installEventFilter(this);
}

bool PictureCommands::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        // A window shown comes to the front. Child windows are told when the
        // main window is activated: the MDI area says which of them is active.
        if (auto *window = qobject_cast<forms::Form *>(watched);
            window && (event->type() == QEvent::Show || window->isWindow()))
            activated(window);
        break;
    case QEvent::Hide:
        // Once the event is over: a window being deleted is hidden on its way
        // out, and is no longer one to look at.
        QMetaObject::invokeMethod(this, &PictureCommands::updateItems, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    // Passes every event through; this filter never consumes one.
    return QObject::eventFilter(watched, event);
}

void PictureCommands::activated(forms::Form *window)
{
    // Activity in any other window leaves the list and the items untouched.
    if (!isDemonstration(window))
        return;
    // Moves the window to the front without duplicating it: with [A, B, C] and B activated, the
    // list becomes [B, A, C].
    m_recent.removeAll(window);
    m_recent.prepend(window);
    updateItems();
}

forms::Form *PictureCommands::target() const
{
    // Skips entries that were deleted or are hidden, so closing the front window hands the
    // commands to the next shown one. Such entries are not removed from the list.
    for (const QPointer<forms::Form> &window : m_recent) {
        if (window && window->isShown())
            return window;
    }
    return nullptr;
}

void PictureCommands::updateItems()
{
    const bool any = target() != nullptr;
    // The three items are enabled or disabled together; no command is judged on its own.
    for (forms::MenuItem *item : m_items)
        item->setEnabled(any);
}

void PictureCommands::showWindowMenu(forms::Form *window, QPoint at)
{
    // Needs exactly the three items in their table order, because index i below pairs m_items[i]
    // with commands[i].
    if (!isDemonstration(window) || m_items.size() != 3)
        return;
    // Parented to the window and deleted once closed, so each right click builds a fresh menu.
    auto *menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The File menu's items, with their keys beside them, for this window.
    void (PictureCommands::*const commands[])(forms::Form *) = {
        &PictureCommands::copyPicture, &PictureCommands::savePicture, &PictureCommands::printPicture};
    for (int i = 0; i < 3; ++i) {
        const forms::MenuItem *item = m_items[i];
        QAction *action =
            menu->addAction(item->text() + QLatin1Char('\t') + item->shortcut().toString(QKeySequence::NativeText));
        action->setObjectName(item->objectName());
        // The window may be deleted while the menu is open; choosing a command then does nothing.
        const QPointer<forms::Form> target(window);
        const auto command = commands[i];
        forms::on(action, &QAction::triggered, this, [this, target, command](bool) {
            if (target)
                (this->*command)(target);
        });
    }
    menu->popup(at);
}

void PictureCommands::copyPicture(forms::Form *window)
{
    const std::optional<WindowPicture> taken = pictureNow(window);
    if (!taken)
        return;
    const WindowPicture &picture = *taken;
    // setMimeData takes ownership of this object, so it is never deleted here.
    auto *data = new QMimeData;
    data->setImageData(picture.image);
    // Programs that take vector drawings paste the shapes instead.
    if (!picture.svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), picture.svg);
    QGuiApplication::clipboard()->setMimeData(data);
}

void PictureCommands::savePicture(forms::Form *window)
{
    // The picture is of the moment the command was chosen; the window goes
    // on while the user picks a file.
    const std::optional<WindowPicture> taken = pictureNow(window);
    if (!taken)
        return;
    const WindowPicture &picture = *taken;
    QStringList types{PngType, JpegType};
    if (!picture.svg.isEmpty())
        types << SvgType;
    QString type = PngType;
    // The first save proposes the Pictures folder if it exists, otherwise the home folder; after
    // that it proposes the folder of the last save.
    if (m_folder.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        m_folder = QDir(pictures).exists() ? pictures : QDir::homePath();
    }
    // The proposed name ends in .png because PNG is the proposed type: a caption "Color Mixer"
    // gives "<folder>/Color Mixer.png".
    const QString proposed = QDir(m_folder).filePath(pictureFileName(picture.caption) + QStringLiteral(".png"));
    QString path;
    bool closed = false;
    {
        // The block ends the watch right after the dialog, so its filter is removed before any
        // message box appears.
        const CloseWatch watch(window);
        const FileChooser choose = fileChooser() ? fileChooser() : FileChooser(askForFile);
        path = choose(window->window(), proposed, types, type);
        closed = watch.closed();
    }
    // The cancel check comes first, so cancelling for a window that has closed gives no message.
    if (path.isEmpty())
        return; // cancelled
    if (closed) {
        forms::MsgBox(QStringLiteral("%1 was closed while the file dialog was open, so its picture was not saved.")
                          .arg(windowName(picture.caption)));
        return;
    }
    // The file's own suffix says the format; a name without one gets the
    // chosen type's.
    std::optional<PictureFormat> format = formatOfFile(path);
    if (!format) {
        format = formatOfType(type);
        path += QLatin1Char('.') + suffixOf(*format);
    }
    // The folder is remembered even if the write below fails.
    m_folder = QFileInfo(path).absolutePath();
    QString reason;
    // An .svg name for a window with no vector drawing gets a reason instead of a write.
    if (*format == PictureFormat::Svg && picture.svg.isEmpty())
        reason = QStringLiteral("this window shows pictures made of pixels, which are saved as PNG or JPEG");
    else
        reason = writePicture(picture, path, *format);
    if (!reason.isEmpty())
        forms::MsgBox(QStringLiteral("The picture could not be saved as \"%1\": %2.")
                          .arg(QDir::toNativeSeparators(path), reason));
}

void PictureCommands::printPicture(forms::Form *window)
{
    const std::optional<WindowPicture> taken = pictureNow(window);
    if (!taken)
        return;
    const WindowPicture &picture = *taken;
    // Made once and kept, so the printer, paper and other dialog choices carry over to the next
    // print.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setDocName(picture.caption.isEmpty() ? QStringLiteral("Lumivara") : picture.caption);
    // Set again on every print from the picture's proportions; a square picture prints portrait.
    m_printer->setPageOrientation(picture.image.width() > picture.image.height() ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
    bool accepted = false;
    bool closed = false;
    {
        const CloseWatch watch(window);
        const PrintChooser choose = printChooser() ? printChooser() : PrintChooser(askToPrint);
        accepted = choose(*m_printer, window->window());
        closed = watch.closed();
    }
    if (!accepted)
        return;
    if (closed) {
        forms::MsgBox(QStringLiteral("%1 was closed while the print dialog was open, so its picture was not printed.")
                          .arg(windowName(picture.caption)));
        return;
    }
    // The namespace qualifier calls the free function in picturefiles rather than this member of
    // the same name.
    if (const QString reason = shell::printPicture(picture, *m_printer); !reason.isEmpty())
        forms::MsgBox(QStringLiteral("The picture could not be printed: %1.").arg(reason));
}

} // namespace shell
