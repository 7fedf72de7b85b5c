// The controls without a mouse: the keys that press buttons and clickable
// labels, the ring that shows which scroll bar has the keyboard, and what a
// screen reader hears of each control (its role, its name, a bar's value).

#include "support/testsupport.h"

#include "forms/accessibility.h"

#include <QAccessible>
#include <QStyleOptionSlider>
#include <QToolTip>

using namespace forms;

class TestKeysAndNames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test and every data row. It fails the case if testsupport
    // still finds a visible top-level window. Each test's parent widget is a local, so it is
    // destroyed before this check runs.
    void cleanup() { QVERIFY(testsupport::visibleTopLevels().isEmpty()); }
    void buttonsPressedFromTheKeyboard_data();
    void buttonsPressedFromTheKeyboard();
    void screenReaderActionsClick_data();
    void screenReaderActionsClick();
    void clickableLabelIsATabStop();
    void focusedScrollBarRingsItsThumb();
    void controlsNamedByTheirLabel_data();
    void controlsNamedByTheirLabel();
    void ownNameAndCaptionlessButtons();
    void scrollBarTellsItsOwnValue();
    void scrollBarSaysWhatItsValueMeans();
    void drawnControlsHaveRolesAndNames();
};

namespace {

// Returns the accessibility interface Qt builds for the widget. This is the object a screen reader
// queries for role, name, value and actions.
QAccessibleInterface *announced(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// The Name text a screen reader would read for the widget; an unnamed widget gives an empty
// string.
QString spokenName(QWidget *widget)
{
    return announced(widget)->text(QAccessible::Name);
}

// A command button, check box or option button ("command", "check",
// "option") in parent.
ButtonControl *makeButton(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("command"))
        return new CommandButton(parent);
    if (kind == QLatin1String("check"))
        return new CheckBox(parent);
    // Any other kind, not only "option", gives an option button.
    return new OptionButton(parent);
}

// A label of the naming tests: its caption, where it is (twips), and
// whether it shows.
struct LabelPlace
{
    const char *caption;
    double left, top, width, height;
    // Defaults to true, so most rows give five values; a sixth value of false makes the test hide
    // that label with setVisible.
    bool shown = true;
};

} // namespace

// Registers the list type with Qt's meta-type system, which QTest::addColumn and QFETCH need in
// order to carry it in a data column.
Q_DECLARE_METATYPE(QList<LabelPlace>)

void TestKeysAndNames::buttonsPressedFromTheKeyboard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Nine rows: each button kind with Space, Return and keypad Enter. Keys and modifiers travel
    // as ints and are cast back in the test.
    for (const char *kind : {"command", "check", "option"}) {
        QTest::addRow("%s, space", kind) << QString::fromLatin1(kind) << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::addRow("%s, return", kind) << QString::fromLatin1(kind) << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s, keypad enter", kind)
            << QString::fromLatin1(kind) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void TestKeysAndNames::buttonsPressedFromTheKeyboard()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget parent;
    ButtonControl *button = makeButton(kind, &parent);
    // Focus and keys go to the inner Qt button, while Click is emitted by the wrapper, so the spy
    // watches the wrapper.
    QAbstractButton *inner = button->inner();
    button->Move(120, 120, 1500, 375);
    button->setCaption(QStringLiteral("&Press"));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(button, &ButtonControl::Click);

    inner->setFocus();
    QTest::keyClick(inner, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.count(), 1);
    // From an unchecked start, one press checks a check box (Value 1) and selects an option button
    // (Value true).
    if (auto *check = qobject_cast<CheckBox *>(button))
        QCOMPARE(check->Value(), 1);
    if (auto *option = qobject_cast<OptionButton *>(button))
        QCOMPARE(option->Value(), true);
    // A key held down presses the button once.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
    // The last constructor argument marks the event as auto-repeat, as a held key sends. Sent
    // straight to the inner button, it must not raise a second Click.
    QApplication::sendEvent(inner, &repeat);
    QCOMPARE(clicks.count(), 1);
}

