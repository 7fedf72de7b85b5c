#include "forms/accessibility.h"

#include "forms/buttoncontrol.h"
#include "forms/documentaccessible.h"
#include "forms/events.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/linecontrol.h"
#include "forms/olecontainer.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/shape.h"
#include "forms/usercontrol.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace forms {

namespace {

// The caption as a screen reader says it: "&" access-key marks removed
// ("&&" is a literal ampersand), runs of blanks and line breaks made one.
QString spokenCaption(const QString &caption);

// A control drawn by itself (label, picture box, shape, image, frame, OLE
// object): its role, its name as the window gave it or as its caption
// reads, and a press action for the ones a click acts on.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(Control *control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QAccessible::Role role() const override
    {
        // A label whose Click does something is pressed like a button.
        if (auto *label = qobject_cast<Label *>(object()); label && label->isClickable())
            return QAccessible::Button;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto *label = qobject_cast<Label *>(object()))
                return spokenCaption(label->Caption());
            if (auto *frame = qobject_cast<Frame *>(object()))
                return spokenCaption(frame->Caption());
            if (auto *ole = qobject_cast<OleContainer *>(object()))
                return ole->Caption();
            if (auto *shape = qobject_cast<Shape *>(object()))
                return shapeName(shape);
        }
        if (t == QAccessible::Description && widget()->toolTip().isEmpty()) {
            if (auto *shape = qobject_cast<Shape *>(object()))
                return colourText(shape);
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (pressable())
            return QStringList{pressAction()} + QAccessibleWidget::actionNames();
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() || !pressable()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (auto *label = qobject_cast<Label *>(object()))
            label->click();
        else if (auto *ole = qobject_cast<OleContainer *>(object()))
            guarded([ole] { ole->DoVerb(); });
    }

private:
    bool pressable() const
    {
        if (!widget()->isEnabled())
            return false;
        if (auto *label = qobject_cast<Label *>(object()))
            return label->isClickable();
        return qobject_cast<OleContainer *>(object()) != nullptr;
    }

    static QString shapeName(const Shape *shape)
    {
        switch (shape->ShapeKind()) {
        case Shape::Square:
            return QStringLiteral("square");
        case Shape::Oval:
            return QStringLiteral("oval");
        case Shape::Circle:
            return QStringLiteral("circle");
        case Shape::RoundedRectangle:
            return QStringLiteral("rounded rectangle");
        case Shape::RoundedSquare:
            return QStringLiteral("rounded square");
        default:
            return QStringLiteral("rectangle");
        }
    }

    // The colour a shape shows: its fill over its back colour.
    static QString colourText(const Shape *shape)
    {
        OleColor colour = 0;
        if (shape->FillStyle() == 0)
            colour = shape->FillColor();
        else if (shape->BackStyle() == 1)
            colour = shape->BackColor();
        else
            return QString();
        const QColor c = toQColor(colour);
        return QStringLiteral("red %1, green %2, blue %3").arg(c.red()).arg(c.green()).arg(c.blue());
    }
};

// Whether an action from a screen reader may act on the widget: only on
// what a user could click or key, never on a hidden or disabled control
// (a hidden bar's handler may expect a window state that is not there).
bool usable(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled();
}

// The Qt bar inside a scroll bar: the scroll bar's own Min, Max and Value
// (the Qt bar holds negated values when Min exceeds Max, which a screen
// reader must not hear).
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    ScrollBarAccessible(QScrollBar *inner, ScrollBar *bar)
        : QAccessibleWidget(inner, QAccessible::ScrollBar)
        , m_bar(bar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return m_bar->valueText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return m_bar->Value(); }
    void setCurrentValue(const QVariant &value) override
    {
        // A value from outside the bar is taken as a user's move: held
        // within the range, raising Change once.
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (!ok || !(wanted == wanted) || !usable(widget()))
            return;
        const int low = std::min(m_bar->Min(), m_bar->Max());
        const int high = std::max(m_bar->Min(), m_bar->Max());
        const int v = int(std::clamp(std::round(wanted), double(low), double(high)));
        guarded([this, v] { m_bar->setValue(v); });
    }
    QVariant maximumValue() const override { return std::max(m_bar->Min(), m_bar->Max()); }
    QVariant minimumValue() const override { return std::min(m_bar->Min(), m_bar->Max()); }
    QVariant minimumStepSize() const override { return m_bar->SmallChange(); }

