#include "forms/form.h"

#include "forms/accessibility.h"
#include "forms/linecontrol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <limits>

namespace forms {

namespace {

// The frame of a child window: its close box unloads the window inside.
class FormSubWindow : public QMdiSubWindow
{
public:
    explicit FormSubWindow(Form *form)
        : m_form(form)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        // Every frame's menu would claim Ctrl+F4 for itself, and a key
        // claimed by several open windows closes none of them; the main
        // window's Ctrl+F4 closes the active one instead.
        if (QMenu *menu = systemMenu()) {
            for (QAction *action : menu->actions())
                action->setShortcuts({});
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

} // namespace

Form::Form(Design design)
    : QWidget(nullptr, design.mdiChild ? Qt::Widget : Qt::Window)
    , m_design(std::move(design))
{
    setObjectName(m_design.name);
    setAttribute(Qt::WA_QuitOnClose, !m_design.mdiChild);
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
    if (!m_design.icon.isNull())
        setWindowIcon(m_design.icon);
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
    applyDesign();
    createControls();
    if (isMdiChild() && m_mdiArea) {
        auto *sub = new FormSubWindow(this);
        Qt::WindowFlags flags = Qt::SubWindow;
        if (m_design.border != Border::Sizable)
            flags |=
                Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        sub->setWindowFlags(flags);
        sub->setWidget(this);
        sub->setWindowTitle(m_caption);
        if (!m_design.icon.isNull())
            sub->setWindowIcon(m_design.icon);
        m_mdiArea->addSubWindow(sub);
        m_subWindow = sub;
        sub->installEventFilter(this);
        sub->resize(size() + frameExtra());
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

QList<QWidget *> Form::tabStops() const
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
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->isWindow())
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
        if (stop.widget->isVisibleTo(this) && stop.widget->isEnabled())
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
    if (m_loaded)
        frameWidget()->hide();
}

void Form::Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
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
    if (isVisible())
        return frameGeometry().size() - size();
    // Not framed yet (a default QSize would be -1 x -1).
    return {0, 0};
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
    placeFrame();
}

void Form::setTop(double twips)
{
    m_top = twips;
    m_positioned = true;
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
    const int client = std::max(1, twipsToPixels(twips) - frameExtra().width());
    if (m_design.border == Border::Sizable)
        resize(client, height());
    else
        setFixedSize(client, height());
    if (m_subWindow)
        m_subWindow->resize(size() + frameExtra());
}

void Form::setHeight(double twips)
{
    const int client = std::max(1, twipsToPixels(twips) - frameExtra().height());
    if (m_design.border == Border::Sizable)
        resize(width(), client);
    else
        setFixedSize(width(), client);
    if (m_subWindow)
        m_subWindow->resize(size() + frameExtra());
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
        m_placing = true;
        move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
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

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitCanvas();
    if (m_loaded && !m_loading)
        guarded([this] { Form_Resize(); });
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_placing && !m_subWindow && isWindow())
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
    if (!m_loaded || !old || !now || !isAncestorOf(old) || !isAncestorOf(now))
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

LineControl *Form::addLine(QWidget *container, const QString &name, double x1, double y1, double x2, double y2)
{
    auto *line = new LineControl(container);
    line->setObjectName(name);
    line->setPoints(x1, y1, x2, y2);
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