void TestKeysAndNames::screenReaderActionsClick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");
    QTest::newRow("command, press") << "command" << QAccessibleActionInterface::pressAction();
    QTest::newRow("check, press") << "check" << QAccessibleActionInterface::pressAction();
    QTest::newRow("check, toggle") << "check" << QAccessibleActionInterface::toggleAction();
    QTest::newRow("option, press") << "option" << QAccessibleActionInterface::pressAction();
}

void TestKeysAndNames::screenReaderActionsClick()
{
    // A screen reader's action takes the path of the user's click: the
    // control's Click runs (Qt's own toggle would only flip the mark).
    QFETCH(QString, kind);
    QFETCH(QString, action);
    QWidget parent;
    ButtonControl *button = makeButton(kind, &parent);
    button->Move(120, 120, 1500, 375);
    button->setCaption(QStringLiteral("Steven's Power Law"));
    parent.show();
    QSignalSpy clicks(button, &ButtonControl::Click);
    // The action interface belongs to the inner Qt button, the widget a screen reader reaches, not
    // to the wrapper control.
    QAccessibleActionInterface *actions = announced(button->inner())->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(action));
    actions->doAction(action);
    // The action must end in the control's Click, so a check box that starts clear ends with Value
    // 1.
    QCOMPARE(clicks.count(), 1);
    if (auto *check = qobject_cast<CheckBox *>(button))
        QCOMPARE(check->Value(), 1);

    // Out of the user's reach, out of the screen reader's.
    button->setEnabled(false);
    actions->doAction(action);
    // Enabled again before hiding, so the next doAction tests the hidden case alone; neither call
    // may add a Click.
    button->setEnabled(true);
    button->setVisible(false);
    actions->doAction(action);
    QCOMPARE(clicks.count(), 1);
}