private:
    ScrollBar *m_bar;
};

// The Qt button inside a command button, check box or option button. Its
// actions click it, the same path as the mouse and the keyboard take, so
// the control's Click runs (Qt's own toggle action would only flip the
// mark). Qt takes a radio button that is not exclusive among its Qt
// siblings for a check box; an option button's group is its container, so
// it is announced as what it is.
class ButtonAccessible : public QAccessibleWidget
{
public:
    ButtonAccessible(QAbstractButton *inner, ButtonControl *control, QAccessible::Role role)
        : QAccessibleWidget(inner, role)
        , m_control(control)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spokenCaption(m_control->Caption());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() != QAccessible::Button) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        if (role() == QAccessible::CheckBox)
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (usable(widget()))
            button()->click();
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    ButtonControl *m_control;
};

// A top-level window is announced as a window, by its title.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }
};

QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    // Pages and decoration have interfaces of their own.
    if (QAccessibleInterface *page = documentAccessible(className, object))
        return page;
    // Asked about every object of the program: only the class names of
    // controls and of the Qt widgets inside them are looked at any closer.
    const bool control = className.startsWith(QLatin1String("forms::"));
    const bool button = className == QLatin1String("QRadioButton") || className == QLatin1String("QCheckBox")
        || className == QLatin1String("QPushButton");
    if (!control && !button && className != QLatin1String("QScrollBar"))
        return nullptr;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (button) {
        auto *owner = qobject_cast<ButtonControl *>(widget->parentWidget());
        if (!owner || owner->inner() != widget)
            return nullptr;
        const QAccessible::Role role = className == QLatin1String("QRadioButton") ? QAccessible::RadioButton
            : className == QLatin1String("QCheckBox")                             ? QAccessible::CheckBox
                                                                                  : QAccessible::Button;
        return new ButtonAccessible(owner->inner(), owner, role);
    }
    if (className == QLatin1String("forms::Form"))
        return widget->isWindow() ? new FormAccessible(widget) : nullptr;
    if (className == QLatin1String("QScrollBar")) {
        if (auto *bar = qobject_cast<ScrollBar *>(widget->parentWidget()); bar && bar->bar() == widget)
            return new ScrollBarAccessible(bar->bar(), bar);
        return nullptr;
    }
    if (!control)
        return nullptr;
    // Asked for the most derived class first, so each control type is
    // matched here by its own name before its base classes'.
    if (auto *label = qobject_cast<Label *>(object))
        return new ControlAccessible(label, QAccessible::StaticText);
    if (auto *picture = qobject_cast<PictureBox *>(object))
        return new ControlAccessible(picture, QAccessible::Graphic);
    if (auto *shape = qobject_cast<Shape *>(object))
        return new ControlAccessible(shape, QAccessible::Graphic);
    if (auto *image = qobject_cast<Image *>(object))
        return new ControlAccessible(image, QAccessible::Graphic);
    if (auto *line = qobject_cast<LineControl *>(object))
        return new ControlAccessible(line, QAccessible::Separator);
    if (auto *ole = qobject_cast<OleContainer *>(object))
        return new ControlAccessible(ole, QAccessible::Button);
    if (auto *frame = qobject_cast<Frame *>(object)) {
        // A frame without a caption only holds controls in place.
        return new ControlAccessible(frame, frame->Caption().isEmpty() ? QAccessible::Client : QAccessible::Grouping);
    }
    if (auto *user = qobject_cast<UserControl *>(object))
        return new ControlAccessible(user, QAccessible::Grouping);
    return nullptr;
}

