// The main window as a user meets it: the menu tree, toggle and plain
// commands with their check marks, the About window, closing and exiting.

#include "support/testsupport.h"

#include "shell/menutable.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStyleOptionTitleBar>

using namespace forms;
using testsupport::choose;

// Each test starts from a new main window made in init() and destroyed in cleanup().
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithMenuOnly();
    void menuTreeFollowsTheTable();
    void everyWindowRowMakesItsWindow();
    void leafMenusWithoutHandlersDoNothing_data();
    void leafMenusWithoutHandlersDoNothing();
    void toggleOpensClosesAndReopensFresh();
    void toggleAfterCloseBoxClearsMarkFirst();
    void plainCommandBringsTheOpenWindowForward();
    void ctrlTabCyclesAndCtrlF4ClosesChildWindows();
    void aboutWindowIsTopLevelAndClosesItself();
    void closingMainWindowKeepsTopLevelWindows();
    void exitEndsEverythingAtOnce();
    void toggleMarksShowOnlyWhenChecked();
    void childFramesKeepTheirBorder_data();
    void childFramesKeepTheirBorder();
    void childIconsAsDesigned_data();
    void childIconsAsDesigned();

private:
    // A unique_ptr, so cleanup() can destroy the window and then check that nothing it opened is
    // left showing.
    std::unique_ptr<MainWindow> main;
};

void TestMainWindow::init()
{
    // A fresh window each time keeps check marks and loaded forms from one test out of the next.
    main = std::make_unique<MainWindow>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
}

void TestMainWindow::cleanup()
{
    // Destroying the main window and then settling lets deferred deletions run. Only then can the
    // check below see whether a test left a top-level window, such as About, on screen.
    main.reset();
    testsupport::settle();
    QVERIFY(testsupport::visibleTopLevels().isEmpty());
}

