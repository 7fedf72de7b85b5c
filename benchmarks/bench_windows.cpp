// What a student feels while working a window: every window the menu
// opens is opened through its command, and each of its controls is used as
// a user uses it: a scroll bar is moved one value at a time, sweeping its
// range up and down; a command button, check box, option button or
// clickable caption is clicked with the mouse (an option button each time
// after one of its neighbours, so that every click changes the choice); a
// text box gets typed keys (a digit and Backspace in turn, and Enter). Each
// use is timed as the window's handling of it (its handlers and whatever
// they draw) and again with the repaint that puts the result on screen
// (with --x11, until the X server has drawn it). A window is measured as
// soon as its menu command opens it; nothing here names a window or a
// control. Every check box a window shows is ticked first (and those the
// ticks reveal), so every curve it offers is drawn and every bar the boxes
// bring up is measured.
//
// Beside them, the heaviest single drawing: DrawGrating filling the grating
// control's picture (9495 x 4335 twips) at device pixel ratios 1 and 2,
// against the floor for the same pixels measured in the same run (one row
// of greys computed, then copied down the picture).
//
//   bench_windows [--dpr=2] [--generic] [--x11] [--benchmark_filter=frmFourier] [Google Benchmark options]
//
// (see benchmain.h for the options and the screen the windows run on).

#include "benchmain.h"

#include "forms/forms.h"
#include "plotting/modcorvane.h"
#include "shell/menutable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// The values a drag passes through: from one end of the range to the other
// and back, about forty steps each way.
QList<int> sweep(const forms::ScrollBar *bar)
{
    const int lo = std::min(bar->Min(), bar->Max());
    const int hi = std::max(bar->Min(), bar->Max());
    const int steps = std::min(hi - lo, 40);
    QList<int> values;
    for (int i = 0; i <= steps; ++i)
        values << lo + int(std::lround(double(hi - lo) * i / std::max(steps, 1)));
    for (int i = steps - 1; i > 0; --i)
        values << values[i];
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Ticks every visible check box, then those the ticks brought up.
void tickEveryBox(forms::Form *form)
{
    for (bool ticked = true; ticked;) {
        ticked = false;
        for (forms::CheckBox *box : form->findChildren<forms::CheckBox *>()) {
            if (box->isVisible() && box->isEnabled() && box->Value() != 1) {
                box->setValue(1);
                ticked = true;
            }
        }
    }
    QApplication::processEvents();
}

// How a control is used.
enum class Use { Drag, Click, TypeKey, Enter };

// What a control is used as, if it is one a user works with.
std::optional<Use> useOf(const forms::Control *control)
{
    if (!control->isVisible() || !control->isEnabled())
        return std::nullopt;
    if (auto *bar = qobject_cast<const forms::ScrollBar *>(control))
        return bar->Min() != bar->Max() ? std::optional(Use::Drag) : std::nullopt;
    if (qobject_cast<const forms::ButtonControl *>(control))
        return Use::Click;
    if (auto *label = qobject_cast<const forms::Label *>(control))
        return label->isClickable() ? std::optional(Use::Click) : std::nullopt;
    if (auto *box = qobject_cast<const forms::TextBox *>(control))
        return box->Locked() ? std::nullopt : std::optional(Use::TypeKey);
    return std::nullopt;
}

// A mouse click in the middle of the widget that takes it.
void click(forms::Control *control)
{
    QWidget *target = control->focusProxy() ? control->focusProxy() : control;
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void typeKey(forms::TextBox *box, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box->editor(), &press);
    QApplication::sendEvent(box->editor(), &release);
}

// The other option button of the same group that a click on `option`
// will clear: the one selected now, or any neighbour.
forms::OptionButton *neighbour(forms::OptionButton *option)
{
    forms::OptionButton *other = nullptr;
    for (auto *sibling : option->parentWidget()->findChildren<forms::OptionButton *>(Qt::FindDirectChildrenOnly)) {
        if (sibling == option || !sibling->isVisible() || !sibling->isEnabled())
            continue;
        if (sibling->Value() || !other)
            other = sibling;
    }
    return other;
}

// The window under measurement and one of its controls, found again
// after a click that closed the window.
class Subject
{
public:
    Subject(QString item, QString window, QString control)
        : m_item(std::move(item))
        , m_window(std::move(window))
        , m_name(std::move(control))
    {
    }
    ~Subject()
    {
        if (m_form)
            bench::closeWindow(m_form);
    }
    // The control, the window opened again first if it has closed.
    template <typename T>
    T *control()
    {
        if (!m_form || !m_form->isLoaded() || !m_control) {
            m_form = bench::openByMenu(m_item, m_window);
            tickEveryBox(m_form);
            m_control = m_form->findChild<forms::Control *>(m_name);
        }
        return qobject_cast<T *>(m_control.data());
    }

private:
    QString m_item, m_window, m_name;
    forms::Form *m_form = nullptr;
    QPointer<forms::Control> m_control;
};

void timeUse(benchmark::State &state, QString item, QString window, QString name, Use use, bool repaint)
{
    Subject subject(item, window, name);
    if (!subject.control<forms::Control>()) {
        state.SkipWithError("the control is gone");
        return;
    }
    QList<int> values;
    qsizetype next = 1;
    if (use == Use::Drag) {
        auto *bar = subject.control<forms::ScrollBar>();
        values = sweep(bar);
        if (values.size() < 2) {
            state.SkipWithError("the scroll bar has a single value");
            return;
        }
        bar->setValue(values.first());
        bench::showChanges();
    }
    std::vector<double> times;
    bool digit = true;
    for (auto _ : state) {
        forms::Control *control = subject.control<forms::Control>();
        if (!control) {
            state.SkipWithError("the control is gone");
            return;
        }
        const auto start = Clock::now();
        switch (use) {
        case Use::Drag:
            static_cast<forms::ScrollBar *>(control)->setValue(values[next]);
            next = (next + 1) % values.size();
            break;
        case Use::Click:
            click(control);
            break;
        case Use::TypeKey:
            if (digit)
                typeKey(static_cast<forms::TextBox *>(control), Qt::Key_5, QStringLiteral("5"));
            else
                typeKey(static_cast<forms::TextBox *>(control), Qt::Key_Backspace, {});
            digit = !digit;
            break;
        case Use::Enter:
            typeKey(static_cast<forms::TextBox *>(control), Qt::Key_Return, QStringLiteral("\r"));
            break;
        }
        if (repaint)
            bench::showChanges();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());

        state.PauseTiming();
        if (!repaint)
            bench::showChanges(); // the repaint is not left for the next change
        if (use == Use::Click) {
            // An option button is measured choosing, not clicked again once chosen.
            if (auto *option = subject.control<forms::OptionButton>()) {
                if (forms::OptionButton *other = neighbour(option)) {
                    click(other);
                    bench::showChanges();
                }
            }
        }
        state.ResumeTiming();
    }
    // The median use, beside the mean Google Benchmark reports: a few
    // slow ones (a caption growing a line) do not hide the typical one.
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_us"] = times[times.size() / 2];
}

