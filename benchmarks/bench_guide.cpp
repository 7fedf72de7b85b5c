// The guide's first opening: from the student's F1 in a demonstration to
// its page on screen, with a guide window made for the first time (the
// window, its page view, the page read and laid out with its picture).
// Each iteration makes a new guide; the first of them is the program's
// first opening, with nothing of a page read or laid out before.

#include "benchmain.h"

#include "forms/documentview.h"
#include "shell/guidewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void firstOpening(benchmark::State &state, const char *item, const char *window)
{
    forms::Form *form = bench::openByMenu(QString::fromLatin1(item), QString::fromLatin1(window));
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto guide = std::make_unique<shell::GuideWindow>();
        guide->showPage(QString::fromLatin1(window), form->window());
        bench::showChanges();
        times.push_back(clock.nsecsElapsed() / 1e6);
        state.PauseTiming();
        guide.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // The very first (nothing of a page read or laid out before in this
    // run) beside the median of them all.
    state.counters["first_ms"] = times.front();
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    bench::closeWindow(form);
}

void registerAll()
{
    // A page with a picture and one without, and the contents page.
    benchmark::RegisterBenchmark("Guide/FirstOpening/frmFourier", firstOpening, "mnuFourieritem", "frmFourier")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("Guide/FirstOpening/frmAppMot", firstOpening, "mnuApparentMotionItem", "frmAppMot")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("Guide/FirstOpening/contents", firstOpening, "mnuAboutItem", "frmAbout")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, registerAll);
}
