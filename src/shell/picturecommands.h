#pragma once
// Copy Picture, Save Picture As and Print: what a demonstration window
// shows, for a lecturer's slides and handouts, made at twice the screen's
// resolution. The File menu's commands act on the demonstration window
// most recently active (a child window or a top-level one, whose keys reach
// them too) and are disabled while none is shown; a right click on a
// demonstration window offers the same commands for that window.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QMainWindow;
class QMdiArea;
class QPrinter;
class QWidget;

namespace forms {
class Form;
class MenuItem;
} // namespace forms

namespace shell {

class WindowRegistry;

class PictureCommands : public QObject
{
    Q_OBJECT

public:
    // The commands' menu items are the main window's rows of them in the
    // menu table.
    PictureCommands(QMainWindow *main, QMdiArea *mdiArea, WindowRegistry *registry);
    ~PictureCommands() override;

    // The window the File menu's commands act on, nullptr while no
    // demonstration window is shown.
    forms::Form *target() const;

    void copyPicture(forms::Form *window);
    void savePicture(forms::Form *window);
    void printPicture(forms::Form *window);

    // Pictures are made at this many times the screen's resolution: 2,
    // unless a test asks for another.
    static void setScale(qreal scale);
    static qreal scale();

    // The dialogs the commands ask through: the file dialog, given where
    // to propose saving, the file types offered and the one proposed (to be
    // set to the one chosen), returns the chosen file or an empty string;
    // the print dialog sets up the printer and says whether to print. Tests
    // answer them instead; an empty function puts the real dialog back.
    using FileChooser =
        std::function<QString(QWidget *parent, const QString &proposed, const QStringList &types, QString &type)>;
    using PrintChooser = std::function<bool(QPrinter &printer, QWidget *parent)>;
    static void setFileChooser(FileChooser chooser);
    static void setPrintChooser(PrintChooser chooser);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isDemonstration(const forms::Form *window) const;
    void follow(forms::Form *window);
    void activated(forms::Form *window);
    void updateItems();
    void showWindowMenu(forms::Form *window, QPoint at);

    QStringList m_demonstrations;          // the windows' names
    QList<forms::MenuItem *> m_items;      // copy, save, print
    QList<QPointer<forms::Form>> m_recent; // most recently active first
    QString m_folder;                      // where the last picture was saved
    std::unique_ptr<QPrinter> m_printer;   // keeps the choices made in the print dialog
};

} // namespace shell