bool hasWords(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// How many pixels the spans [a0, a1] and [b0, b1] share.
int shared(int a0, int a1, int b0, int b1)
{
    return std::max(0, std::min(a1, b1) - std::max(a0, b0) + 1);
}

QString spokenCaption(const QString &caption)
{
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&x" is x; "&&" is one ampersand
        spoken += caption[i];
    }
    return spoken.simplified();
}

Label *findNameLabel(const Control *control)
{
    const QWidget *container = control->parentWidget();
    if (!container)
        return nullptr;
    const QRect c = control->geometry();
    const bool shown = control->isVisibleTo(container);
    // Nearest first within each rank: beside on the left, above, beside on
    // the right, below (a title under a bar). A label that comes and goes
    // on its own (a "Match" sign) names nothing that stays.
    enum Rank { Left, Above, Right, Below, Unrelated };
    Label *best = nullptr;
    Rank bestRank = Unrelated;
    int bestGap = std::numeric_limits<int>::max();
    for (Label *label : container->findChildren<Label *>(Qt::FindDirectChildrenOnly)) {
        if (!hasWords(label->Caption()) || label->isVisibleTo(container) != shown)
            continue;
        const QRect l = label->geometry();
        // Sharing a row or column means sharing at least half of the
        // smaller extent; a label may touch or overlap its control by a
        // pixel or two where twips round.
        const bool sameRow = shared(l.top(), l.bottom(), c.top(), c.bottom()) * 2 >= std::min(l.height(), c.height());
        const bool sameColumn = shared(l.left(), l.right(), c.left(), c.right()) * 2 >= std::min(l.width(), c.width());
        constexpr int Touch = 3;
        Rank rank = Unrelated;
        int gap = 0;
        if (sameRow && l.left() < c.left() && l.right() < c.left() + Touch) {
            rank = Left;
            gap = c.left() - l.right();
        } else if (sameColumn && l.top() < c.top() && l.bottom() < c.top() + Touch) {
            rank = Above;
            gap = c.top() - l.bottom();
        } else if (sameRow && l.right() > c.right() && l.left() > c.right() - Touch) {
            rank = Right;
            gap = l.left() - c.right();
        } else if (sameColumn && l.bottom() > c.bottom() && l.top() > c.bottom() - Touch) {
            rank = Below;
            gap = l.top() - c.bottom();
        }
        if (rank < bestRank || (rank == bestRank && rank != Unrelated && gap < bestGap)) {
            best = label;
            bestRank = rank;
            bestGap = gap;
        }
    }
    return best;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameControls(QWidget *window)
{
    for (Control *control : window->findChildren<Control *>()) {
        QWidget *inner = control->focusProxy();
        if (!inner)
            continue;
        // The control is announced through the widget inside it, so that
        // is where its name goes; the control around it stays an unnamed
        // container that screen readers pass over.
        QString name = control->accessibleName();
        control->setAccessibleName(QString());
        if (name.isEmpty())
            name = inner->accessibleName();
        if (name.isEmpty()) {
            if (auto *button = qobject_cast<ButtonControl *>(control)) {
                // A button is named by its caption as it changes; one
                // without a caption by its tooltip.
                if (spokenCaption(button->Caption()).isEmpty())
                    name = control->ToolTipText();
            } else if (Label *label = findNameLabel(control)) {
                // "Contrast (% of Max) =" introduces a reading; the name is
                // what comes before the sign.
                name = spokenCaption(label->Caption());
                while (name.endsWith(QLatin1Char('=')) || name.endsWith(QLatin1Char(':')))
                    name = name.chopped(1).trimmed();
            }
        }
        inner->setAccessibleName(name);
        if (inner->accessibleDescription().isEmpty() && inner->toolTip().isEmpty())
            inner->setAccessibleDescription(control->ToolTipText());
    }
}

} // namespace forms
