#include "forms/form.h"

#include "forms/accessibility.h"
#include "forms/label.h"
#include "forms/linecontrol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <limits>
#include <optional>

namespace forms {

namespace {

// The frame of a child window: its close box unloads the window inside.
class FormSubWindow : public QMdiSubWindow
{
public:
    FormSubWindow(Form *form, bool fixed)
        : m_form(form)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        QMenu *menu = systemMenu();
        if (!menu)
            return;
        // Every frame's menu would claim Ctrl+F4 for itself, and a key
        // claimed by several open windows closes none of them; the main
        // window's Ctrl+F4 closes the active one instead.
        for (QAction *action : menu->actions())
            action->setShortcuts({});
        // A fixed frame's menu offers no resizing. Qt shows its entries
        // afresh whenever the frame changes, so they are hidden as the menu
        // opens.
        if (fixed) {
            connect(menu, &QMenu::aboutToShow, this, [menu] {
                for (QAction *action : menu->actions()) {
                    const QString text = action->text().remove(QLatin1Char('&'));
                    if (text == QLatin1String("Size") || text == QLatin1String("Maximize"))
                        action->setVisible(false);
                }
            });
        }
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Unloading takes the window out of this frame and disposes of it.
        if (m_form)
            m_form->Unload();
        event->accept();
    }

private:
    QPointer<Form> m_form;
};

// The nearest control at or above w inside form.
Control *controlOf(QWidget *w, const Form *form)
{
    for (; w && w != form; w = w->parentWidget()) {
        if (auto *control = qobject_cast<Control *>(w))
            return control;
    }
    return nullptr;
}

// What the window manager has put round top-level windows, by kind: a
// frame whose size the user cannot change has no handle to drag, so it can
// be thinner than a sizable one.
struct KnownFrames
{
    std::optional<QMargins> fixed;
    std::optional<QMargins> sizable;
};

KnownFrames &knownFrames()
{
    static KnownFrames frames;
    return frames;
}

WindowMenu &windowMenu()
{
    static WindowMenu menu;
    return menu;
}

void learnFrame(bool fixed, const QMargins &margins)
{
    (fixed ? knownFrames().fixed : knownFrames().sizable) = margins;
}

// The frame a top-level window of the kind is expected to get before it
// has one: what windows of its kind have had, learnt from the windows on
// screen (the main window is a sizable one from the start).
QMargins expectedFrame(bool fixed)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowType() != Qt::Window || !w->isVisible() || !w->windowHandle())
            continue;
        const QMargins margins = w->windowHandle()->frameMargins();
        if (!margins.isNull())
            learnFrame(w->minimumSize() == w->maximumSize(), margins);
    }
    const KnownFrames &known = knownFrames();
    if (const auto &same = fixed ? known.fixed : known.sizable)
        return *same;
    // A fixed frame is a sizable one without the handle along its bottom:
    // as thin there as at its sides.
    if (fixed && known.sizable)
        return {known.sizable->left(), known.sizable->top(), known.sizable->right(), known.sizable->left()};
    if (!fixed && known.fixed)
        return *known.fixed;
    return {};
}

// The program ends when its last window goes away, however it goes. Qt
// ends it when the last window is closed, but not when code hides it (a
// Close button that hides and unloads its window), so the windows left are
// counted once the current handler has finished: a window hidden and shown
// again within it does not end the program.
void endIfLastWindowGone()
{
    QTimer::singleShot(0, qApp, [] {
        if (!QGuiApplication::quitOnLastWindowClosed())
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool anyLeft = std::any_of(windows.begin(), windows.end(), [](const QWidget *w) {
            const Qt::WindowType type = w->windowType();
            return w->isVisible() && w->testAttribute(Qt::WA_QuitOnClose) && !w->parentWidget() && type != Qt::Popup
                && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
        });
        // Outside the event loop (a test driving windows) this does nothing.
        if (!anyLeft)
            QCoreApplication::quit();
    });
}

// Alt and a letter underlined in a label's caption of the window that has
// the keyboard acts on that label; the window's own captions come before
// the main window's menus, as in the classic toolkit.
class AccessKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->text().isEmpty()
            || !key->text().at(0).isLetterOrNumber())
            return false;
        Form *form = nullptr;
        for (auto *w = static_cast<QWidget *>(watched); w && !form; w = w->parentWidget())
            form = qobject_cast<Form *>(w);
        if (!form)
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Claimed here, the key comes to the window as a key press
            // instead of opening a menu.
            if (!form->hasAccessKey(key->text().at(0)))
                return false;
            event->accept();
            return true;
        }
        bool done = false;
        guarded([&] { done = form->activateAccessKey(key->text().at(0)); });
        return done;
    }
};

