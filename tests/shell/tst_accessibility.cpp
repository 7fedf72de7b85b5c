// What a screen reader hears of every window the menu opens: each control
// is in the window's accessibility tree with a role and a name, scroll bars
// and text boxes named as the labels beside them read, and what the screen
// reader does (set a bar, press a caption) changes what the window shows.

#include "support/testsupport.h"

#include "forms/documentaccessible.h"
#include "forms/webbrowser.h"

#include <QAccessible>

using namespace forms;

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.finish(); }
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void namesAsTheWindowsShowThem_data();
    void namesAsTheWindowsShowThem();
    void screenReaderMovesAMixerBar();
    void screenReaderPressesARegionCaption();
    void screenReaderTogglesALawsBox();
    void hiddenBarRefusesTheScreenReader();
    void windowsAreAnnouncedByTheirTitle_data();
    void windowsAreAnnouncedByTheirTitle();
    void ctrlTabLandsInsideTheNamedChildWindow();

private:
    testsupport::WindowFixture fixture;
};

namespace {

// What a control is announced through: the Qt widget inside it that takes
// the focus, or the control itself.
QAccessibleInterface *announced(Control *control)
{
    return QAccessible::queryAccessibleInterface(control->focusProxy() ? control->focusProxy() : control);
}

// Every object in the accessibility tree below (and with) iface.
void collect(QAccessibleInterface *iface, QSet<QObject *> &seen, int depth = 0)
{
    if (!iface || depth > 64 || seen.contains(iface->object()))
        return;
    seen.insert(iface->object());
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), seen, depth + 1);
}

QString roleName(QAccessible::Role role)
{
    return QString::number(int(role), 16);
}

} // namespace

void TestAccessibility::everyControlIsNamed_data()
{
    testsupport::addWindowRows();
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    fixture.open(item, window);
    Form *form = fixture.form();
    testsupport::waitForPages(form);

    // The tree as a screen reader walks it, from the top-level window.
    QSet<QObject *> tree;
    collect(QAccessible::queryAccessibleInterface(form->window()), tree);
    QVERIFY(tree.contains(form));

    // Hidden controls too: they are named when they show.
    for (Control *control : form->findChildren<Control *>()) {
        QAccessibleInterface *spoken = announced(control);
        const QString what = control->objectName();
        QVERIFY2(tree.contains(spoken->object()), qPrintable(what + QStringLiteral(" is not in the tree")));
        const QAccessible::Role role = spoken->role();
        const QString name = spoken->text(QAccessible::Name);
        if (role == QAccessible::Separator)
            continue; // a line
        if (auto *frame = qobject_cast<Frame *>(control); frame && frame->Caption().isEmpty()) {
            QCOMPARE(role, QAccessible::Client); // only holds controls in place
            continue;
        }
        if (auto *label = qobject_cast<Label *>(control); label && label->Caption().trimmed().isEmpty())
            continue; // a reading not yet shown: nothing to say
        if (isDecoration(control)) {
            // An empty strip: nothing to say, and not read out.
            QVERIFY2(name.isEmpty() && spoken->state().invisible, qPrintable(what + QStringLiteral(" is read out")));
            continue;
        }
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what + QStringLiteral(" has no name")));
        if (qobject_cast<WebBrowser *>(control)) {
            // The browser's view is the page: a document of headings,
            // pictures and paragraphs.
            QCOMPARE(role, QAccessible::Document);
            QVERIFY2(spoken->childCount() > 0, "the page's parts are not in the tree");
            continue;
        }
        QVERIFY2(role != QAccessible::Client && role != QAccessible::NoRole,
                 qPrintable(what + QStringLiteral(" has the role of a plain widget: ") + roleName(role)));
        QVERIFY2(!name.contains(QLatin1Char('&')),
                 qPrintable(what + QStringLiteral(" says its access-key mark: ") + name));
    }
}