// Every control a user works with, of every window with a menu command.
void registerWindows()
{
    for (const shell::MenuEntry *command : shell::windowCommands()) {
        const shell::MenuEntry &entry = *command;
        forms::Form *form = bench::openByMenu(entry.name, entry.window);
        tickEveryBox(form);
        QList<QPair<QString, Use>> controls;
        for (const forms::Control *control : form->findChildren<forms::Control *>()) {
            if (const std::optional<Use> use = useOf(control)) {
                controls.append({control->objectName(), *use});
                if (*use == Use::TypeKey)
                    controls.append({control->objectName(), Use::Enter});
            }
        }
        bench::closeWindow(form);
        for (const auto &[control, use] : controls) {
            static const char *const uses[] = {"", "", "/TypedKey", "/Enter"};
            for (bool repaint : {false, true}) {
                const QString name = entry.window + QLatin1Char('/') + control + QLatin1String(uses[int(use)])
                    + (repaint ? QStringLiteral("/HandlerAndRepaint") : QStringLiteral("/Handler"));
                auto *benchmark = benchmark::RegisterBenchmark(name.toStdString().c_str(), timeUse, entry.name,
                                                               entry.window, control, use, repaint);
                benchmark->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
                // A click may do a lot between the changes it is timed on
                // (a neighbour chosen back, a closed window opened again).
                if (use == Use::Drag)
                    benchmark->MinTime(0.2);
                else
                    benchmark->Iterations(100);
            }
        }
    }
}

// The grating control's picture box, alone, at a chosen pixel ratio.
class GratingPicture : public forms::Canvas
{
public:
    explicit GratingPicture(qreal ratio)
        : m_ratio(ratio)
    {
    }
    double Width() const override { return 9495; }
    double Height() const override { return 4335; }
    QString Tag() const override { return {}; }
    // What the window shows: the drawing, complete.
    QImage shown() { return image(); }
    void finish() { flush(); }

protected:
    QSize canvasPixels() const override { return {633, 289}; }
    qreal canvasRatio() const override { return m_ratio; }
    void canvasChanged() override {}

private:
    qreal m_ratio;
};

void drawGrating(benchmark::State &state, qreal ratio)
{
    GratingPicture picture(ratio);
    double contrast = 0;
    for (auto _ : state) {
        modCorvane::DrawGrating(picture, 8, contrast);
        picture.finish();
        contrast = contrast >= 1 ? 0 : contrast + 0.01;
    }
    state.counters["pixels"] = 633 * 289 * ratio * ratio;
}

// The floor: the greys of one row, computed, then copied to every row.
void rowFill(benchmark::State &state, qreal ratio)
{
    QImage image(QSize(633, 289) * ratio, QImage::Format_RGB32);
    double contrast = 0;
    for (auto _ : state) {
        auto *first = reinterpret_cast<QRgb *>(image.scanLine(0));
        for (int x = 0; x < image.width(); ++x) {
            const int g = int(162.5 + 62.5 * contrast * std::sin(6.2831853 * 8 * x / image.width()));
            first[x] = qRgb(g, g, g);
        }
        for (int y = 1; y < image.height(); ++y)
            std::memcpy(image.scanLine(y), first, image.bytesPerLine());
        benchmark::DoNotOptimize(image.constBits());
        contrast = contrast >= 1 ? 0 : contrast + 0.01;
    }
    state.counters["pixels"] = double(image.width()) * image.height();
}

void registerGrating()
{
    for (qreal ratio : {1.0, 2.0}) {
        const std::string suffix = ratio == 1 ? "/dpr1" : "/dpr2";
        benchmark::RegisterBenchmark(("DrawGrating/9495x4335" + suffix).c_str(), drawGrating, ratio)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("RowFillFloor/9495x4335" + suffix).c_str(), rowFill, ratio)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
}

void registerAll()
{
    registerGrating();
    registerWindows();
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, registerAll);
}