void TestMainWindow::startsWithMenuOnly()
{
    QCOMPARE(main->objectName(), QStringLiteral("mdiLumivara"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Lumivara"));
    // Client area 11385 x 7815 twips below the menu bar.
    QCOMPARE(main->mdiArea()->size(), QSize(759, 521));
    QCOMPARE(main->mdiArea()->subWindowList().size(), 0);
    QCOMPARE(main->mdiArea()->background().color(), toQColor(SystemColor::AppWorkspace));
    // No item starts checked, so the toggle tests below can read a set mark as something their own
    // commands did.
    for (auto *item : main->findChildren<MenuItem *>())
        QVERIFY2(!item->Checked(), qPrintable(item->objectName()));
}

void TestMainWindow::menuTreeFollowsTheTable()
{
    // Walk the real menus depth-first and compare with the table, row by row.
    QList<QPair<int, QAction *>> walked;
    // A std::function is needed because the walk calls itself, which a plain auto lambda cannot do
    // by name.
    std::function<void(const QList<QAction *> &, int)> walk = [&](const QList<QAction *> &actions, int level) {
        for (QAction *action : actions) {
            // Each menu is recorded before its own items, with the menu bar's entries at level 1.
            // That is the order in which the table lists a submenu and its rows.
            walked.append({level, action});
            if (action->menu())
                walk(action->menu()->actions(), level + 1);
        }
    };
    walk(main->menuBar()->actions(), 1);
    const auto &table = shell::menuTable();
    // The counts must agree first, so table[i] stays in range for every row walked.
    QCOMPARE(walked.size(), int(table.size()));
    for (int i = 0; i < walked.size(); ++i) {
        const shell::MenuEntry &entry = table[i];
        // Every action in the tree must be a MenuItem. A plain QAction would fail here.
        auto *item = qobject_cast<MenuItem *>(walked[i].second);
        QVERIFY(item);
        QCOMPARE(walked[i].first, entry.level);
        QCOMPARE(item->objectName(), entry.name);
        QCOMPARE(item->property("Caption").toString(), entry.caption);
        // An item has a submenu exactly when its table row says Submenu.
        QCOMPARE(item->menu() != nullptr, entry.action == shell::MenuAction::Submenu);
        QVERIFY(item->isVisible());
        QCOMPARE(item->shortcut(), entry.shortcut);
    }
    // Spot checks on names and captions as a user reads them.
    QCOMPARE(main->menuItem("frmStructMotionitem")->Caption(), QStringLiteral("S&tructure from Motion"));
    QCOMPARE(main->menuItem("mnuApparentMotionItem")->Caption(), QStringLiteral("&Apparant Motion"));
    QCOMPARE(main->menuItem("mnuThirdDim")->Caption(), QStringLiteral("The &Third Dimention"));
    // A leaf with no submenu; choosing it is covered by leafMenusWithoutHandlersDoNothing.
    QCOMPARE(main->menuItem("mnuAudition")->menu(), nullptr);
}

void TestMainWindow::everyWindowRowMakesItsWindow()
{
    // Each row that names a window makes that window, of the kind it says;
    // a misspelt window name in the table fails here.
    QCOMPARE(int(shell::windowCommands().size()), 26);
    for (const shell::MenuEntry &entry : shell::menuTable()) {
        // The picture commands wait for a demonstration window.
        const bool picture = entry.action == shell::MenuAction::CopyPicture
            || entry.action == shell::MenuAction::SavePicture || entry.action == shell::MenuAction::PrintPicture;
        QCOMPARE(main->menuItem(entry.name)->isEnabled(), !picture);
        // A window name, a kind other than None, and create all go together: a row has all three
        // or none.
        QCOMPARE(entry.window.isEmpty(), !entry.create);
        QCOMPARE(entry.kind == shell::WindowKind::None, !entry.create);
        if (!entry.create)
            continue;
        // findWindow must return the very same table entry, compared by address, not a copy.
        QCOMPARE(shell::findWindow(entry.window), &entry);
        Form *form = main->form(entry.window);
        QVERIFY2(form, qPrintable(entry.window));
        QCOMPARE(form->objectName(), entry.window);
        // Rows of kind Child open inside the MDI area. All other windows are top-level.
        QCOMPARE(form->isMdiChild(), entry.kind == shell::WindowKind::Child);
    }
    QVERIFY(!main->form(QStringLiteral("frmNoSuchWindow")));
}

void TestMainWindow::leafMenusWithoutHandlersDoNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Audition") << "mnuAudition";
    QTest::newRow("Other Senses") << "mnuOtherSenses";
    QTest::newRow("Interaction of Senses") << "mnuInteraction";
    QTest::newRow("Perceptual Development") << "mnuDevelopment";
    QTest::newRow("Constancy and Illusions") << "mnuConstancy";
}

void TestMainWindow::leafMenusWithoutHandlersDoNothing()
{
    QFETCH(QString, item);
    testsupport::MessageRecorder boxes;
    // Choosing a leaf with no handler must open nothing, raise no message box and set no mark.
    choose(*main, item);
    testsupport::settle();
    QCOMPARE(main->mdiArea()->subWindowList().size(), 0);
    QCOMPARE(testsupport::visibleTopLevels(), QWidgetList{main.get()});
    QVERIFY(boxes.boxes.isEmpty());
    QVERIFY(!main->menuItem(item)->Checked());
}

void TestMainWindow::toggleOpensClosesAndReopensFresh()
{
    MenuItem *item = main->menuItem("mnuColorMixerItem");
    choose(*main, "mnuColorMixerItem");
    Form *mixer = main->form("frmColorMixer");
    QVERIFY(mixer->isShown());
    QVERIFY(item->Checked());
    QCOMPARE(main->mdiArea()->subWindowList().size(), 1);
    QCOMPARE(main->mdiArea()->activeSubWindow(), mixer->subWindow());
    // The slider is moved away from its starting 255. A reopened window that still showed 0 would
    // be the old one, never unloaded.
    testsupport::child<ScrollBar>(mixer, "scrRed")->setValue(0);

    choose(*main, "mnuColorMixerItem");
    testsupport::settle();
    QVERIFY(!mixer->isLoaded());
    QVERIFY(!item->Checked());
    QCOMPARE(main->mdiArea()->subWindowList().size(), 0);

    choose(*main, "mnuColorMixerItem");
    QVERIFY(mixer->isShown());
    QVERIFY(item->Checked());
    // The same Form object comes back, but after unloading its controls start again from their
    // first values, as the check on scrRed below shows.
    QCOMPARE(main->form("frmColorMixer"), mixer); // the one instance
    QCOMPARE(testsupport::child<ScrollBar>(mixer, "scrRed")->Value(), 255);
}

void TestMainWindow::toggleAfterCloseBoxClearsMarkFirst()
{
    MenuItem *item = main->menuItem("mnuColorMixerItem");
    choose(*main, "mnuColorMixerItem");
    Form *mixer = main->form("frmColorMixer");
    // The close box is the subwindow's own close, which returns true when the close is accepted.
    QVERIFY(mixer->subWindow()->close());
    testsupport::settle();
    QVERIFY(!mixer->isLoaded());
    QVERIFY(item->Checked()); // the window does not touch the menu

    choose(*main, "mnuColorMixerItem"); // opens nothing, clears the mark
    testsupport::settle();
    QVERIFY(!mixer->isLoaded());
    QVERIFY(!item->Checked());
    QCOMPARE(main->mdiArea()->subWindowList().size(), 0);

    choose(*main, "mnuColorMixerItem");
    QVERIFY(mixer->isShown());
    QVERIFY(item->Checked());
}

void TestMainWindow::ctrlTabCyclesAndCtrlF4ClosesChildWindows()
{
    // Opened in this order, so the last one, the calculator, is active afterwards.
    const QStringList items = {"mnuColorMixerItem", "mnuSTDBasicItem", "mnuLinInterpItem"};
    for (const QString &item : items)
        choose(*main, item);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QMdiArea *area = main->mdiArea();
    const auto active = [area] { return area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr; };
    QCOMPARE(active(), main->form("frmLinInterp"));

    // The keys go to whatever control has the focus inside the window.
    const auto press = [this](QKeyCombination keys) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : main.get(), keys.key(), keys.keyboardModifiers());
        testsupport::settle();
    };
    press(Qt::CTRL | Qt::Key_Tab);
    QCOMPARE(active(), main->form("frmColorMixer")); // one step, in the order opened
    QSet<QWidget *> visited;
    for (int i = 0; i < 3; ++i) {
        // Three more steps visit each of the three windows once and end back at the colour mixer.
        press(Qt::CTRL | Qt::Key_Tab);
        visited.insert(active());
    }
    QCOMPARE(visited.size(), 3); // every child window once, then back
    QCOMPARE(active(), main->form("frmColorMixer"));
    // Ctrl+Shift+Backtab steps the other way, back to the calculator.
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    QCOMPARE(active(), main->form("frmLinInterp"));

    // Ctrl+F4 is the close box: the window unloads, its mark stays.
    press(Qt::CTRL | Qt::Key_F4);
    QVERIFY(!main->form("frmLinInterp")->isLoaded());
    QVERIFY(main->menuItem("mnuLinInterpItem")->Checked());
    QCOMPARE(area->subWindowList().size(), 2);
    // The two windows left close one per press, leaving the area empty.
    press(Qt::CTRL | Qt::Key_F4);
    press(Qt::CTRL | Qt::Key_F4);
    QCOMPARE(area->subWindowList().size(), 0);
    press(Qt::CTRL | Qt::Key_F4); // nothing left to close
    QVERIFY(main->isVisible());
}