void TestAccessibility::namesAsTheWindowsShowThem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const auto row = [](const char *item, const char *window, const char *control, const char *name,
                        QAccessible::Role role) {
        QTest::addRow("%s %s", window, control) << QString::fromLatin1(item) << QString::fromLatin1(window)
                                                << QString::fromLatin1(control) << QString::fromUtf8(name) << int(role);
    };
    row("mnuSTDBasicItem", "frmSTDBasic", "hscDPrime", "d'", QAccessible::ScrollBar);
    row("mnuSTDBasicItem", "frmSTDBasic", "dpvalue", "d'", QAccessible::EditableText);
    row("mnuSTDBasicItem", "frmSTDBasic", "hscBeta", "Criterion", QAccessible::ScrollBar);
    row("mnuSTDBasicItem", "frmSTDBasic", "BetaValue", "Criterion", QAccessible::EditableText);
    row("mnuSTDBasicItem", "frmSTDBasic", "picPlotArea", "signal detection plot", QAccessible::Graphic);
    row("mnuSTDBasicItem", "frmSTDBasic", "HitsLabel", "% Hits", QAccessible::Button);
    row("mnuSTDBasicItem", "frmSTDBasic", "lblSensoryStrength", "Sensory Strength", QAccessible::StaticText);
    row("mnuLightItem", "frmBasicLight", "hscFreq", "Wavelength", QAccessible::ScrollBar);
    row("mnuLightItem", "frmBasicLight", "vscAmp", "Amplitude", QAccessible::ScrollBar);
    row("mnuPsychLawsItem", "frmPsychLaws", "hscK", "k", QAccessible::ScrollBar);
    row("mnuPsychLawsItem", "frmPsychLaws", "chkLaws(1)", "Steven's Power Law", QAccessible::CheckBox);
    row("mnuLinInterpItem", "frmLinInterp", "txtLowerVal", "Lower Value", QAccessible::EditableText);
    row("mnuApparentMotionItem", "frmAppMot", "hscTimeBetween", "Time Between", QAccessible::ScrollBar);
    row("mnuSpiralitem", "frmMotAfter", "vscSpeed", "Speed", QAccessible::ScrollBar);
    row("mnuSpiralitem", "frmMotAfter", "vscDuration", "Duration", QAccessible::ScrollBar);
    row("mnuSpiralitem", "frmMotAfter", "optDirection(1)", "Counter Clockwise", QAccessible::RadioButton);
    row("mnuFourieritem", "frmFourier", "vscHarmonic(4)", "Harmonic 5", QAccessible::ScrollBar);
    row("mnuFourieritem", "frmFourier", "cmdZero(0)", "Set harmonic 1 to zero", QAccessible::Button);
    row("mnuMeasureConItem", "frmContrast", "vscContrastRatio", "Contrast (% of Max)", QAccessible::ScrollBar);
    row("mnuMeasureConItem", "frmContrast", "optSF(8)", "128 cycles", QAccessible::RadioButton);
    row("mnuMeasureConItem", "frmContrast", "uctCorvane1", "contrast sensitivity grating", QAccessible::Grouping);
    row("mnuColorMixerItem", "frmColorMixer", "scrRed", "Red", QAccessible::ScrollBar);
    row("mnuColorMixerItem", "frmColorMixer", "shpRandG", "red and green mixed", QAccessible::Graphic);
    row("mnuRDSitem", "frmRDS", "hscDisp", "Disparity", QAccessible::ScrollBar);
    row("mnuMachBandsItem", "frmMachBands", "oleMachBands", "Mach Bands", QAccessible::Button);
    row("mnuAboutItem", "frmAbout", "Command1", "Close", QAccessible::Button);
    row("mnuAboutItem", "frmAbout", "Frame1", "Sensation and Perception", QAccessible::Grouping);
}

void TestAccessibility::namesAsTheWindowsShowThem()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    testsupport::MessageRecorder boxes;
    fixture.open(item, window);
    auto *c = fixture.control<Control>(control);
    QVERIFY(c);
    QAccessibleInterface *spoken = announced(c);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(roleName(spoken->role()), roleName(QAccessible::Role(role)));
    // A bar tells what its value means ("Wavelength: 555 nm"); a text box
    // its text.
    if (auto *bar = qobject_cast<ScrollBar *>(c)) {
        QCOMPARE(spoken->text(QAccessible::Value), bar->valueText());
        QVERIFY2(bar->hasValueText(), qPrintable(control + QStringLiteral(" does not say what it sets")));
    }
    if (auto *box = qobject_cast<TextBox *>(c))
        QCOMPARE(spoken->text(QAccessible::Value), box->Text());
}

void TestAccessibility::screenReaderMovesAMixerBar()
{
    // The red bar runs from 255 at the top to 0; the screen reader hears
    // and sets the red level, and the red patch follows.
    fixture.open(QStringLiteral("mnuColorMixerItem"), QStringLiteral("frmColorMixer"));
    auto *red = fixture.control<ScrollBar>(QStringLiteral("scrRed"));
    auto *patch = fixture.control<Shape>(QStringLiteral("shpRed"));
    QAccessibleValueInterface *value = announced(red)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 255);
    value->setCurrentValue(64);
    QCOMPARE(red->Value(), 64);
    QCOMPARE(announced(red)->text(QAccessible::Value), QStringLiteral("Red: 64"));
    const QImage shown = testsupport::shownImage(fixture.form());
    // Its top left corner, where no other patch overlaps it.
    const QPoint corner = patch->geometry().topLeft() + QPoint(5, 5);
    const qreal dpr = shown.devicePixelRatio();
    QCOMPARE(shown.pixelColor(QPoint(int(corner.x() * dpr), int(corner.y() * dpr))), QColor(64, 0, 0));
}

