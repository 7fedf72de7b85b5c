#include "benchmain.h"
#include "xserver.h"

#include "forms/canvas.h"
#include "forms/menuitem.h"
#include "forms/msgbox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstring>
#include <xcb/xcb.h>

namespace bench {

namespace {
MainWindow *theMainWindow = nullptr;
// The X server's connection when running on one.
xcb_connection_t *xConnection = nullptr;

struct Options
{
    double ratio = 1;
    bool x11 = false;
};

// --dpr=N, --generic and --x11, taken out of the arguments before Google
// Benchmark sees them.
Options takeOptions(int &argc, char *argv[])
{
    Options options;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dpr=", 6) == 0)
            options.ratio = std::max(1.0, std::atof(argv[i] + 6));
        else if (std::strcmp(argv[i], "--generic") == 0)
            forms::Canvas::setFastDrawing(false);
        else if (std::strcmp(argv[i], "--x11") == 0)
            options.x11 = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

// A screen of the offscreen platform: 1920 x 1080 at the pixel ratio.
void useOffscreenScreen(QTemporaryFile &screens, double ratio)
{
    if (!screens.open())
        qFatal("cannot write the screen description");
    screens.write(QStringLiteral(R"({"windowFrameMargins": false,
                      "screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %1}]})")
                      .arg(ratio)
                      .toUtf8());
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
}

// Waits until the window's inside is on screen (an X server maps and
// exposes a new window a little after it is shown).
void waitUntilExposed(QWidget *widget)
{
    const QDeadlineTimer giveUp(5000);
    while (!giveUp.hasExpired()) {
        QApplication::processEvents();
        if (widget->windowHandle() && widget->windowHandle()->isExposed())
            return;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}
} // namespace

MainWindow &mainWindow()
{
    return *theMainWindow;
}

forms::Form *openByMenu(const QString &item, const QString &window)
{
    forms::Form *form = theMainWindow->form(window);
    if (!form->isLoaded()) {
        forms::MenuItem *menuItem = theMainWindow->menuItem(item);
        if (menuItem->Checked())
            menuItem->trigger();
        menuItem->trigger();
    }
    QApplication::processEvents();
    if (form->isVisible())
        waitUntilExposed(form->window());
    showChanges();
    return form;
}

void closeWindow(forms::Form *form)
{
    form->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void showChanges()
{
    QApplication::processEvents();
    if (xConnection) {
        // A round trip: the server answers once it has handled every
        // request before it, the new pixels among them.
        free(xcb_get_input_focus_reply(xConnection, xcb_get_input_focus(xConnection), nullptr));
    }
}

int run(int argc, char *argv[], void (*registerAll)())
{
    const Options options = takeOptions(argc, argv);
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/lumivara_bench_XXXXXX.json"));
    XServer xServer;
    if (options.x11) {
        std::string why;
        if (xServer.start(why).empty())
            qFatal("no X server: %s", why.c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
        if (options.ratio != 1)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(options.ratio));
    } else {
        useOffscreenScreen(screens, options.ratio);
    }
    // The offscreen platform's notes about what it cannot do would bury the
    // table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    // A window that reports something mid-measurement must not wait for a click.
    forms::MessageBoxes::setInterceptor([](const QString &, const QString &) {});

    QApplication app(argc, argv);
    if (options.x11) {
        if (auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>())
            xConnection = x11->connection();
    } else if (QGuiApplication::primaryScreen()->size() != QSize(1920, 1080)) {
        qFatal("the screen is not 1920 x 1080");
    }
    MainWindow main;
    main.show();
    waitUntilExposed(&main);
    showChanges();
    theMainWindow = &main;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theMainWindow = nullptr;
    return 0;
}

} // namespace bench
