/*
 * Runs scripted start-up actions once the main window is on screen. scheduleStartupActions defers
 * creating a StartupRun to the event loop. The run is owned by the window, polls every 20 ms and
 * also watches the window handle's Expose events until the window is exposed; on a later loop turn
 * it then triggers each named menu command. With quitWhenShown it prints message boxes, missing
 * commands and windows that did not show to standard output. After SettleMs it lists each opened
 * window's named controls and exits with 1 if anything failed, else 0.
 */
#include "startupactions.h"

#include "forms/control.h"
#include "forms/form.h"
#include "forms/menuitem.h"
#include "forms/msgbox.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

// Long enough for a window manager to map the main window on a loaded
// machine; a window that has not shown by then counts as not shown.
constexpr int ShowTimeoutMs = 20000;
// Time given to the chosen windows to show and load what they read.
constexpr int SettleMs = 300;

QTextStream &out()
{
    // One stream on standard output serves every message; Qt::endl flushes each line, so whoever
    // reads the output sees it at once.
    static QTextStream stream(stdout);
    return stream;
}

// Looks the command name up among shell::windowCommands(); an empty result means the command opens
// no listed window, and report() then skips it.
QString windowOf(const QString &item)
{
    for (const shell::MenuEntry *entry : shell::windowCommands()) {
        if (entry->name == item)
            return entry->window;
    }
    return {};
}

class StartupRun : public QObject
{
public:
    // Parented to the window, so the run is deleted with it; m_window is a QPointer and turns null
    // if the window goes first, which stops the polling.
    StartupRun(MainWindow &window, const StartupActions &actions)
        : QObject(&window)
        , m_window(&window)
        , m_actions(actions)
    {
        // Only when quitting does each message box become a line of output and a failure; finish()
        // removes the interceptor before the exit.
        if (m_actions.quitWhenShown)
            forms::MessageBoxes::setInterceptor([this](const QString &text, const QString &title) {
                m_failed = true;
                out() << "lumivara: message box \"" << title << "\": " << text << Qt::endl;
            });
        // The clock starts here, so ShowTimeoutMs counts from the run's creation.
        m_clock.start();
        waitForMainWindow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Told the moment the window system shows the window, so that what
        // times the start-up (bench_startup) reads the line when it happens.
        if (event->type() == QEvent::Expose && !m_shown && m_window && watched == m_window->windowHandle()
            && m_window->windowHandle()->isExposed())
            mainWindowShown();
        // Returning false lets the Expose event still reach the window.
        return false;
    }

private:
    void waitForMainWindow()
    {
        if (m_shown || !m_window)
            return;
        QWindow *handle = m_window->windowHandle();
        if (handle && handle->isExposed()) {
            mainWindowShown();
            return;
        }
        if (m_clock.elapsed() > ShowTimeoutMs) {
            out() << "lumivara: the main window did not show" << Qt::endl;
            m_failed = true;
            finish();
            return;
        }
        // The handle may not exist yet on the first polls; the filter is installed the first time
        // it does, and only once.
        if (handle && !m_watching) {
            handle->installEventFilter(this);
            m_watching = true;
        }
        // Polling goes on alongside the filter; whichever sees the exposed window first calls
        // mainWindowShown, and m_shown stops the other.
        QTimer::singleShot(20, this, &StartupRun::waitForMainWindow);
    }

    void mainWindowShown()
    {
        m_shown = true;
        if (m_actions.quitWhenShown)
            out() << "lumivara: main window shown" << Qt::endl;
        // The commands are chosen from the event loop, not from inside the
        // window system's event.
        QTimer::singleShot(0, this, &StartupRun::chooseCommands);
    }

    void chooseCommands()
    {
        // Commands run in the given order; a missing or disabled one is reported and skipped, and
        // the rest still run.
        for (const QString &name : m_actions.choose) {
            forms::MenuItem *item = m_window->menuItem(name);
            if (!item || !item->isEnabled()) {
                out() << "lumivara: no menu command " << name << " to choose" << Qt::endl;
                m_failed = true;
                continue;
            }
            item->trigger();
        }
        // Without quitWhenShown there is no report and no exit: the run stays on as a child of the
        // window.
        if (m_actions.quitWhenShown)
            QTimer::singleShot(SettleMs, this, &StartupRun::report);
    }

    void report()
    {
        for (const QString &name : m_actions.choose) {
            const QString windowName = windowOf(name);
            // Skips commands that open no listed window, and those without a menu item, which
            // chooseCommands already reported.
            if (windowName.isEmpty() || !m_window->menuItem(name))
                continue;
            forms::Form *form = m_window->form(windowName);
            if (!form || !form->isVisible()) {
                out() << "lumivara: " << name << ": window " << windowName << " did not show" << Qt::endl;
                m_failed = true;
                continue;
            }
            QStringList controls;
            for (const forms::Control *control : form->findChildren<forms::Control *>())
                if (!control->objectName().isEmpty())
                    controls << control->objectName();
            out() << "lumivara: " << name << ": window " << windowName << " \"" << form->Caption()
                  << "\" shown, with controls " << controls.join(QStringLiteral(", ")) << Qt::endl;
        }
        finish();
    }

    void finish()
    {
        // The timeout path also ends here, so without quitWhenShown a window that never shows only
        // prints its line.
        if (!m_actions.quitWhenShown)
            return;
        forms::MessageBoxes::clearInterceptor();
        QApplication::exit(m_failed ? 1 : 0);
    }

    QPointer<MainWindow> m_window;
    StartupActions m_actions;
    QElapsedTimer m_clock;
    // Set by any failure above; it picks the exit code.
    bool m_failed = false;
    bool m_shown = false;
    bool m_watching = false;
};

} // namespace

void scheduleStartupActions(MainWindow &window, const StartupActions &actions)
{
    // Nothing was asked for, so no run is made.
    if (actions.choose.isEmpty() && !actions.quitWhenShown)
        return;
    // actions is captured by value so it outlives the caller's copy; the run is made on the next
    // loop turn and owned by the window.
    QTimer::singleShot(0, &window, [&window, actions] { new StartupRun(window, actions); });
}
