// How long a student waits for the program: the program is started afresh
// (`lumivara --quit-when-shown`) again and again, and each start is timed
// from the moment the process is created
//   - offscreen: until the program reports its main window shown;
//   - on an X server: until the server maps the main window (seen from the
//     server's side, as a window manager sees it), and until the program
//     reports it shown.
// Beside the times, the program's peak memory (VmHWM, from the kernel's
// account of the finished process).
//
// And the first opening of the Landolt C window in a fresh process, from
// the menu command to the caption "Working..." and to the page painted
// (measured by this program run again as a child with the program's
// windows, --landolt-child).
//
// The X runs use the server DISPLAY names or, when it is unset, a private
// Xvfb started for them; without either they are skipped.
#include "xserver.h"

#include "forms/form.h"
#include "forms/menuitem.h"
#include "forms/webbrowser.h"
#include "forms/documentview.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string program = LUMIVARA_PROGRAM;
std::string xDisplay;
std::string xMissing;

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A started program: its output is read line by line.
struct Child
{
    pid_t pid = 0;
    int output = -1;
    std::string pending;

    bool start(const char *platform, const std::vector<std::string> &arguments = {"--quit-when-shown"},
               const std::string &path = program)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                env.emplace_back(*e);
        }
        env.push_back(std::string("QT_QPA_PLATFORM=") + platform);
        std::vector<char *> envp;
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<char *> argv{const_cast<char *>(path.c_str())};
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        output = fds[0];
        return failed == 0;
    }

    // Waits for an output line containing `text` (the line in `found`);
    // false at the end of the output or after ten seconds.
    bool waitForLine(const char *text, std::string *found = nullptr)
    {
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < giveUp) {
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (line.find(text) != std::string::npos) {
                    if (found)
                        *found = line;
                    return true;
                }
            }
            pollfd wait{output, POLLIN, 0};
            if (::poll(&wait, 1, 100) <= 0)
                continue;
            char buffer[512];
            const ssize_t n = ::read(output, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending.append(buffer, size_t(n));
        }
        return false;
    }

    // Waits for the program to end; its peak resident memory in MB, or -1
    // if it failed.
    double finish()
    {
        ::close(output);
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return -1;
        return usage.ru_maxrss / 1024.0; // kilobytes
    }
};

void offscreen(benchmark::State &state)
{
    std::vector<double> shown, peak;
    for (auto _ : state) {
        Child child;
        const auto start = Clock::now();
        if (!child.start("offscreen")) {
            state.SkipWithError("the program cannot be started");
            return;
        }
        const bool ok = child.waitForLine("main window shown");
        const double ms = msSince(start);
        const double mb = child.finish();
        if (!ok || mb < 0) {
            state.SkipWithError("the program did not show its main window");
            return;
        }
        state.SetIterationTime(ms / 1000);
        shown.push_back(ms);
        peak.push_back(mb);
    }
    state.counters["shown_ms"] = median(shown);
    state.counters["peak_MB"] = median(peak);
}

// Until the X server maps a window of the program at the top (the main
// window, or the frame a window manager puts round it).
bool waitForMap(xcb_connection_t *x, Clock::time_point start, double &ms)
{
    const int fd = xcb_get_file_descriptor(x);
    const auto giveUp = start + std::chrono::seconds(10);
    while (Clock::now() < giveUp) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            free(event);
            if (mapped) {
                ms = msSince(start);
                return true;
            }
        }
        pollfd wait{fd, POLLIN, 0};
        ::poll(&wait, 1, 100);
    }
    return false;
}