// A child window's frame shows no icon: a transparent one stands in for
// the program's, which the frame would show otherwise.
QIcon noIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

void setWindowMenu(WindowMenu menu)
{
    windowMenu() = std::move(menu);
}

Form::Form(Design design)
    : QWidget(nullptr, design.mdiChild ? Qt::Widget : Qt::Window)
    , m_design(std::move(design))
{
    setObjectName(m_design.name);
    setAttribute(Qt::WA_QuitOnClose, !m_design.mdiChild);
    // A demonstration looks the same on every desktop, a dark theme's too.
    setPalette(classicPalette());
    static const bool accessKeysInstalled = [] {
        qApp->installEventFilter(new AccessKeys(qApp));
        return true;
    }();
    Q_UNUSED(accessKeysInstalled);
    // The drawing covers the whole client area, so what lies beneath (the
    // child window's frame) need not be painted again when a control of
    // the window changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(qApp, &QApplication::focusChanged, this, &Form::validateOnFocusChange);
}

Form::~Form()
{
    // Destroying a control that has the focus moves the focus on; by then
    // this is no longer a whole window that could validate the move.
    disconnect(qApp, &QApplication::focusChanged, this, &Form::validateOnFocusChange);
    if (m_subWindow) {
        m_subWindow->removeEventFilter(this);
        m_subWindow->setWidget(nullptr);
        delete m_subWindow;
    }
}

void Form::applyDesign()
{
    m_caption = m_design.caption;
    setWindowTitle(m_caption);
    // A new load starts a new drawing with the design's colours.
    discardDrawing();
    setForeColor(SystemColor::ButtonText);
    setBackColor(m_design.backColor);
    m_tag.clear();
    m_outerWidth = m_outerHeight = -1;
    if (!m_design.icon.isNull())
        setWindowIcon(m_design.icon);
    else if (m_design.noIcon && isMdiChild())
        setWindowIcon(noIcon());
    const QSize client(twipsToPixels(m_design.clientWidth), twipsToPixels(m_design.clientHeight));
    if (m_design.border == Border::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(client);
    } else {
        setFixedSize(client);
    }
    if (!isMdiChild()) {
        Qt::WindowFlags flags = Qt::Window;
        if (m_design.border != Border::Sizable)
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        setWindowFlags(flags);
    }
}

void Form::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_loading = true;
    m_positioned = false;
    m_codePlaced = false;
    applyDesign();
    createControls();
    if (isMdiChild() && m_mdiArea) {
        auto *sub = new FormSubWindow(this, hasFixedBorder());
        Qt::WindowFlags flags = Qt::SubWindow;
        if (m_design.border != Border::Sizable)
            flags |=
                Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        sub->setWindowFlags(flags);
        sub->setWidget(this);
        sub->setWindowTitle(m_caption);
        sub->setWindowIcon(windowIcon());
        m_mdiArea->addSubWindow(sub);
        m_subWindow = sub;
        sub->installEventFilter(this);
        sizeFrame();
    }
    guarded([this] { Form_Load(); });
    m_loading = false;
    if (m_loaded)
        nameControls(this);
    // A child window is shown as soon as it is loaded.
    if (m_loaded && isMdiChild() && !m_loadHidden)
        Show();
}

void Form::Show()
{
    Load();
    if (!m_loaded)
        return; // Form_Load unloaded it again
    if (!m_positioned) {
        m_positioned = true;
        applyStartUpPosition();
    }
    QWidget *frame = frameWidget();
    // Unload hid the window inside its old frame; a frame shows only what
    // is not hidden, so the inside is shown explicitly.
    if (frame != this)
        show();
    frame->show();
    frame->raise();
    // A window opened again has new controls; the first in tab order takes
    // the keyboard, as it did when the window was first opened, unless the
    // window's code put it elsewhere. It is chosen before the activation,
    // which hands the keyboard to it.
    const QWidget *focus = focusWidget();
    if (!focus || !focus->isVisible())
        focusFirstControl();
    if (m_subWindow && m_mdiArea) {
        m_mdiArea->setActiveSubWindow(m_subWindow);
        // A new frame activated in place of an unloaded one does not always
        // pass the focus in.
        if (QWidget *chosen = focusWidget(); chosen && !chosen->hasFocus())
            chosen->setFocus(Qt::OtherFocusReason);
    } else {
        activateWindow();
        // A window hidden and shown again may still be the platform's
        // focused window, and then no activation arrives to give its
        // controls the keyboard; the widgets are told directly.
        if (!isActiveWindow() && windowHandle() && windowHandle() == QGuiApplication::focusWindow())
            QApplication::setActiveWindow(this);
    }
}

