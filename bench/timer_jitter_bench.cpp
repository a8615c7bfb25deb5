// How evenly a 50 ms window timer falls while the game paces its frames in the menu: the
// deviation of each interval between two deliveries from 50 ms.
// Run under an X server: xvfb-run -a build/default/bench/timer_jitter_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "support/game_process.h"
#include "support/statistics.h"

namespace {

// Runs the game with its timer reports on, waits for the menu, then turns the stamps of successive
// timer lines into intervals. The stamps come from the child, so a late read here does not distort
// them. Each interval is kept twice, as a size of error for the percentiles and with its sign for
// the mean.
constexpr double IntervalMs = 50.0;
constexpr int Deliveries = 100;

void FiftyMillisecondTimerJitter(benchmark::State& state) {
    if (!HaveDisplay()) {
        state.SkipWithError("needs an X display: run it under xvfb-run -a");
        return;
    }
    std::vector<double> deviations, lateness;
    for (auto _ : state) {
        GameProcess game(MORVEK_PROBE_BINARY, {"--timer"});
        if (!game.WaitForLine(" screen menu", 10.0)) {
            state.SkipWithError("the game did not reach its menu");
            return;
        }
        // No earlier delivery yet: the first stamp only opens an interval, so 100 deliveries give
        // 99.
        long long previous = -1;
        for (int delivery = 0; delivery < Deliveries; ++delivery) {
            const std::optional<std::string> line = game.WaitForLine(" timer", 2.0);
            if (!line) {
                state.SkipWithError("the timer stopped falling");
                return;
            }
            const long long stamp = StampOf(*line);
            if (previous >= 0) {
                const double interval = static_cast<double>(stamp - previous) / 1000.0;
                deviations.push_back(std::fabs(interval - IntervalMs));
                // Intervals of 53 and 48 ms deviate by 3 and 2, but their lateness is 3 and -2, so
                // the mean shows drift rather than scatter.
                lateness.push_back(interval - IntervalMs);
            }
            previous = stamp;
        }
        // The nominal length, 100 times 50 ms or 5 seconds, not a measured one.
        state.SetIterationTime(static_cast<double>(Deliveries) * IntervalMs / 1000.0);
    }
    state.counters["deviation_ms_median"] = Percentile(deviations, 0.5);
    state.counters["deviation_ms_p95"] = Percentile(deviations, 0.95);
    state.counters["deviation_ms_max"] = Percentile(deviations, 1.0);
    state.counters["mean_interval_minus_50_ms"] = Mean(lateness);
}
BENCHMARK(FiftyMillisecondTimerJitter)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