void TestAccessibility::screenReaderPressesARegionCaption()
{
    // Pressing "% Hits" hatches the hits region and lights the caption, as
    // a click does.
    fixture.open(QStringLiteral("mnuSTDBasicItem"), QStringLiteral("frmSTDBasic"));
    auto *hits = fixture.control<Label>(QStringLiteral("HitsLabel"));
    QAccessibleActionInterface *actions = announced(hits)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(hits->Appearance(), 1);
    const QImage shown = testsupport::shownImage(fixture.form());
    const QPoint corner = hits->geometry().topLeft() + QPoint(4, 4);
    const qreal dpr = shown.devicePixelRatio();
    QCOMPARE(shown.pixelColor(QPoint(int(corner.x() * dpr), int(corner.y() * dpr))), QColor(0, 128, 255));
}

void TestAccessibility::screenReaderTogglesALawsBox()
{
    // The screen reader's Toggle on "Steven's Power Law" does what a click
    // does: the box is ticked and the exponent rows it governs appear.
    fixture.open(QStringLiteral("mnuPsychLawsItem"), QStringLiteral("frmPsychLaws"));
    auto *stevens = fixture.control<CheckBox>(QStringLiteral("chkLaws(1)"));
    auto *exponent = fixture.control<ScrollBar>(QStringLiteral("hscB(0)"));
    QVERIFY(!exponent->isVisible());
    announced(stevens)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(stevens->Value(), 1);
    QVERIFY(exponent->isVisible());
    QVERIFY(!testsupport::shownImage(fixture.form()).isNull());
}

void TestAccessibility::hiddenBarRefusesTheScreenReader()
{
    // The standard-wavelength bar shows only once a primary is added; until
    // then the screen reader cannot move it either (its handler expects the
    // two-primary state and would fail).
    testsupport::MessageRecorder boxes;
    fixture.open(QStringLiteral("mnuDichromatsitem"), QStringLiteral("frmDiChromat"));
    auto *standard = fixture.control<ScrollBar>(QStringLiteral("hscStandard"));
    QVERIFY(!standard->isVisible());
    const int before = standard->Value();
    announced(standard)->valueInterface()->setCurrentValue(standard->Max());
    QCOMPARE(standard->Value(), before);
    QCOMPARE(boxes.boxes.size(), 0);
}

void TestAccessibility::windowsAreAnnouncedByTheirTitle_data()
{
    testsupport::addWindowRows();
}

void TestAccessibility::windowsAreAnnouncedByTheirTitle()
{
    // A top-level window is a window to the screen reader, a child window
    // is one inside the main window's: both are announced by their title.
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    fixture.open(item, window);
    Form *form = fixture.form();
    testsupport::waitForPages(form);
    QWidget *frame = form->subWindow() ? static_cast<QWidget *>(form->subWindow()) : form;
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(frame);
    QCOMPARE(roleName(spoken->role()), roleName(QAccessible::Window));
    QCOMPARE(spoken->text(QAccessible::Name), form->Caption());
}

void TestAccessibility::ctrlTabLandsInsideTheNamedChildWindow()
{
    // A screen reader tells the title of the window the focus has moved
    // into: after Ctrl+Tab the control with the keyboard lies inside the
    // new child window, which is announced by its title.
    fixture.open(QStringLiteral("mnuColorMixerItem"), QStringLiteral("frmColorMixer"));
    testsupport::choose(fixture.main(), QStringLiteral("mnuSTDBasicItem"));
    fixture.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.main()));
    Form *mixer = fixture.form();
    Form *detection = fixture.main().form(QStringLiteral("frmSTDBasic"));
    for (Form *expected : {mixer, detection}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        testsupport::settle();
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && expected->isAncestorOf(focus));
        QString windowName;
        for (QAccessibleInterface *up = QAccessible::queryAccessibleInterface(focus); up && windowName.isEmpty();
             up = up->parent()) {
            if (up->role() == QAccessible::Window)
                windowName = up->text(QAccessible::Name);
        }
        QCOMPARE(windowName, expected->Caption());
    }
    detection->Unload();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
