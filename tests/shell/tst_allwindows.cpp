// Every window the menu opens. Opened again after closing it (by its
// command or its close box) it shows exactly what it showed the first time.
// Handled roughly (junk typed and a document pasted into every text box, every scroll bar pushed
// to both ends, every button pressed, every timer run, then closed),
// nothing may crash, hang or leave a timer running. With the keyboard
// alone, Tab reaches every control that takes input, in the design's order.

#include "support/testsupport.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QToolTip>

#include "shell/menutable.h"

#include <QClipboard>
#include <algorithm>

using namespace forms;

class TestAllWindows : public QObject
{
    Q_OBJECT

private slots:
    // A blinking caret would make two pictures of the same window differ.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void reopensWhole_data();
    void reopensWhole();
    void survivesRoughHandling_data();
    void survivesRoughHandling();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void keepsItsColoursUnderADarkTheme_data();
    void keepsItsColoursUnderADarkTheme();
    void everyScrollBarSaysWhatItSets_data();
    void everyScrollBarSaysWhatItSets();
};

namespace {
// One row per window that a menu command opens.
void addWindowRows()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("toggles");
    for (const shell::MenuEntry *entry : shell::windowCommands())
        QTest::newRow(qPrintable(entry->window))
            << entry->name << entry->window << (entry->action == shell::MenuAction::Toggle);
}

// The same "random" values for every opening: enough for the largest
// number a window draws when it loads (a square of 86 x 86 random dots).
const QList<float> SameDraws(8192, 0.5f);

// The close box of the window's frame, as a user clicks it.
void closeBox(Form *form)
{
    if (form->subWindow())
        form->subWindow()->close();
    else
        form->close();
    testsupport::settle();
}
} // namespace

void TestAllWindows::reopensWhole_data()
{
    addWindowRows();
}

void TestAllWindows::reopensWhole()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, toggles);
    testsupport::MessageRecorder boxes;
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Form *form = nullptr;
    // Each opening draws the same "random" values, so what is random by
    // design looks the same every time.
    const auto open = [&] {
        Random::script(SameDraws);
        testsupport::choose(main, item);
        Random::clearScript();
        form = main.form(window);
        return testsupport::shownImage(form);
    };

    const QImage first = open();
    QVERIFY2(testsupport::insideShown(form), "first opening");
    QVERIFY(!first.isNull());

    // Closed by its command (a toggle) or its close box, then opened again.
    if (toggles)
        testsupport::choose(main, item);
    else
        closeBox(form);
    QVERIFY(!form->isLoaded());
    const QImage second = open();
    QVERIFY2(testsupport::insideShown(form), "second opening");
    QCOMPARE(second, first);

    // Closed by its close box; a toggle's mark is then still set, so its
    // next choice only clears it.
    closeBox(form);
    QVERIFY(!form->isLoaded());
    if (toggles) {
        testsupport::choose(main, item);
        QVERIFY(!form->isLoaded());
    }
    const QImage third = open();
    QVERIFY2(testsupport::insideShown(form), "third opening");
    QCOMPARE(third, first);

    // Hide on an unloaded window loads it without showing it; Show then
    // shows it whole.
    form->Unload();
    testsupport::settle();
    Random::script(SameDraws);
    form->Hide();
    Random::clearScript();
    QVERIFY(form->isLoaded());
    QVERIFY(testsupport::shownImage(form).isNull());
    form->Show();
    QVERIFY2(testsupport::insideShown(form), "shown after Hide");
    QCOMPARE(testsupport::shownImage(form), first);
    form->Unload();
    testsupport::settle();
}

void TestAllWindows::survivesRoughHandling_data()
{
    addWindowRows();
}

