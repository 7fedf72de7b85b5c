// A long, rough session with the program, to see whether memory stays flat:
// windows opened from the menu and closed again in random order, their
// buttons pressed, scroll bars moved, text typed and pasted into their
// boxes, their plots clicked and dragged, and their timers left running
// in the real event loop. Every 30 seconds it prints the resident memory
// of the process; at the end it closes everything and prints it again.
//
//   QT_QPA_PLATFORM=offscreen build/tests/soak [--minutes=10] [--seed=1]
//
// Run outside CTest: it takes minutes. Message boxes are answered at once.

#include "forms/forms.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace forms;

namespace {

// Reads the second field of /proc/self/statm, the resident page count, and turns it into
// mebibytes: 25600 pages of 4096 bytes give 100.0. It gives 0 when the file cannot be opened or
// has fewer than two fields.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// A menu item's name and the window it opens, copied from the shell's window commands.
struct Command
{
    QString item;
    QString window;
};

class Soak
{
public:
    Soak(MainWindow &main, quint32 seed)
        : m_main(main)
        , m_random(seed)
    {
        // Built once, so each step can pick from the same list by index.
        for (const shell::MenuEntry *entry : shell::windowCommands())
            m_commands.push_back({entry->name, entry->window});
    }

    // One thing a restless student might do.
    void step()
    {
        ++m_steps;
        // Picks a command uniformly; an unloaded window is opened rather than acted on, so the
        // early steps mostly open windows.
        const Command &command = m_commands[m_random.bounded(int(m_commands.size()))];
        Form *form = m_main.form(command.window);
        if (!form->isLoaded()) {
            open(command);
            return;
        }
        // Twelve equal outcomes: one closes, two press, three move a bar, two type, one uses the
        // mouse and three leave the window idle.
        switch (m_random.bounded(12)) {
        case 0:
            close(command, form);
            break;
        case 1:
        case 2:
            press(form);
            break;
        case 3:
        case 4:
        case 5:
            moveBar(form);
            break;
        case 6:
        case 7:
            type(form);
            break;
        case 8:
            mouseOnPicture(form);
            break;
        default:
            break; // let its timers run
        }
    }