void TestMainWindow::plainCommandBringsTheOpenWindowForward()
{
    choose(*main, "mnuAboutItem");
    Form *about = main->form("frmAbout");
    QVERIFY(about->isShown());
    // A marker that a reload would lose. Finding it after the second choose shows the open window
    // was only brought forward.
    about->setTag(QStringLiteral("kept"));
    choose(*main, "mnuAboutItem");
    QVERIFY(about->isShown());
    QCOMPARE(about->Tag(), QStringLiteral("kept")); // not reloaded
    // Only the main window and About are showing.
    QCOMPARE(testsupport::visibleTopLevels().size(), 2);
    QVERIFY(!main->menuItem("mnuAboutItem")->Checked());
}

void TestMainWindow::aboutWindowIsTopLevelAndClosesItself()
{
    choose(*main, "mnuAboutItem");
    Form *about = main->form("frmAbout");
    QVERIFY(about->isWindow());
    QVERIFY(!about->subWindow());
    QVERIFY(!main->isAncestorOf(about));
    // The title, the size and the captions below are checked exactly as written, character for
    // character.
    QCOMPARE(about->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(about->size(), QSize(361, 213));
    QCOMPARE(testsupport::child<Label>(about, "Label1")->Caption(), QStringLiteral("Lumivara"));
    QCOMPARE(testsupport::child<Frame>(about, "Frame1")->Caption(), QStringLiteral("Sensation and Perception"));
    QCOMPARE(testsupport::child<Frame>(about, "Frame2")->Caption(), QStringLiteral("Version 0.1"));
    QVERIFY(testsupport::child<Frame>(about, "Frame3")->Caption().startsWith(QStringLiteral("by ")));
    auto *close = testsupport::child<CommandButton>(about, "Command1");
    QCOMPARE(close->Caption(), QStringLiteral("Close"));
    // The click goes to the button widget inside the CommandButton.
    QTest::mouseClick(close->button(), Qt::LeftButton);
    testsupport::settle();
    QVERIFY(!about->isLoaded());
    QVERIFY(!about->isVisible());

    // Opening again after the window closed itself gives it its controls anew.
    choose(*main, "mnuAboutItem");
    QVERIFY(about->isShown());
    QVERIFY(testsupport::child<CommandButton>(about, "Command1"));
    // Unloaded here, so cleanup() finds no top-level window left showing.
    about->Unload();
}

void TestMainWindow::closingMainWindowKeepsTopLevelWindows()
{
    choose(*main, "mnuColorMixerItem");
    choose(*main, "mnuAboutItem");
    Form *mixer = main->form("frmColorMixer");
    Form *about = main->form("frmAbout");
    // Closing the main window unloads its child windows, but About, a top-level window, stays on
    // screen.
    QVERIFY(main->close());
    testsupport::settle();
    QVERIFY(!mixer->isLoaded());
    QVERIFY(about->isShown());
    // The About window keeps the program alive; closing it ends the run.
    QVERIFY(about->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(about->close());
    QVERIFY(!about->isLoaded());
}

void TestMainWindow::exitEndsEverythingAtOnce()
{
    choose(*main, "mnuColorMixerItem");
    choose(*main, "mnuAboutItem");
    // The checks follow straight after the command, with no settle(), so everything must already
    // be hidden and every timer stopped.
    choose(*main, "mnuExitItem");
    QVERIFY(testsupport::visibleTopLevels().isEmpty());
    for (Form *window : {main->form("frmColorMixer"), main->form("frmAbout")}) {
        for (Timer *timer : window->timers())
            QVERIFY(!timer->isRunning());
    }
}

void TestMainWindow::toggleMarksShowOnlyWhenChecked()
{
    // The Psychophysics menu as the student sees it, with the calculator's
    // row: nothing beside the caption before it is chosen, a mark while its
    // window is open, and nothing again once it is closed.
    MenuItem *item = main->menuItem("mnuLinInterpItem");
    QMenu *menu = main->menuItem("mnuPsychophysicsItem")->menu();
    const auto row = [&] {
        // The menu is popped up the way a user opens it, and only the calculator's row is grabbed
        // before it is hidden again.
        menu->popup(main->mapToGlobal(QPoint(10, 10)));
        // A menu that never appears yields a null image, which the check below reports.
        if (!QTest::qWaitForWindowExposed(menu))
            return QImage();
        const QImage seen = menu->grab(menu->actionGeometry(item)).toImage();
        menu->hide();
        return seen;
    };
    // Three grabs: before the first choose, while the window is open, and after it is closed. The
    // first and last must match pixel for pixel.
    const QImage never = row();
    QVERIFY(!never.isNull());
    choose(*main, "mnuLinInterpItem");
    const QImage checked = row();
    choose(*main, "mnuLinInterpItem");
    testsupport::settle();
    QVERIFY(!item->Checked());
    QVERIFY(checked != never);
    QCOMPARE(row(), never);
}

void TestMainWindow::childFramesKeepTheirBorder_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sizable");
    QTest::newRow("colour mixer, fixed") << "mnuColorMixerItem"
                                         << "frmColorMixer" << false;
    QTest::newRow("calculator, fixed") << "mnuLinInterpItem"
                                       << "frmLinInterp" << false;
    QTest::newRow("signal detection, fixed") << "mnuSTDBasicItem"
                                             << "frmSTDBasic" << false;
    QTest::newRow("basics of light, sizable") << "mnuLightItem"
                                              << "frmBasicLight" << true;
}

void TestMainWindow::childFramesKeepTheirBorder()
{
    // The frame's corner dragged with the mouse, and its title bar double
    // clicked (which maximises a window that may be maximised).
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, sizable);
    choose(*main, item);
    Form *form = main->form(window);
    QMdiSubWindow *frame = form->subWindow();
    const QSize inside = form->size();
    const QSize outside = frame->size();
    // Two pixels inside the bottom-right corner, where the frame's resize grip is.
    const QPoint corner(frame->width() - 2, frame->height() - 2);
    // Events are sent straight to the frame and handled at once. Left is the button that changes
    // state; buttons is what is held during the event.
    const auto mouse = [frame](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), frame->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(frame, &event);
    };
    // A move without buttons first lets the frame see the pointer over its corner before the
    // press.
    mouse(QEvent::MouseMove, corner, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, corner, Qt::LeftButton);
    // Four steps of (15, 10) end at (60, 40), where the button is released. A sizable frame grows
    // by exactly that.
    for (int step = 1; step <= 4; ++step)
        mouse(QEvent::MouseMove, corner + QPoint(15 * step, 10 * step), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, corner + QPoint(60, 40), Qt::NoButton);
    testsupport::settle();
    if (sizable) {
        QCOMPARE(frame->size(), outside + QSize(60, 40));
        return;
    }
    QCOMPARE(frame->size(), outside);
    QCOMPARE(form->size(), inside);
    // The form sits at the frame's contents margins, inside the border.
    QCOMPARE(form->pos(), QPoint(frame->contentsMargins().left(), frame->contentsMargins().top()));

    QStyleOptionTitleBar option;
    option.initFrom(frame);
    const QPoint title =
        frame->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, frame).center();
    // A double click on the title label, which maximises a frame that allows it.
    QTest::mouseDClick(frame, Qt::LeftButton, {}, title);
    testsupport::settle();
    QVERIFY(!frame->isMaximized());
    QCOMPARE(frame->size(), outside);
    // Its menu, as it opens, offers neither.
    frame->showSystemMenu();
    QVERIFY(QTest::qWaitForWindowExposed(frame->systemMenu()));
    for (QAction *action : frame->systemMenu()->actions()) {
        // Mnemonic markers are removed first, so "&Size" compares as "Size".
        const QString text = action->text().remove(QLatin1Char('&'));
        if (text == QLatin1String("Size") || text == QLatin1String("Maximize"))
            QVERIFY2(!action->isEnabled() || !action->isVisible(), qPrintable(text));
    }
    frame->systemMenu()->hide();
}