void TestAllWindows::survivesRoughHandling()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    testsupport::choose(main, item);
    Form *form = main.form(window);
    QVERIFY(testsupport::insideShown(form));

    const QStringList junk = {QString(),
                              QStringLiteral("abc"),
                              QStringLiteral("1e400"),
                              QStringLiteral("-"),
                              QStringLiteral("."),
                              QStringLiteral("-0"),
                              QString(1000, QLatin1Char('9')),
                              QStringLiteral("1,5"),
                              QStringLiteral("\t ")};
    for (int round = 0; round < 2; ++round) {
        for (TextBox *box : form->findChildren<TextBox *>()) {
            if (!box->isVisible() || !box->isEnabled())
                continue;
            for (const QString &text : junk) {
                box->editor()->setFocus();
                QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box->editor(), Qt::Key_Delete);
                QTest::keyClicks(box->editor(), text);
                QTest::keyClick(box->editor(), Qt::Key_Return);
                QTest::keyClick(box->editor(), Qt::Key_Tab);
            }
            // A whole document pasted in.
            QApplication::clipboard()->setText(QString(1000000, QLatin1Char('7')));
            box->editor()->setFocus();
            QTest::keyClick(box->editor(), Qt::Key_V, Qt::ControlModifier);
            QVERIFY(QString(box->Text()).remove(QLatin1Char('\r')).size() <= box->lengthLimit());
            QTest::keyClick(box->editor(), Qt::Key_Return);
            QTest::keyClick(box->editor(), Qt::Key_Tab);
        }
        for (ScrollBar *bar : form->findChildren<ScrollBar *>()) {
            if (!bar->isVisible() || !bar->isEnabled())
                continue;
            bar->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
            bar->bar()->triggerAction(QAbstractSlider::SliderToMaximum);
            bar->bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        }
        for (CommandButton *button : form->findChildren<CommandButton *>()) {
            if (button->isVisible() && button->isEnabled() && form->isLoaded())
                QTest::mouseClick(button->button(), Qt::LeftButton);
        }
        for (OptionButton *option : form->findChildren<OptionButton *>()) {
            if (option->isVisible() && option->isEnabled() && form->isLoaded())
                QTest::mouseClick(option->button(), Qt::LeftButton);
        }
        for (CheckBox *check : form->findChildren<CheckBox *>()) {
            if (check->isVisible() && check->isEnabled() && form->isLoaded())
                QTest::mouseClick(check->box(), Qt::LeftButton);
        }
        for (int tick = 0; tick < 60 && form->isLoaded(); ++tick) {
            for (Timer *timer : form->timers())
                timer->fire();
        }
        if (!form->isLoaded())
            testsupport::choose(main, item); // a button closed it: open it again
    }
    QVERIFY(form->isLoaded());
    // An error a user can cause is reported, but not in an endless stream.
    QVERIFY2(boxes.boxes.size() < 200, qPrintable(boxes.texts().join(QLatin1Char('\n'))));

    const QList<Timer *> timers = form->timers();
    form->Unload();
    for (Timer *timer : timers)
        QVERIFY2(!timer->isRunning(), qPrintable(timer->objectName()));
    testsupport::settle();
    QVERIFY(!form->isLoaded());
    QVERIFY(form->timers().isEmpty());
}

namespace {
// The control of the window that holds the focus widget.
Control *focusedControl(Form *form)
{
    for (QWidget *w = QApplication::focusWidget(); w && w != form; w = w->parentWidget()) {
        if (auto *control = qobject_cast<Control *>(w))
            return form->isAncestorOf(control) ? control : nullptr;
    }
    return nullptr;
}

// The controls the focus visits from where it is, pressing Tab (with the
// modifiers) until it comes back round.
QList<Control *> walk(Form *form, Qt::KeyboardModifiers modifiers)
{
    QList<Control *> visited;
    QWidget *start = QApplication::focusWidget();
    for (int step = 0; step < 300; ++step) {
        Control *at = focusedControl(form);
        if (!at)
            break; // the focus left the window
        if (visited.isEmpty() || visited.last() != at)
            visited << at;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        if (QApplication::focusWidget() == start)
            return visited;
    }
    visited << nullptr; // never came round
    return visited;
}

bool takesInput(Control *control)
{
    if (auto *label = qobject_cast<Label *>(control))
        return label->isClickable();
    return qobject_cast<ScrollBar *>(control) || qobject_cast<TextBox *>(control)
        || qobject_cast<ButtonControl *>(control) || qobject_cast<OleContainer *>(control);
}
} // namespace

void TestAllWindows::tabReachesEveryControl_data()
{
    addWindowRows();
}