QList<QWidget *> Form::tabStops(const QWidget *also) const
{
    // Every widget that Tab can give the focus to, the controls given a
    // place in the tab order first, by that place, then the others in the
    // order they were made. A widget takes the place of the nearest control
    // around it that has one (a text box inside a numbered picture box
    // has its own). Qt's own chain is not used: Qt 6.4 corrupts it when
    // ordering widgets that their controls pass the focus to.
    struct Stop
    {
        QWidget *widget;
        int place;
    };
    std::vector<Stop> stops;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w != also && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->isWindow()))
            continue;
        int place = std::numeric_limits<int>::max();
        for (QWidget *up = w; up && up != this; up = up->parentWidget()) {
            if (auto *control = qobject_cast<Control *>(up); control && control->TabIndex() >= 0) {
                place = control->TabIndex();
                break;
            }
        }
        stops.push_back({w, place});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) { return a.place < b.place; });
    QList<QWidget *> order;
    for (const Stop &stop : stops) {
        if (stop.widget == also || (stop.widget->isVisibleTo(this) && stop.widget->isEnabled()))
            order << stop.widget;
    }
    return order;
}

bool Form::focusNextPrevChild(bool next)
{
    const QList<QWidget *> stops = tabStops();
    if (stops.isEmpty())
        return QWidget::focusNextPrevChild(next);
    // Where the focus is: a stop, or inside one (a page in a browser).
    qsizetype at = -1;
    for (QWidget *w = QApplication::focusWidget(); w && at < 0 && w != this; w = w->parentWidget())
        at = stops.indexOf(w);
    const qsizetype count = stops.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Form::hasAccessKey(QChar key) const
{
    if (!m_loaded)
        return false;
    const QList<Label *> labels = findChildren<Label *>();
    return std::any_of(labels.begin(), labels.end(), [&](const Label *label) {
        return label->isVisibleTo(this) && label->isEnabled() && accessKeyOf(label->Caption()) == key.toLower();
    });
}

bool Form::activateAccessKey(QChar key)
{
    if (!m_loaded)
        return false;
    for (Label *label : findChildren<Label *>()) {
        if (!label->isVisibleTo(this) || !label->isEnabled() || accessKeyOf(label->Caption()) != key.toLower())
            continue;
        // A caption that does something when clicked is clicked; any other
        // hands the keyboard to the control after it in tab order.
        if (label->isClickable()) {
            label->click();
            return true;
        }
        const QList<QWidget *> order = tabStops(label);
        const qsizetype at = order.indexOf(label);
        for (qsizetype i = at + 1; i < order.size(); ++i) {
            if (order[i] != label) {
                order[i]->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return true;
    }
    return false;
}

void Form::focusFirstControl()
{
    const QList<QWidget *> stops = tabStops();
    if (!stops.isEmpty())
        stops.first()->setFocus(Qt::OtherFocusReason);
}

void Form::Hide()
{
    if (!m_loaded) {
        m_loadHidden = true;
        Load();
        m_loadHidden = false;
    }
    if (!m_loaded)
        return;
    // Hiding moves the focus on, but nothing is being left for another
    // control of this window: no Validate.
    m_leaving = true;
    frameWidget()->hide();
    m_leaving = false;
    endIfLastWindowGone();
}

void Form::Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_leaving = true;
    for (Timer *timer : findChildren<Timer *>())
        timer->shutDown();
    for (ControlArrayBase *array : m_arrays)
        array->clear();
    // The focus must not stay with a control that is about to go.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    // Controls may be unloaded from one of their own handlers (a Close
    // button), so they are silenced and renamed now and deleted once the
    // handler has returned.
    const QObjectList children = this->children();
    for (QObject *child : children) {
        child->blockSignals(true);
        child->setObjectName(QString());
        for (QObject *descendant : child->findChildren<QObject *>())
            descendant->setObjectName(QString());
        if (auto *widget = qobject_cast<QWidget *>(child))
            widget->hide();
        child->deleteLater();
    }
    if (m_subWindow) {
        QMdiSubWindow *sub = m_subWindow;
        m_subWindow = nullptr;
        sub->removeEventFilter(this);
        sub->hide();
        sub->setWidget(nullptr);
        setParent(nullptr, Qt::Widget);
        if (m_mdiArea)
            m_mdiArea->removeSubWindow(sub);
        sub->deleteLater();
    }
    hide();
    m_leaving = false;
    endIfLastWindowGone();
}

bool Form::isShown() const
{
    // The inside itself, not only its frame: a frame can be on screen with
    // nothing in it.
    return m_loaded && isVisible();
}

QWidget *Form::frameWidget() const
{
    return m_subWindow ? static_cast<QWidget *>(m_subWindow) : const_cast<Form *>(this);
}

QSize Form::frameExtra() const
{
    if (m_subWindow) {
        const QMargins m = m_subWindow->contentsMargins();
        return {m.left() + m.right(), m.top() + m.bottom()};
    }
    if (isMdiChild())
        return {0, 0}; // not in its frame yet
    const QMargins m = frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

QMargins Form::frameMargins() const
{
    // A window manager frames a window once it is mapped; until then the
    // outer size is worked out with the frame it is expected to get.
    if (const QWindow *window = windowHandle(); window && isVisible()) {
        const QMargins own = window->frameMargins();
        if (!own.isNull()) {
            learnFrame(hasFixedBorder(), own);
            return own;
        }
    }
    return expectedFrame(hasFixedBorder());
}

void Form::sizeFrame()
{
    if (!m_subWindow)
        return;
    const QSize outer = size() + frameExtra();
    if (hasFixedBorder())
        m_subWindow->setFixedSize(outer);
    else
        m_subWindow->resize(outer);
}

void Form::fitOuterSize()
{
    if (isMdiChild() || !isVisible())
        return;
    const QMargins margins = frameMargins();
    if (margins == m_fittedMargins)
        return;
    m_fittedMargins = margins;
    // The frame came out other than expected: the inside takes up the
    // difference, so the window keeps the outer size and place it was
    // given. This happens before the window is first drawn.
    const double width = m_outerWidth;
    const double height = m_outerHeight;
    if (width >= 0)
        setWidth(width);
    if (height >= 0)
        setHeight(height);
    if (!m_codePlaced && (m_design.startUp == StartUp::CenterScreen || m_design.startUp == StartUp::CenterOwner))
        applyStartUpPosition();
}

void Form::setCaption(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
    if (m_subWindow)
        m_subWindow->setWindowTitle(caption);
}

void Form::setLeft(double twips)
{
    m_left = twips;
    m_positioned = true;
    m_codePlaced = true;
    placeFrame();
}

void Form::setTop(double twips)
{
    m_top = twips;
    m_positioned = true;
    m_codePlaced = true;
    placeFrame();
}

void Form::placeFrame()
{
    m_placing = true;
    frameWidget()->move(twipsToPixels(m_left), twipsToPixels(m_top));
    m_placing = false;
}

double Form::Width() const
{
    return (width() + frameExtra().width()) * TwipsPerPixel;
}

double Form::Height() const
{
    return (height() + frameExtra().height()) * TwipsPerPixel;
}

void Form::setWidth(double twips)
{
    m_outerWidth = twips;
    m_fittedMargins = isMdiChild() ? QMargins() : frameMargins();
    const int client = std::max(1, twipsToPixels(twips) - frameExtra().width());
    if (hasFixedBorder())
        setFixedSize(client, height());
    else
        resize(client, height());
    sizeFrame();
}

void Form::setHeight(double twips)
{
    m_outerHeight = twips;
    m_fittedMargins = isMdiChild() ? QMargins() : frameMargins();
    const int client = std::max(1, twipsToPixels(twips) - frameExtra().height());
    if (hasFixedBorder())
        setFixedSize(width(), client);
    else
        resize(width(), client);
    sizeFrame();
}

void Form::applyStartUpPosition()
{
    if (isMdiChild())
        return; // the MDI area places its children unless code did
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    switch (m_design.startUp) {
    case StartUp::CenterOwner: // no window has an owner: centre on the screen
    case StartUp::CenterScreen: {
        const QSize outer = size() + frameExtra();
        // Where the window's frame goes (its corner, not the inside's).
        const QPoint corner(available.left() + (available.width() - outer.width()) / 2,
                            available.top() + (available.height() - outer.height()) / 2);
        m_placing = true;
        move(corner);
        m_placing = false;
        m_left = frameGeometry().x() * TwipsPerPixel;
        m_top = frameGeometry().y() * TwipsPerPixel;
        break;
    }
    case StartUp::Manual:
        placeFrame();
        break;
    case StartUp::Default:
        break;
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_subWindow) {
        // The frame's close box unloads; a close of the inside is refused.
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    const WindowMenu &menu = windowMenu();
    if (!menu || !m_loaded) {
        QWidget::contextMenuEvent(event);
        return;
    }
    menu(this, event->globalPos());
    event->accept();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitCanvas();
    if (m_loaded && !m_loading)
        guarded([this] { Form_Resize(); });
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Some platforms frame a window as soon as it shows (the frame is then
    // known here); on X11 it comes with the first move.
    if (isWindow())
        fitOuterSize();
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_placing || m_subWindow || !isWindow())
        return;
    // The window manager's frame arrives with the first move after the
    // window is mapped, before the window is drawn.
    fitOuterSize();
    followFrame(frameGeometry().topLeft());
}

void Form::followFrame(QPoint at)
{
    // Follow the user's moves, but keep an exact value that still matches.
    if (twipsToPixels(m_left) != at.x())
        m_left = at.x() * TwipsPerPixel;
    if (twipsToPixels(m_top) != at.y())
        m_top = at.y() * TwipsPerPixel;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move && !m_placing && m_subWindow && watched == m_subWindow.get())
        followFrame(m_subWindow->pos());
    return QWidget::eventFilter(watched, event);
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintCanvas(p, QPoint(0, 0));
}

void Form::validateOnFocusChange(QWidget *old, QWidget *now)
{
    if (!m_loaded || m_leaving || !old || !now || !isAncestorOf(old) || !isAncestorOf(now))
        return;
    Control *from = controlOf(old, this);
    Control *to = controlOf(now, this);
    if (!from || from == to)
        return;
    if (m_refocusing)
        return; // the focus going back to a control that cancelled
    bool cancel = false;
    emit from->Validate(cancel);
    if (cancel && from->isVisible()) {
        m_refocusing = true;
        from->setFocus(Qt::OtherFocusReason);
        m_refocusing = false;
    }
}

void Form::setSpokenNames(std::initializer_list<std::pair<const char *, const char *>> names)
{
    for (const auto &[control, spoken] : names) {
        QWidget *widget = findChild<QWidget *>(QString::fromUtf8(control));
        Q_ASSERT_X(widget, "setSpokenNames", control);
        if (widget)
            widget->setAccessibleName(QString::fromUtf8(spoken));
    }
}

void Form::describeBars(std::initializer_list<std::pair<const char *, ScrollBar::ValueText>> bars)
{
    for (const auto &[name, text] : bars) {
        QString pattern = QString::fromUtf8(name);
        const bool wholeArray = pattern.endsWith(QLatin1String("(*)"));
        if (wholeArray)
            pattern.chop(2); // "vscHarmonic(" starts every member's name
        [[maybe_unused]] int described = 0;
        for (ScrollBar *bar : findChildren<ScrollBar *>()) {
            if (wholeArray ? bar->objectName().startsWith(pattern) : bar->objectName() == pattern) {
                bar->setValueText(text);
                ++described;
            }
        }
        Q_ASSERT_X(described > 0, "describeBars", name);
    }
}

LineControl *Form::addLine(QWidget *container, const QString &name, double x1, double y1, double x2, double y2,
                           const LineControl::Design &design)
{
    auto *line = new LineControl(container);
    line->setObjectName(name);
    line->setPoints(x1, y1, x2, y2);
    line->apply(design);
    return line;
}

Timer *Form::addTimer(const QString &name, int interval, bool enabled)
{
    auto *timer = new Timer(this);
    timer->setObjectName(name);
    timer->setEnabled(false);
    timer->setInterval(interval);
    timer->setEnabled(enabled);
    return timer;
}

} // namespace forms
