// A host of the contrast-sensitivity grating control, two ways:
//
// - The form, gratinghost.ui, drawn in Qt Designer, holds a CorvaneGrating
//   ("Contrast-sensitivity grating" in Designer's "Lumivara" group). It makes
//   its control through the library's entry point DllGetClassObject when the
//   form is set up; the program links the library for it.
// - Below it, the control is created by its class name, "Corvane.uctCorvane",
//   from a library loaded at run time with its four entry points found by
//   their names: the way for a host that must start even without the
//   library. If the library cannot be loaded, the window says why where the
//   control would be.
//
//   gratinghost [--library FILE] [--grab PICTURE]

#include "ui_gratinghost.h"

#include <corvane/corvane.h>
#include <forms/componenthost.h>
#include <forms/control.h>
#include <forms/errors.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// The library's entry points, as found by name in a library loaded at run time.
struct EntryPoints
{
    decltype(&DllRegisterServer) registerServer = nullptr;
    decltype(&DllUnregisterServer) unregisterServer = nullptr;
    decltype(&DllGetClassObject) getClassObject = nullptr;
    decltype(&DllCanUnloadNow) canUnloadNow = nullptr;

    explicit EntryPoints(QLibrary &library)
        : registerServer(reinterpret_cast<decltype(registerServer)>(library.resolve("DllRegisterServer")))
        , unregisterServer(reinterpret_cast<decltype(unregisterServer)>(library.resolve("DllUnregisterServer")))
        , getClassObject(reinterpret_cast<decltype(getClassObject)>(library.resolve("DllGetClassObject")))
        , canUnloadNow(reinterpret_cast<decltype(canUnloadNow)>(library.resolve("DllCanUnloadNow")))
    {
    }
    bool complete() const { return registerServer && unregisterServer && getClassObject && canUnloadNow; }
};

// Loads the library, lets it register its class, and creates the control
// by its class name in parent. Returns nullptr, and why, when it cannot.
forms::Control *createByName(QLibrary &library, QWidget *parent, QString &why)
{
    if (library.fileName().contains(QLatin1Char('/')) && !QFileInfo::exists(library.fileName())) {
        why = QStringLiteral("%1: no such file").arg(library.fileName());
        return nullptr;
    }
    if (!library.load()) {
        why = library.errorString();
        return nullptr;
    }
    const EntryPoints entry(library);
    if (!entry.complete()) {
        why = QStringLiteral("%1 is not the grating library: it lacks the entry points").arg(library.fileName());
        return nullptr;
    }
    if (const int32_t result = entry.registerServer(); result != CORVANE_S_OK) {
        why = QStringLiteral("%1 could not register %2 (%3)")
                  .arg(library.fileName(), QStringLiteral(CORVANE_PROGID))
                  .arg(result);
        return nullptr;
    }
    try {
        // The toolkit finds the registered class and asks its library's
        // DllGetClassObject for the factory that makes it.
        return forms::CreateObject(QStringLiteral(CORVANE_PROGID), parent);
    } catch (const forms::RuntimeError &error) {
        why = error.message();
        return nullptr;
    }
}

// Lets the library go once no control of it is alive: first the
// registration, so that nobody creates the class from a library that is
// gone, then the library itself.
void release(QLibrary &library)
{
    if (!library.isLoaded())
        return;
    const EntryPoints entry(library);
    if (!entry.complete() || entry.canUnloadNow() != CORVANE_S_OK)
        return;
    entry.unregisterServer();
    library.unload();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hosts the contrast-sensitivity grating control."));
    parser.addHelpOption();
    const QCommandLineOption libraryOption(
        QStringLiteral("library"),
        QStringLiteral("The grating library to load at run time (default: libcorvane.so.1, found as the system "
                       "finds libraries)."),
        QStringLiteral("file"));
    const QCommandLineOption grabOption(QStringLiteral("grab"),
                                        QStringLiteral("Save a picture of the window once it shows, and quit."),
                                        QStringLiteral("picture"));
    parser.addOption(libraryOption);
    parser.addOption(grabOption);
    parser.process(app);

    QLibrary library;
    if (parser.isSet(libraryOption))
        library.setFileName(parser.value(libraryOption));
    else
        library.setFileNameAndVersion(QStringLiteral("corvane"), 1);

    int status = 0;
    {
        QWidget window;
        Ui::GratingHost ui;
        ui.setupUi(&window);
        if (!ui.uctCorvane1->control())
            std::fprintf(stderr, "gratinghost: %s\n", qPrintable(ui.uctCorvane1->errorString()));

        QString why;
        if (forms::Control *control = createByName(library, ui.byNameArea, why)) {
            control->setObjectName(QStringLiteral("uctCorvane2"));
            // Where the host wants it, at the control's design size.
            control->Move(0, 0, 10260, 5775);
        } else {
            std::fprintf(stderr, "gratinghost: %s\n", qPrintable(why));
            auto *message = new QLabel(QStringLiteral("The grating control cannot be created by its class name %1:\n%2")
                                           .arg(QStringLiteral(CORVANE_PROGID), why),
                                       ui.byNameArea);
            message->setObjectName(QStringLiteral("lblNoControl"));
            message->setWordWrap(true);
            message->setAlignment(Qt::AlignCenter);
            (new QVBoxLayout(ui.byNameArea))->addWidget(message);
        }

        window.show();
        if (parser.isSet(grabOption)) {
            QTimer::singleShot(0, &window, [&] {
                if (!window.grab().save(parser.value(grabOption))) {
                    std::fprintf(stderr, "gratinghost: cannot write %s\n", qPrintable(parser.value(grabOption)));
                    QApplication::exit(1);
                } else {
                    QApplication::quit();
                }
            });
        }
        status = QApplication::exec();
    } // the window goes, and the controls in it
    release(library);
    return status;
}