void x11(benchmark::State &state)
{
    if (xDisplay.empty()) {
        state.SkipWithError(xMissing.c_str());
        return;
    }
    xcb_connection_t *x = xcb_connect(xDisplay.c_str(), nullptr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        state.SkipWithError("cannot connect to the X server");
        return;
    }
    // Every window mapped at the top of the screen is reported.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

    std::vector<double> mapped, shown, peak;
    for (auto _ : state) {
        // What an earlier run left in the queue (its windows unmapping).
        free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(x))
            free(event);
        Child child;
        const auto start = Clock::now();
        if (!child.start("xcb")) {
            state.SkipWithError("the program cannot be started");
            break;
        }
        double mapMs = 0;
        const bool wasMapped = waitForMap(x, start, mapMs);
        const bool wasShown = child.waitForLine("main window shown");
        const double showMs = msSince(start);
        const double mb = child.finish();
        if (!wasMapped || !wasShown || mb < 0) {
            state.SkipWithError("the program did not show its main window");
            break;
        }
        state.SetIterationTime(mapMs / 1000);
        mapped.push_back(mapMs);
        shown.push_back(showMs);
        peak.push_back(mb);
    }
    xcb_disconnect(x);
    if (mapped.empty())
        return;
    state.counters["mapped_ms"] = median(mapped);
    state.counters["shown_ms"] = median(shown);
    state.counters["peak_MB"] = median(peak);
}

// This program, for the Landolt C child runs.
std::string self;

// The child: the program's main window shown, then the Landolt C window
// chosen from the menu; prints "landolt WORKING_MS PAGE_MS".
int landoltChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow main;
    main.show();
    QElapsedTimer clock;
    clock.start();
    while (!(main.windowHandle() && main.windowHandle()->isExposed()) && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    double working = -1, page = -1;
    clock.start();
    main.menuItem(QStringLiteral("mnuLandoldCitem"))->trigger();
    forms::Form *form = main.form(QStringLiteral("frmLandC"));
    auto *browser = form->findChild<forms::WebBrowser *>();
    QMdiSubWindow *frame = form->subWindow();
    if (!browser || !frame)
        return 1;
    const auto now = [&clock] { return clock.nsecsElapsed() / 1e6; };
    QObject::connect(frame, &QWidget::windowTitleChanged, frame, [&](const QString &title) {
        if (title == QLatin1String("Working...") && working < 0)
            working = now();
    });
    // The page is in once the browser is no longer busy; it is on screen
    // once the view has painted after that (timed when the paint is done).
    struct PaintWatch : QObject
    {
        std::function<void()> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, this, painted);
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (page < 0 && !browser->Busy())
            page = now();
    };
    browser->view()->viewport()->installEventFilter(&watch);
    while (page < 0 && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    printf("landolt %.3f %.3f\n", working, page);
    return working < 0 || page < 0 ? 1 : 0;
}

void landolt(benchmark::State &state, bool onX)
{
    if (onX && xDisplay.empty()) {
        state.SkipWithError(xMissing.c_str());
        return;
    }
    std::vector<double> working, page;
    for (auto _ : state) {
        Child child;
        if (!child.start(onX ? "xcb" : "offscreen", {"--landolt-child"}, self)) {
            state.SkipWithError("the child cannot be started");
            return;
        }
        std::string line;
        const bool ok = child.waitForLine("landolt ", &line);
        child.finish();
        double w = -1, p = -1;
        if (!ok || std::sscanf(line.c_str(), "landolt %lf %lf", &w, &p) != 2 || w < 0 || p < 0) {
            state.SkipWithError("the Landolt C window did not show its page");
            return;
        }
        state.SetIterationTime(p / 1000);
        working.push_back(w);
        page.push_back(p);
    }
    state.counters["working_ms"] = median(working);
    state.counters["page_ms"] = median(page);
}

} // namespace

int main(int argc, char *argv[])
{
    char path[4096] = {};
    self = ::readlink("/proc/self/exe", path, sizeof path - 1) > 0 ? path : argv[0];
    if (argc > 1 && std::strcmp(argv[1], "--landolt-child") == 0)
        return landoltChild(argc, argv);
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--program=", 10) == 0)
            program = argv[i] + 10;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::XServer server;
    xDisplay = server.start(xMissing);
    benchmark::RegisterBenchmark("Startup/offscreen/MainWindowShown", offscreen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("Startup/x11/MainWindowMapped", x11)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    for (bool onX : {false, true}) {
        benchmark::RegisterBenchmark(onX ? "LandoltC/x11/FirstOpen" : "LandoltC/offscreen/FirstOpen", landolt, onX)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
