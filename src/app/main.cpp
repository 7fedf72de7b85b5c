// Lumivara: a teaching program for a course in sensation and perception.

#include "shell/mainwindow.h"
#include "startupactions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumivara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMIVARA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A teaching program for a course in sensation and perception."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption choose(
        QStringLiteral("choose"),
        QStringLiteral("Choose the menu command <name> (for example mnuColorMixerItem) once the main window "
                       "shows. May be given more than once."),
        QStringLiteral("name"));
    const QCommandLineOption quitWhenShown(
        QStringLiteral("quit-when-shown"),
        QStringLiteral("Quit once the main window and the windows chosen have shown, printing what opened; "
                       "message boxes are printed instead of shown. Exit status 1 if a message box was "
                       "raised or a window did not show."));
    parser.addOption(choose);
    parser.addOption(quitWhenShown);
    // Qt's own options (-platform offscreen, -style fusion, ...) are taken
    // by the application object; they are known here so that they pass the
    // check below.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const auto addQtOption = [&parser](const char *name, const QString &valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "style", "stylesheet", "display", "geometry", "name", "title"})
        addQtOption(name, QStringLiteral("value"));
    for (const char *name : {"reverse", "widgetcount", "sync", "nograb", "dograb"})
        addQtOption(name, QString());
    // The command line is checked before anything needs a display: a wrong
    // option is reported, and --help and --version answer, without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        std::fprintf(stderr, "Try 'lumivara --help' for the options.\n");
        return 1;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
        || parser.isSet(QStringLiteral("version"))) {
        QCoreApplication app(argc, argv);
        parser.process(app);
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "Unexpected argument '%s'.\n", qPrintable(parser.positionalArguments().first()));
        return 1;
    }

    QApplication app(argc, argv);
    // Lets the desktop match the program's windows with its installed
    // desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIVARA_APP_ID));
    parser.process(app);

    MainWindow window;
    window.show();
    scheduleStartupActions(window, {.choose = parser.values(choose), .quitWhenShown = parser.isSet(quitWhenShown)});
    return QApplication::exec();
}
