// Renders a window of the program to a PNG without a display, for the
// README's pictures and for looking at a window while building it:
//
//   screenshot [--check] OUT.png [--menu ITEM]... [--set WINDOW/CONTROL.Property=VALUE]...
//              [--tick WINDOW/TIMER[=N]]... [--click WINDOW/BUTTON]... [--wait MS]
//              [--grab WINDOW] [--open-object WINDOW/CONTROL [--grab-object]]
//
// Menu items are chosen and buttons clicked in order, as a user would;
// --grab names the window to picture (default: the main window, with its
// child windows inside; frmGuide is the guide). --open-object activates the object in an OLE
// container as a double click does; --grab-object then pictures the
// object's own window, and --tick also finds the timers of that window.
// Random values are the same on every run, so a picture can be made again
// and compared: with --check, OUT.png is not written but compared with the
// picture made (exit status 1 if they differ).

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/menuitem.h"
#include "forms/olecontainer.h"
#include "forms/random.h"
#include "forms/timer.h"
#include "shell/guidewindow.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "screenshot: " << message << '\n';
    return 2;
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    } while (clock.elapsed() < ms);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivara"));
    // The same picture on every run: no random draw from the clock, and a
    // text caret that does not blink.
    forms::Random::repeatable(1);
    QApplication::setCursorFlashTime(0);
    QStringList args = QApplication::arguments().mid(1);
    const bool check = !args.isEmpty() && args.first() == QLatin1String("--check");
    if (check)
        args.removeFirst();
    if (args.isEmpty())
        return fail(QStringLiteral("usage: screenshot OUT.png [--menu ITEM]... [--set W/C.P=V]... "
                                   "[--tick W/T[=N]]... [--click W/B]... [--wait MS] [--grab WINDOW] "
                                   "[--open-object W/C [--grab-object]]"));
    const QString out = args.takeFirst();

    MainWindow main;
    main.show();
    settle(100);
    QWidget *target = &main;
    forms::OleContainer *container = nullptr;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--grab-object")) {
            if (!container || !container->objectWindow())
                return fail(QStringLiteral("--grab-object needs an object opened by --open-object"));
            target = container->objectWindow();
            continue;
        }
        if (args.isEmpty())
            return fail(option + QStringLiteral(" needs a value"));
        const QString value = args.takeFirst();
        if (option == QLatin1String("--menu")) {
            forms::MenuItem *item = main.menuItem(value);
            if (!item || !item->isEnabled())
                return fail(QStringLiteral("no enabled menu item ") + value);
            item->trigger();
        } else if (option == QLatin1String("--set") || option == QLatin1String("--tick")) {
            const QString path = value.section(QLatin1Char('='), 0, 0);
            const QString argument = value.section(QLatin1Char('='), 1);
            const QString windowName = path.section(QLatin1Char('/'), 0, 0);
            QString controlName = path.section(QLatin1Char('/'), 1);
            forms::Form *window = main.form(windowName);
            if (!window)
                return fail(QStringLiteral("no window ") + windowName);
            if (option == QLatin1String("--tick")) {
                auto *timer = window->findChild<forms::Timer *>(controlName);
                for (const forms::OleContainer *ole : window->findChildren<forms::OleContainer *>()) {
                    if (!timer && ole->objectWindow())
                        timer = ole->objectWindow()->findChild<forms::Timer *>(controlName);
                }
                if (!timer)
                    return fail(QStringLiteral("no timer ") + path);
                const int count = argument.isEmpty() ? 1 : argument.toInt();
                for (int i = 0; i < count; ++i)
                    timer->fire();
                continue;
            }
            const QString property = controlName.section(QLatin1Char('.'), -1);
            controlName = controlName.section(QLatin1Char('.'), 0, -2);
            QObject *object = controlName.isEmpty() ? window : window->findChild<QObject *>(controlName);
            if (!object)
                return fail(QStringLiteral("no control ") + path);
            QVariant v(argument);
            if (!object->setProperty(property.toLatin1().constData(), v))
                return fail(QStringLiteral("cannot set ") + value);
        } else if (option == QLatin1String("--click")) {
            forms::Form *window = main.form(value.section(QLatin1Char('/'), 0, 0));
            auto *button =
                window ? window->findChild<forms::CommandButton *>(value.section(QLatin1Char('/'), 1)) : nullptr;
            if (!button || !button->isVisible() || !button->isEnabled())
                return fail(QStringLiteral("no button to click: ") + value);
            button->button()->click();
        } else if (option == QLatin1String("--open-object")) {
            forms::Form *window = main.form(value.section(QLatin1Char('/'), 0, 0));
            container = window ? window->findChild<forms::OleContainer *>(value.section(QLatin1Char('/'), 1)) : nullptr;
            if (!container)
                return fail(QStringLiteral("no OLE container ") + value);
            container->DoVerb();
        } else if (option == QLatin1String("--wait")) {
            settle(value.toInt());
        } else if (option == QLatin1String("--grab")) {
            // The guide, opened by its menu command, by its own name.
            if (value == QLatin1String("frmGuide") && main.guide()) {
                target = main.guide();
                continue;
            }
            forms::Form *window = main.form(value);
            if (!window)
                return fail(QStringLiteral("no window ") + value);
            target = window->subWindow() ? static_cast<QWidget *>(window->subWindow()) : window;
        } else {
            return fail(QStringLiteral("unknown option ") + option);
        }
    }
    settle(100);
    const QImage picture = target->grab().toImage();
    if (check) {
        const QImage committed(out);
        if (committed.isNull())
            return fail(QStringLiteral("cannot read ") + out);
        const QImage a = committed.convertToFormat(QImage::Format_RGB32);
        const QImage b = picture.convertToFormat(QImage::Format_RGB32);
        if (a.size() != b.size()) {
            QTextStream(stderr) << out << ": the window now measures " << b.width() << " x " << b.height()
                                << ", the picture " << a.width() << " x " << a.height() << '\n';
            return 1;
        }
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        }
        if (differing > 0) {
            QTextStream(stderr) << out << ": " << differing << " pixels differ from what the program draws now\n";
            return 1;
        }
        return 0;
    }
    if (!picture.save(out))
        return fail(QStringLiteral("cannot write ") + out);
    return 0;
}