void TestKeysAndNames::clickableLabelIsATabStop()
{
    QWidget parent;
    CommandButton before(&parent);
    before.Move(0, 0, 1000, 375);
    Label plain(&parent);
    plain.Move(0, 600, 1500, 255);
    plain.setCaption(QStringLiteral("Plain"));
    Label clickable(&parent);
    clickable.Move(0, 1200, 1500, 255);
    clickable.setCaption(QStringLiteral("% &Hits"));
    clickable.setBackColor(0xFFFFFF);
    int clicks = 0;
    // Apart from its caption and colour, this connection to Click is the only thing that sets this
    // label apart from the plain one.
    connect(&clickable, &Label::Click, &clickable, [&clicks] { ++clicks; });
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Snapshot taken before focus, compared below to show that focus is drawn on the label.
    const QImage unfocused = clickable.grab().toImage();

    before.button()->setFocus();
    // Tab from the button must land on the clickable label. The plain label, created in between,
    // is passed over.
    QTest::keyClick(before.button(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &clickable);
    // The focus shows on the label.
    QVERIFY(clickable.grab().toImage() != unfocused);
    QTest::keyClick(&clickable, Qt::Key_Space);
    QTest::keyClick(&clickable, Qt::Key_Return);
    QTest::keyClick(&clickable, Qt::Key_Enter, Qt::KeypadModifier);
    // Space, Return and keypad Enter each give one Click, three in all; any other key, such as A,
    // gives none.
    QCOMPARE(clicks, 3);
    QTest::keyClick(&clickable, Qt::Key_A);
    QCOMPARE(clicks, 3);
    // The mouse clicks it without taking the focus from where it was.
    before.button()->setFocus();
    QTest::mouseClick(&clickable, Qt::LeftButton);
    QCOMPARE(clicks, 4);
    QCOMPARE(QApplication::focusWidget(), before.button());
    // A label with no Click handler stays out of the tab order.
    QCOMPARE(plain.focusPolicy(), Qt::NoFocus);
}

void TestKeysAndNames::focusedScrollBarRingsItsThumb()
{
    QWidget parent;
    CommandButton other(&parent);
    other.Move(0, 600, 1000, 375);
    HScrollBar bar(&parent);
    bar.Move(0, 0, 3000, 255);
    bar.setRange(0, 100);
    bar.setLargeChange(10);
    bar.setValue(20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The focus ring is drawn in the palette's Highlight colour, found below by exact pixel match.
    const QColor ring = bar.bar()->palette().color(QPalette::Highlight);
    // Asks the style where the thumb lies for the bar's current range, value and page step, so the
    // rectangle moves as the value does.
    const auto thumb = [&bar] {
        QStyleOptionSlider option;
        option.initFrom(bar.bar());
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar.bar()->minimum();
        option.maximum = bar.bar()->maximum();
        option.sliderPosition = option.sliderValue = bar.bar()->value();
        option.pageStep = bar.bar()->pageStep();
        return bar.bar()->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar.bar());
    };
    // Where the ring's colour shows, in logical pixels of the bar.
    const auto ringPixels = [&] {
        const QImage image = bar.bar()->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        QRect found;
        // Each Highlight pixel is divided down by the device pixel ratio and united into one
        // bounding rectangle; at ratio 2, a pixel at x 41 maps to logical x 20.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == ring)
                    found |= QRect(int(x / dpr), int(y / dpr), 1, 1);
        return found;
    };

    other.button()->setFocus();
    QVERIFY(ringPixels().isEmpty());
    bar.bar()->setFocus();
    QVERIFY(!ringPixels().isEmpty());
    // The ring's bounding rectangle must lie wholly within the thumb, not around the whole bar.
    QVERIFY(thumb().contains(ringPixels()));
    // The ring goes with the thumb.
    QTest::keyClick(bar.bar(), Qt::Key_End);
    // End moves the value to the maximum, 100, so the thumb sits at the far right and the ring
    // must follow it there.
    QCOMPARE(bar.Value(), 100);
    QVERIFY(!ringPixels().isEmpty());
    QVERIFY(thumb().contains(ringPixels()));
    other.button()->setFocus();
    QVERIFY(ringPixels().isEmpty());
}

void TestKeysAndNames::controlsNamedByTheirLabel_data()
{
    // The control sits at 1500, 1500, 1500 x 300 twips.
    QTest::addColumn<QList<LabelPlace>>("labels");
    QTest::addColumn<QString>("name");
    // The control spans x 1500 to 3000 and y 1500 to 1800. Left ends at x 1200 in the same rows,
    // Above ends at y 1300 over the same columns, Right starts at x 3300 and Below starts at y
    // 2100.
    const LabelPlace left{"Left", 0, 1500, 1200, 300};
    const LabelPlace above{"Above", 1500, 1000, 1500, 300};
    const LabelPlace right{"Right", 3300, 1500, 1200, 300};
    const LabelPlace below{"Below", 1500, 2100, 1500, 300};
    // These rows drop the winner each time and shuffle the list order, so the preference left,
    // above, right, below comes from position, not from the order the labels were made.
    QTest::newRow("beside on the left first") << QList<LabelPlace>{right, below, above, left} << "Left";
    QTest::newRow("then above") << QList<LabelPlace>{right, below, above} << "Above";
    QTest::newRow("then on the right") << QList<LabelPlace>{below, right} << "Right";
    QTest::newRow("then below") << QList<LabelPlace>{below} << "Below";
    // Far ends at x 600, 900 twips from the control; Near ends at x 1350, 150 twips away, and
    // wins.
    QTest::newRow("the nearer of two") << QList<LabelPlace>{{"Far", 0, 1500, 600, 300}, {"Near", 750, 1500, 600, 300}}
                                       << "Near";
    QTest::newRow("a number is a reading, not a name")
        << QList<LabelPlace>{{"460 ", 0, 1500, 1200, 300}, below} << "Below";
    QTest::newRow("a label that comes and goes")
        << QList<LabelPlace>{{"Match", 0, 1500, 1200, 300, false}, above} << "Above";
    // Speed's bottom is 1230 + 285 = 1515, 15 twips into the control's rows, yet it still counts
    // as above. Duration, to the right at the same height, loses to it.
    QTest::newRow("touching by a pixel is still above")
        << QList<LabelPlace>{{"Speed", 1400, 1230, 600, 285}, {"Duration", 3200, 1230, 1000, 285}} << "Speed";
    // Corner overlaps the control's rows by only 100 twips (1700 to 1800) and starts below the
    // control's top, so it is not taken as beside on the left; Below wins.
    QTest::newRow("a corner's overlap is not a row")
        << QList<LabelPlace>{{"Corner", 0, 1700, 1200, 300}, below} << "Below";
    // The & access-key marker and the trailing " =" are dropped from the name; the % sign and
    // brackets stay.
    QTest::newRow("access keys and the sign before a reading")
        << QList<LabelPlace>{{"Contrast (% of &Max) =", 0, 1500, 1200, 300}} << "Contrast (% of Max)";
    QTest::newRow("no label at all") << QList<LabelPlace>{} << "";
}

void TestKeysAndNames::controlsNamedByTheirLabel()
{
    QFETCH(QList<LabelPlace>, labels);
    QFETCH(QString, name);
    // A scroll bar and a text box alike.
    for (bool bar : {true, false}) {
        QWidget parent;
        Control *control =
            bar ? static_cast<Control *>(new HScrollBar(&parent)) : static_cast<Control *>(new TextBox(&parent));
        control->Move(1500, 1500, 1500, 300);
        for (const LabelPlace &p : labels) {
            auto *label = new Label(&parent);
            label->Move(p.left, p.top, p.width, p.height);
            label->setCaption(QString::fromLatin1(p.caption));
            label->setVisible(p.shown);
        }
        // nameControls assigns names by label position across the parent's children, so it runs
        // after every label is placed and shown or hidden.
        nameControls(&parent);
        // Name and role are read from the focus proxy, the inner widget a screen reader reaches.
        QAccessibleInterface *spoken = announced(control->focusProxy());
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(spoken->role(), bar ? QAccessible::ScrollBar : QAccessible::EditableText);
        // The control around the widget stays an unnamed container.
        QCOMPARE(spokenName(control), QString());
    }
}

void TestKeysAndNames::ownNameAndCaptionlessButtons()
{
    QWidget parent;
    Label label(&parent);
    label.Move(0, 0, 1000, 255);
    label.setCaption(QStringLiteral("Wavelength"));
    HScrollBar bar(&parent);
    bar.Move(1000, 0, 3000, 255);
    // The explicit accessible name must win over the Wavelength label just to the bar's left,
    // which spans 0 to 1000 while the bar starts at 1000.
    bar.setAccessibleName(QStringLiteral("Harmonic 1"));
    CommandButton captionless(&parent);
    captionless.Move(0, 600, 135, 195);
    // This button has no caption, so its tooltip text becomes its spoken name.
    captionless.setToolTipText(QStringLiteral("Show harmonic 1 alone"));
    CommandButton captioned(&parent);
    captioned.Move(0, 1200, 1000, 375);
    captioned.setCaption(QStringLiteral("&Adapt"));
    nameControls(&parent);

    QCOMPARE(spokenName(bar.bar()), QStringLiteral("Harmonic 1"));
    QCOMPARE(spokenName(captionless.button()), QStringLiteral("Show harmonic 1 alone"));
    QCOMPARE(spokenName(captioned.button()), QStringLiteral("Adapt"));
    // A button's name follows its caption as the window changes it.
    captioned.setCaption(QStringLiteral("&Restore"));
    // Changed after nameControls ran, so the name must track the caption itself, not a copy taken
    // then.
    QCOMPARE(spokenName(captioned.button()), QStringLiteral("Restore"));
    QCOMPARE(announced(captioned.button())->role(), QAccessible::Button);

    // Option buttons are announced as such, checked when selected.
    OptionButton first(&parent);
    first.setCaption(QStringLiteral("&Clockwise"));
    OptionButton second(&parent);
    second.setCaption(QStringLiteral("Counter Clockwise"));
    first.setValue(true);
    parent.show();
    QCOMPARE(announced(first.button())->role(), QAccessible::RadioButton);
    QCOMPARE(spokenName(first.button()), QStringLiteral("Clockwise"));
    QVERIFY(announced(first.button())->state().checked);
    // Pressing the second option through the screen reader selects it and clears the first.
    announced(second.button())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(second.Value());
    QVERIFY(!announced(first.button())->state().checked);
}

void TestKeysAndNames::scrollBarTellsItsOwnValue()
{
    // The Qt bar holds the negated value when Min exceeds Max; the screen
    // reader hears the bar's own.
    QWidget parent;
    VScrollBar bar(&parent);
    bar.Move(0, 0, 255, 3000);
    // Min 255 and Max 0. With Value 200, the interface reports 200 and gives its range low to
    // high, 0 to 255.
    bar.setRange(255, 0);
    bar.setValue(200);
    parent.show();
    QSignalSpy changes(&bar, &ScrollBar::Change);
    QAccessibleInterface *spoken = announced(bar.bar());
    QAccessibleValueInterface *value = spoken->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 200);
    QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("200"));
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 255);

    // A value set through the screen reader moves the bar as a user does,
    // held within the range.
    value->setCurrentValue(100.4);
    QCOMPARE(bar.Value(), 100);
    // 100.4 gave 100, one Change; 1e9 is held to the bar's top, 255, a second Change.
    value->setCurrentValue(1e9);
    QCOMPARE(bar.Value(), 255);
    // A string that is not a number leaves the value at 255 and raises no Change, so the count
    // stays at two.
    value->setCurrentValue(QStringLiteral("junk"));
    QCOMPARE(bar.Value(), 255);
    QCOMPARE(changes.count(), 2);

    // A bar the window hides or disables is out of the user's reach, and
    // out of the screen reader's.
    bar.setEnabled(false);
    value->setCurrentValue(10);
    bar.setEnabled(true);
    bar.setVisible(false);
    // Each call made while disabled or hidden must leave Value at 255 and the Change count at two.
    value->setCurrentValue(10);
    QCOMPARE(bar.Value(), 255);
    QCOMPARE(changes.count(), 2);
}