void TestAllWindows::tabReachesEveryControl()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    testsupport::WindowFixture fixture;
    fixture.start();
    fixture.open(item, window);
    Form *form = fixture.form();
    testsupport::waitForPages(form);
    const QList<Control *> controls = form->findChildren<Control *>();
    if (std::none_of(controls.begin(), controls.end(), takesInput)) {
        fixture.finish();
        return; // a picture to look at (the contrast-sensitivity chart)
    }
    // The window opens with the keyboard in it.
    QVERIFY2(focusedControl(form), "no control has the focus");

    const QList<Control *> forward = walk(form, Qt::NoModifier);
    QVERIFY2(!forward.contains(nullptr), "Tab does not come back round the window");
    for (Control *control : controls) {
        if (control->isVisible() && control->isEnabled() && takesInput(control))
            QVERIFY2(forward.contains(control), qPrintable(control->objectName() + QStringLiteral(" is out of reach")));
    }
    // The controls given a place in the tab order come in that order, from
    // the first of them round to the last.
    QList<int> order;
    for (Control *control : forward) {
        if (control->TabIndex() >= 0)
            order << control->TabIndex();
    }
    std::rotate(order.begin(), std::min_element(order.begin(), order.end()), order.end());
    QStringList shown;
    for (int index : order)
        shown << QString::number(index);
    QVERIFY2(std::is_sorted(order.begin(), order.end()), qPrintable(shown.join(QLatin1Char(' '))));

    // Shift+Tab goes round the other way.
    QList<Control *> backward = walk(form, Qt::ShiftModifier);
    QVERIFY2(!backward.contains(nullptr), "Shift+Tab does not come back round the window");
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(backward, forward);
    fixture.finish();
}

void TestAllWindows::keepsItsColoursUnderADarkTheme_data()
{
    addWindowRows();
}

void TestAllWindows::keepsItsColoursUnderADarkTheme()
{
    // A desktop set to a dark theme (as qt6ct's "darker" scheme sets it)
    // leaves a demonstration as it is: its colours are its stimulus, and
    // white text from a dark theme would vanish on the white backgrounds
    // the windows keep.
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Random::script(SameDraws);
    testsupport::choose(main, item);
    Random::clearScript();
    Form *form = main.form(window);
    // A still picture to compare: nothing moves between the two looks.
    for (Timer *timer : form->timers())
        timer->setEnabled(false);
    const QImage light = testsupport::shownImage(form);
    QVERIFY(!light.isNull());

    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Dark, QColor(35, 35, 35));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    QApplication::setPalette(dark);
    const QImage darkSeen = testsupport::shownImage(form);
    QApplication::setPalette(desktop);
    QCOMPARE(darkSeen, light);
    form->Unload();
    testsupport::settle();
}

void TestAllWindows::everyScrollBarSaysWhatItSets_data()
{
    addWindowRows();
}

void TestAllWindows::everyScrollBarSaysWhatItSets()
{
    // Every bar a student can reach, sent to its other end from the
    // keyboard: a tooltip says the quantity it sets with its value ("Name:
    // value"), the same text a screen reader hears. (Each window's own test
    // drags and steps its bars and checks the numbers against what the
    // window shows.)
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    testsupport::choose(main, item);
    Form *form = main.form(window);
    form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->window()));
    for (ScrollBar *bar : form->findChildren<ScrollBar *>()) {
        if (!bar->isVisible() || !bar->isEnabled() || bar->Min() == bar->Max())
            continue;
        const QString name = bar->objectName();
        QVERIFY2(bar->hasValueText(), qPrintable(name + QStringLiteral(" does not say what it sets")));
        const auto says = [&] {
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar->bar());
            QCOMPARE(spoken->text(QAccessible::Value), bar->valueText());
            QVERIFY2(QToolTip::isVisible(), qPrintable(name));
            QCOMPARE(QToolTip::text(), bar->valueText());
            QVERIFY2(QRegularExpression(QStringLiteral("^[^:]+: -?[0-9.]+")).match(bar->valueText()).hasMatch(),
                     qPrintable(bar->valueText()));
        };
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        bar->bar()->setFocus();
        const int before = bar->Value();
        QTest::keyClick(bar->bar(), bar->Value() == bar->Max() ? Qt::Key_Home : Qt::Key_End);
        QVERIFY2(bar->Value() != before, qPrintable(name));
        says();
        if (!form->isLoaded())
            break;
    }
    if (form->isLoaded())
        form->Unload();
    testsupport::settle();
}

QTEST_MAIN(TestAllWindows)
#include "tst_allwindows.moc"