void TestMainWindow::childIconsAsDesigned_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("icon");
    QTest::newRow("calculator: none") << "mnuLinInterpItem"
                                      << "frmLinInterp" << false;
    QTest::newRow("signal detection: none") << "mnuSTDBasicItem"
                                            << "frmSTDBasic" << false;
    QTest::newRow("psychophysical laws: none") << "mnuPsychLawsItem"
                                               << "frmPsychLaws" << false;
    QTest::newRow("basics of light: none") << "mnuLightItem"
                                           << "frmBasicLight" << false;
    QTest::newRow("Landolt C: none") << "mnuLandoldCitem"
                                     << "frmLandC" << false;
    QTest::newRow("colour mixer: the program's") << "mnuColorMixerItem"
                                                 << "frmColorMixer" << true;
}

void TestMainWindow::childIconsAsDesigned()
{
    // Where a title bar shows its icon, the pixels differ from the bar's
    // own colour beside them on the same row (the bar's shading runs from
    // top to bottom).
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, icon);
    choose(*main, item);
    QMdiSubWindow *frame = main->form(window)->subWindow();
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    // Flags and state are filled in so the style places the system-menu icon where it actually
    // draws it.
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = frame->windowState();
    // initFrom gives the whole frame's rectangle, so the height is cut to the title bar before the
    // icon place is asked for.
    option.rect.setHeight(frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
    const QRect place = frame->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarSysMenu, frame);
    QVERIFY(!place.isEmpty());
    const QImage bar = frame->grab(QRect(0, 0, frame->width(), place.bottom() + 1)).toImage();
    // Places are logical, but the grab is in device pixels. At a ratio of 2, logical (10, 5) is
    // read at pixel (20, 10).
    const qreal dpr = bar.devicePixelRatio();
    int differing = 0;
    // Rows and columns two logical pixels in from each edge of the icon place, so the bar's edge
    // shading is not counted.
    for (int y = place.top() + 2; y < place.bottom() - 1; ++y) {
        // The reference is three pixels right of the icon place on the same row, where the bar
        // shows only its own colour.
        const QRgb plain = bar.pixel(int((place.right() + 3) * dpr), int(y * dpr));
        for (int x = place.left() + 2; x < place.right() - 1; ++x)
            differing += bar.pixel(int(x * dpr), int(y * dpr)) != plain;
    }
    QCOMPARE(differing > 0, icon);
    // Unloaded so the next row and cleanup() start without this window.
    main->form(window)->Unload();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
