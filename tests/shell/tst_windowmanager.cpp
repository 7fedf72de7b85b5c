// What only a window manager shows, under a real X server (Xvfb) with a
// real window manager (openbox), both started by this test: windows reach
// the outer size and place they are given although their frame is only
// known once they are mapped, fixed frames cannot be resized or maximised,
// and the program ends with its last window whichever way it goes. Where
// the X server, the window manager or the tools that drive them are not
// installed, the test says so and is skipped.

#include "support/testsupport.h"

#include "shell/guidewindow.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace forms;

namespace {

// An X server with a window manager, for as long as the object lives.
class XSession
{
public:
    // Starts both; false (with the reason) when either cannot run here.
    bool start(QString *why)
    {
        for (const char *tool : {"Xvfb", "openbox", "wmctrl", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                *why = QStringLiteral("%1 is not installed (scripts/setup.sh installs it)").arg(QLatin1String(tool));
                return false;
            }
        }
        // Xvfb picks a free display and writes its number down a pipe.
        int fds[2];
        if (::pipe(fds) != 0) {
            *why = QStringLiteral("no pipe");
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char *xvfb[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
        const bool spawned =
            posix_spawnp(&m_server, "Xvfb", &actions, nullptr, const_cast<char **>(xvfb), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        QByteArray number;
        pollfd ready{fds[0], POLLIN, 0};
        while (spawned && ::poll(&ready, 1, 10000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (number.isEmpty()) {
            *why = QStringLiteral("Xvfb did not start");
            return false;
        }
        display = ":" + number;
        qputenv("DISPLAY", display);
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char *openbox[] = {"openbox", nullptr};
        posix_spawnp(&m_manager, "openbox", &actions, nullptr, const_cast<char **>(openbox), environ);
        posix_spawn_file_actions_destroy(&actions);
        return true;
    }

    ~XSession()
    {
        for (pid_t pid : {m_manager, m_server}) {
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
        }
    }

    QByteArray display;

private:
    pid_t m_server = 0;
    pid_t m_manager = 0;
};

// Runs one of the desktop tools on the test's display; its output.
QString tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The X window of the program's process with exactly this title, or an
// empty string once there is none.
QString windowTitled(qint64 pid, const QString &title)
{
    return tool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                 QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')})
        .section(QLatin1Char('\n'), 0, 0);
}

// Closes a window as its close box does: the window manager asks it to.
void closeBox(const QString &window)
{
    tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
}

// The frame round a top-level window once the window manager has put it
// there.
bool framed(QWidget *window)
{
    return window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

public:
    explicit TestWindowManager(QString skipped)
        : m_skipped(std::move(skipped))
    {
    }

private slots:
    void initTestCase();
    void init() { fixture.start(); }
    void cleanup() { fixture.finish(); }
    void outerSizesHoldWithTheFrame_data();
    void outerSizesHoldWithTheFrame();
    void fixedFrameCannotBeMaximised();
    void guideOpensBesideTheDemonstration();
    void programEndsWithItsLastWindow_data();
    void programEndsWithItsLastWindow();

private:
    QString m_skipped;
    testsupport::WindowFixture fixture;
};

void TestWindowManager::initTestCase()
{
    if (!m_skipped.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no window manager to test with: ") + m_skipped));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The window manager frames a window once it runs.
    QWidget probe;
    probe.show();
    QTRY_VERIFY_WITH_TIMEOUT(framed(&probe), 10000);
}

void TestWindowManager::outerSizesHoldWithTheFrame_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("outer"); // empty: the whole screen
    QTest::newRow("random-dot stereogram, 800 x 600, centred") << "mnuRDSitem"
                                                               << "frmRDS" << QSize(800, 600);
    QTest::newRow("motion in depth, the screen") << "mnuMotioninDepthitem"
                                                 << "frmMotionInDepth" << QSize();
}

void TestWindowManager::outerSizesHoldWithTheFrame()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QSize, outer);
    testsupport::choose(fixture.main(), item);
    Form *form = fixture.main().form(window);
    QVERIFY(form);
    // The inside's size at every exposure: the window is never seen at a
    // size it then leaves.
    QList<QSize> seen;
    struct Exposures : QObject
    {
        QList<QSize> *seen;
        QWidget *form;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && form->isVisible())
                seen->append(form->size());
            return false;
        }
    } exposures;
    exposures.seen = &seen;
    exposures.form = form;
    form->windowHandle()->installEventFilter(&exposures);
    QTRY_VERIFY_WITH_TIMEOUT(framed(form), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::qWait(200); // the window manager's last word on the frame

    const QRect screen = form->screen()->geometry();
    const QRect expected =
        outer.isEmpty() ? screen : QRect(QPoint(), outer).translated(screen.center() - QRect(QPoint(), outer).center());
    QCOMPARE(form->frameGeometry(), expected);
    QCOMPARE(form->Width(), expected.width() * 15.0);
    QCOMPARE(form->Height(), expected.height() * 15.0);
    QVERIFY(!seen.isEmpty());
    for (const QSize &size : seen)
        QCOMPARE(size, form->size());
    form->Unload();
}

void TestWindowManager::fixedFrameCannotBeMaximised()
{
    // Maximised as a user would (the window manager's own command), a
    // fixed-border window keeps its size.
    testsupport::choose(fixture.main(), QStringLiteral("mnuMotioninDepthitem"));
    Form *form = fixture.main().form(QStringLiteral("frmMotionInDepth"));
    QTRY_VERIFY_WITH_TIMEOUT(framed(form), 10000);
    const QRect before = form->frameGeometry();
    tool(QStringLiteral("wmctrl"),
         {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(form->winId()), QStringLiteral("-b"),
          QStringLiteral("add,maximized_vert,maximized_horz")});
    tool(QStringLiteral("wmctrl"),
         {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(form->winId()), QStringLiteral("-e"),
          QStringLiteral("0,10,10,600,400")});
    QTest::qWait(300);
    QCOMPARE(form->frameGeometry().size(), before.size());
    QCOMPARE(form->minimumSize(), form->maximumSize());
    form->Unload();
}

void TestWindowManager::guideOpensBesideTheDemonstration()
{
    // F1 in a demonstration: the guide comes up beside it, not over it,
    // framed whole on the screen.
    testsupport::choose(fixture.main(), QStringLiteral("mnuFourieritem"));
    Form *fourier = fixture.main().form(QStringLiteral("frmFourier"));
    QTRY_VERIFY_WITH_TIMEOUT(framed(fourier), 10000);
    fourier->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fourier));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QWidget *guide = fixture.main().guide();
    QVERIFY(guide && guide->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(framed(guide), 10000);
    QTest::qWait(200);
    QVERIFY2(!guide->frameGeometry().intersects(fourier->frameGeometry()),
             qPrintable(QStringLiteral("the guide at %1,%2 covers the window")
                            .arg(guide->frameGeometry().x())
                            .arg(guide->frameGeometry().y())));
    QVERIFY(guide->screen()->availableGeometry().contains(guide->frameGeometry()));
    guide->close();
    fourier->Unload();
}

void TestWindowManager::programEndsWithItsLastWindow_data()
{
    // The command to open a top-level window, its title, how it is closed
    // once the main window has gone, and whether the program should then
    // have ended.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ends");
    QTest::newRow("About's Close button") << "mnuAboutItem"
                                          << "Form1"
                                          << "Close button" << true;
    QTest::newRow("About's close box") << "mnuAboutItem"
                                       << "Form1"
                                       << "close box" << true;
    QTest::newRow("a demonstration's close box") << "mnuFourieritem"
                                                 << "Fourier Analysis"
                                                 << "close box" << true;
    QTest::newRow("the main window alone") << QString() << QString() << QString() << true;
    QTest::newRow("a demonstration still open") << "mnuFourieritem"
                                                << "Fourier Analysis" << QString() << false;
}

void TestWindowManager::programEndsWithItsLastWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, how);
    QFETCH(bool, ends);
    QProcess program;
    QStringList arguments;
    if (!item.isEmpty())
        arguments << QStringLiteral("--choose") << item;
    program.start(QStringLiteral(LUMIVARA_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    const QString main = QStringLiteral("Lumivara");
    QTRY_VERIFY_WITH_TIMEOUT(!windowTitled(pid, main).isEmpty(), 10000);
    if (!title.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!windowTitled(pid, title).isEmpty(), 10000);

    closeBox(windowTitled(pid, main));
    QTRY_VERIFY_WITH_TIMEOUT(windowTitled(pid, main).isEmpty(), 10000);
    if (how == QLatin1String("close box")) {
        closeBox(windowTitled(pid, title));
    } else if (how == QLatin1String("Close button")) {
        // Enter presses the button that has the keyboard: Close, About's
        // only control.
        tool(QStringLiteral("xdotool"),
             {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowTitled(pid, title),
              QStringLiteral("key"), QStringLiteral("Return")});
    }
    const bool ended = program.waitForFinished(ends ? 10000 : 1500);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QCOMPARE(ended, ends);
    if (ended)
        QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    XSession session;
    QString skipped;
    if (session.start(&skipped))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestWindowManager test(skipped);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
