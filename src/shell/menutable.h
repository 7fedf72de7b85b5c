#pragma once
// The main window's menu tree, top to bottom, as one table: each row is a
// menu item with its level, name and caption, what choosing it does, and
// for a command that opens a window, the window's name, its kind and how
// its one instance is made. From a menu caption to the code of its window
// is one row: the factory names the window's class.

#include <QKeySequence>
#include <QString>
#include <vector>

namespace forms {
class Form;
}

namespace shell {

enum class MenuAction {
    Submenu, // opens its sub-items
    Exit,    // ends the program
    Toggle,  // opens its window and checks the item; chosen again, closes it
    Open,    // opens its window or brings it to the front
    Nothing, // no sub-items and no handler
    Guide,   // opens the guide at the page of the demonstration in use
    // What the demonstration window most recently active shows:
    CopyPicture,  // to the clipboard
    SavePicture,  // to a file the user chooses
    PrintPicture, // on a printer the user chooses
};

enum class WindowKind {
    None,     // the item opens no window
    Child,    // shown inside the main window
    TopLevel, // a separate window with no owner
};

struct MenuEntry
{
    int level;
    QString name;
    QString caption;
    MenuAction action;
    QString window;
    WindowKind kind = WindowKind::None;
    // Makes the window's one instance; null for an item without a window.
    forms::Form *(*create)() = nullptr;
    // A key that chooses the item from any window of the program.
    QKeySequence shortcut = {};
};

const std::vector<MenuEntry> &menuTable();
// The rows of the commands that open a window, in menu order.
std::vector<const MenuEntry *> windowCommands();
// The row of the command that opens the window, or nullptr for a name no
// command opens.
const MenuEntry *findWindow(const QString &window);

} // namespace shell