    // Unloads every loaded form, then delivers the pending deferred deletes so the final report
    // measures memory after the objects are really gone.
    void closeAll()
    {
        for (const Command &command : m_commands) {
            Form *form = m_main.form(command.window);
            if (form->isLoaded())
                form->Unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    int steps() const { return m_steps; }
    // Counts the loaded forms; each bool adds 0 or 1.
    int openWindows() const
    {
        int open = 0;
        for (const Command &command : m_commands)
            open += m_main.form(command.window)->isLoaded();
        return open;
    }

private:
    // Chooses uniformly among the form's visible, enabled children of type T, or gives null when
    // there are none.
    template <typename T>
    T *anyVisible(Form *form)
    {
        QList<T *> candidates;
        for (T *control : form->findChildren<T *>()) {
            if (control->isVisible() && control->isEnabled())
                candidates << control;
        }
        return candidates.isEmpty() ? nullptr : candidates[m_random.bounded(int(candidates.size()))];
    }

    // A checked item whose window is not loaded is triggered twice: the first trigger unchecks it,
    // the second opens the window.
    void open(const Command &command)
    {
        MenuItem *item = m_main.menuItem(command.item);
        if (item->Checked())
            item->trigger(); // a toggle whose window was closed by its close box
        item->trigger();
    }

    // A checked toggle is closed from its menu half the time; otherwise the sub-window is closed
    // if the form has one, and the form itself if not.
    void close(const Command &command, Form *form)
    {
        MenuItem *item = m_main.menuItem(command.item);
        if (item->Checked() && m_random.bounded(2))
            item->trigger();
        else if (form->subWindow())
            form->subWindow()->close();
        else
            form->close();
    }

    // One press in three goes to an option button, or failing that a check box; when neither
    // exists nothing is pressed, with no fall-back to a command button.
    void press(Form *form)
    {
        if (m_random.bounded(3) == 0) {
            if (auto *option = anyVisible<OptionButton>(form))
                option->button()->click();
            else if (auto *check = anyVisible<CheckBox>(form))
                check->box()->click();
            return;
        }
        if (auto *button = anyVisible<CommandButton>(form))
            button->button()->click();
    }

    void moveBar(Form *form)
    {
        auto *bar = anyVisible<ScrollBar>(form);
        if (!bar)
            return;
        static const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
        };
        // One move in three is a drag: with the slider held down, five positions are drawn from
        // minimum to maximum inclusive, so a range of 0 to 100 gives 0..100.
        if (m_random.bounded(3) == 0) {
            // A drag: the thumb through a few positions, then let go.
            QScrollBar *inner = bar->bar();
            inner->setSliderDown(true);
            for (int i = 0; i < 5; ++i)
                inner->setSliderPosition(inner->minimum() + m_random.bounded(inner->maximum() - inner->minimum() + 1));
            inner->setSliderDown(false);
        } else {
            // Otherwise one of the six actions above, chosen by index.
            bar->bar()->triggerAction(actions[m_random.bounded(6)]);
        }
    }

    // Press and release are sent synchronously, so the editor has handled both before this
    // returns.
    void key(QWidget *to, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(to, &press);
        QCoreApplication::sendEvent(to, &release);
    }

    void type(Form *form)
    {
        auto *box = anyVisible<TextBox>(form);
        if (!box)
            return;
        QWidget *editor = box->editor();
        editor->setFocus();
        static const QStringList texts = {QStringLiteral("0.5"),   QStringLiteral("12"),    QStringLiteral("-3"),
                                          QStringLiteral("abc"),   QStringLiteral("1e400"), QStringLiteral(""),
                                          QStringLiteral("99999"), QStringLiteral(".")};
        // Ctrl+A then Delete empties the box before the new text goes in.
        key(editor, Qt::Key_A, QString(), Qt::ControlModifier);
        key(editor, Qt::Key_Delete);
        // One time in twenty the clipboard gets 100000 to 199999 sevens and is pasted.
        if (m_random.bounded(20) == 0) {
            // Somebody pastes a whole document.
            QApplication::clipboard()->setText(QString(100000 + m_random.bounded(100000), QLatin1Char('7')));
            key(editor, Qt::Key_V, QString(), Qt::ControlModifier);
        } else {
            // Each character goes in as its own key event carrying only its text.
            for (QChar c : texts[m_random.bounded(int(texts.size()))])
                key(editor, Qt::Key_unknown, QString(c));
        }
        // Return then Tab: the entry is committed and the focus leaves the box.
        key(editor, Qt::Key_Return, QStringLiteral("\r"));
        key(editor, Qt::Key_Tab);
    }

    void mouseOnPicture(Form *form)
    {
        auto *picture = anyVisible<PictureBox>(form);
        if (!picture)
            return;
        // Points from minus one width to just under two widths, so moves leave the picture on
        // every side: a width of 100 gives x from -100 to 199.
        const auto at = [&] {
            return QPointF(m_random.bounded(picture->width() * 3) - picture->width(),
                           m_random.bounded(picture->height() * 3) - picture->height());
        };
        // The press lands inside the picture; the max with 1 keeps the bound positive for a
        // zero-sized picture.
        const QPointF start(m_random.bounded(std::max(1, picture->width())),
                            m_random.bounded(std::max(1, picture->height())));
        QMouseEvent press(QEvent::MouseButtonPress, start, picture->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &press);
        for (int i = 0; i < 4; ++i) {
            const QPointF to = at();
            QMouseEvent move(QEvent::MouseMove, to, picture->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(picture, &move);
        }
        // The button is let go where it was pressed, after the moves have wandered off.
        QMouseEvent release(QEvent::MouseButtonRelease, start, picture->mapToGlobal(start), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &release);
    }

    MainWindow &m_main;
    QRandomGenerator m_random;
    std::vector<Command> m_commands;
    int m_steps = 0;
};

// --name=value, taken out of the arguments.
double option(int argc, char *argv[], const char *name, double fallback)
{
    // Takes the first argument that starts with the name followed directly by '='; "--minutes=2.5"
    // gives 2.5, and anything after '=' that is not a number gives 0.
    const size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=')
            return std::atof(argv[i] + length + 1);
    }
    return fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    const double minutes = option(argc, argv, "--minutes", 10);
    // The seed is read as a double and truncated to 32 bits.
    const auto seed = quint32(option(argc, argv, "--seed", 1));
    // The offscreen platform's notes about what it cannot do would bury the
    // memory figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // Only critical and fatal messages are printed.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    int messages = 0;
    // Message boxes are counted instead of shown, and the count goes into every report.
    MessageBoxes::setInterceptor([&messages](const QString &, const QString &) { ++messages; });

    QApplication app(argc, argv);
    // Held by pointer so it can be destroyed while the application object still exists.
    auto main = std::make_unique<MainWindow>();
    main->show();
    Soak soak(*main, seed);
    QElapsedTimer clock;
    clock.start();
    // The header's column widths match the report line's format.
    printf("%8s %10s %8s %8s %10s\n", "seconds", "RSS MB", "steps", "windows", "messages");
    const auto report = [&] {
        printf("%8.0f %10.1f %8d %8d %10d\n", clock.elapsed() / 1000.0, residentMegabytes(), soak.steps(),
               soak.openWindows(), messages);
        fflush(stdout);
    };
    report();

    QTimer steps;
    steps.setTimerType(Qt::PreciseTimer);
    // A step every 15 ms on a precise timer.
    QObject::connect(&steps, &QTimer::timeout, [&] { guarded([&] { soak.step(); }); });
    steps.start(15);
    QTimer reports;
    QObject::connect(&reports, &QTimer::timeout, report);
    reports.start(30000);
    // Ten minutes is 600000 ms. The timers stop first, so no step or report runs while the windows
    // are being closed.
    QTimer::singleShot(int(minutes * 60000), [&] {
        steps.stop();
        reports.stop();
        report();
        soak.closeAll();
        printf("everything closed:\n");
        report();
        QApplication::quit();
    });
    const int result = QApplication::exec();
    // The main window is destroyed before the QApplication at the end of main.
    main.reset();
    return result;
}
