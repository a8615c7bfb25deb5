// Start-up: from the start of the process to its first presented frame and to the menu.
// Run under an X server: xvfb-run -a build/default/bench/startup_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "support/game_process.h"
#include "support/statistics.h"

namespace {

// Starts a new game process for every iteration and times it by the stamps on its own output
// lines, so delays in reading the pipe do not count. Each stamp less the process's start stamp
// gives milliseconds. The samples of all iterations collect in two vectors, which become counters
// after the loop.
double MillisecondsSinceStart(const GameProcess& game, const std::string& line) {
    return static_cast<double>(StampOf(line) - game.StartMicroseconds()) / 1000.0;
}

void StartUpToFirstFrameAndMenu(benchmark::State& state) {
    if (!HaveDisplay()) {
        state.SkipWithError("needs an X display: run it under xvfb-run -a");
        return;
    }
    std::vector<double> firstFrame, menu;
    for (auto _ : state) {
        GameProcess game(MORVEK_PROBE_BINARY);
        const std::optional<std::string> first = game.WaitForLine(" first-frame", 10.0);
        // WaitForLine throws away the lines it passes over, so the two waits must follow the order
        // of printing.
        const std::optional<std::string> shown = game.WaitForLine(" screen menu", 10.0);
        if (!first || !shown) {
            state.SkipWithError("the game did not reach its menu");
            return;
        }
        firstFrame.push_back(MillisecondsSinceStart(game, *first));
        menu.push_back(MillisecondsSinceStart(game, *shown));
        // Manual time is in seconds: a menu at 850 ms is reported as 0.85.
        state.SetIterationTime(menu.back() / 1000.0);
    }
    state.counters["first_frame_ms_median"] = Percentile(firstFrame, 0.5);
    state.counters["first_frame_ms_max"] = Percentile(firstFrame, 1.0);
    state.counters["menu_ms_median"] = Percentile(menu, 0.5);
    state.counters["menu_ms_max"] = Percentile(menu, 1.0);
}
BENCHMARK(StartUpToFirstFrameAndMenu)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