void TestKeysAndNames::scrollBarSaysWhatItsValueMeans()
{
    // A bar whose window says what its value means shows that as a
    // tooltip beside its thumb while it is dragged, stepped from the
    // keyboard or hovered, and a screen reader hears the same text.
    QWidget parent;
    HScrollBar bar(&parent);
    bar.Move(600, 600, 3000, 255);
    bar.setRange(460, 750);
    bar.setValue(555);
    // The callback turns the current value into the text shown in the tip and read as the
    // accessible Value.
    bar.setValueText([](const ScrollBar &b) { return QStringLiteral("Wavelength: %1 nm").arg(b.Value()); });
    parent.resize(400, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(announced(bar.bar())->text(QAccessible::Value), QStringLiteral("Wavelength: 555 nm"));

    // Dragged: the tip follows the thumb (a release ends it, as any tip).
    QScrollBar *inner = bar.bar();
    QStyleOptionSlider option;
    option.initFrom(inner);
    option.orientation = Qt::Horizontal;
    option.minimum = inner->minimum();
    option.maximum = inner->maximum();
    option.sliderPosition = inner->sliderPosition();
    const QPoint grab =
        inner->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, inner).center();
    const auto mouse = [inner](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // Events are sent straight to the inner bar with a matching global position, so no real
        // pointer is needed.
        QMouseEvent event(type, QPointF(at), inner->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(inner, &event);
    };
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    // A 20-pixel move right over the 460 to 750 range must raise the value above 555 and show the
    // tip with the new value.
    mouse(QEvent::MouseMove, grab + QPoint(20, 0), Qt::LeftButton);
    QVERIFY(bar.Value() > 555);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Wavelength: %1 nm").arg(bar.Value()));
    mouse(QEvent::MouseButtonRelease, grab + QPoint(20, 0), Qt::NoButton);
    // Hidden by hand, so the keyboard step below has to show the tip afresh; the value is then set
    // to 610 from code.
    QToolTip::hideText();
    bar.setValue(610);

    bar.bar()->setFocus();
    // Right steps by one, from 610 to 611. The tip may appear on a later pass of the event loop,
    // hence QTRY_VERIFY.
    QTest::keyClick(bar.bar(), Qt::Key_Right);
    QCOMPARE(bar.Value(), 611);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Wavelength: 611 nm"));
    QCOMPARE(announced(bar.bar())->text(QAccessible::Value), QStringLiteral("Wavelength: 611 nm"));
    QToolTip::hideText();

    // Hovered: the same text, with the control's own tip under it.
    bar.setToolTipText(QStringLiteral("Drag to change the wavelength."));
    // A ToolTip help event at (5, 5), as Qt sends when the mouse rests on a widget.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), bar.bar()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar.bar(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Wavelength: 611 nm\nDrag to change the wavelength."));
    QToolTip::hideText();

    // Set by the window's code (an animation sweeping it), no tip pops up.
    QTRY_VERIFY(!QToolTip::isVisible());
    bar.setValue(700);
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

void TestKeysAndNames::drawnControlsHaveRolesAndNames()
{
    QWidget parent;
    Label label(&parent);
    label.setCaption(QStringLiteral("% &CR"));
    PictureBox plot(&parent);
    plot.setAccessibleName(QStringLiteral("signal detection plot"));
    Shape patch(&parent);
    patch.setBackStyle(1);
    patch.setBackColor(RGB(255, 128, 0));
    Frame captioned(&parent);
    captioned.setCaption(QStringLiteral("Version 0.1"));
    Frame holder(&parent);
    holder.setBorderStyle(0);
    LineControl line(&parent);

    // With nothing listening to Click, the label is static text named by its caption, with the &
    // marker removed.
    QCOMPARE(announced(&label)->role(), QAccessible::StaticText);
    QCOMPARE(spokenName(&label), QStringLiteral("% CR"));
    // Clicking it does something now: it is pressed like a button.
    int clicks = 0;
    connect(&label, &Label::Click, &label, [&clicks] { ++clicks; });
    // Connecting to Click alone turns the role into Button and adds the press action, which runs
    // the handler.
    QCOMPARE(announced(&label)->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = announced(&label)->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 1);

    QCOMPARE(announced(&plot)->role(), QAccessible::Graphic);
    QCOMPARE(spokenName(&plot), QStringLiteral("signal detection plot"));
    QCOMPARE(announced(&patch)->role(), QAccessible::Graphic);
    // The shape, never given a name, is called rectangle. Its description spells out the back
    // colour's three components: 255, 128 and 0.
    QCOMPARE(spokenName(&patch), QStringLiteral("rectangle"));
    QCOMPARE(announced(&patch)->text(QAccessible::Description), QStringLiteral("red 255, green 128, blue 0"));
    QCOMPARE(announced(&captioned)->role(), QAccessible::Grouping);
    QCOMPARE(spokenName(&captioned), QStringLiteral("Version 0.1"));
    // A frame without a caption only holds controls: passed over.
    QCOMPARE(announced(&holder)->role(), QAccessible::Client);
    QCOMPARE(announced(&line)->role(), QAccessible::Separator);
}

QTEST_MAIN(TestKeysAndNames)
#include "tst_keysandnames.moc"
