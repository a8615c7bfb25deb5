// The CPU the running game uses while its menu is up and nobody plays: all its threads (the
// software renderer's and the music's included), as a share of one core.
// Run under an X server: xvfb-run -a build/default/bench/idle_cpu_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "support/game_process.h"

namespace {

constexpr double MeasuredSeconds = 3.0;

void IdleCpuInTheMenu(benchmark::State& state) {
    if (!HaveDisplay()) {
        state.SkipWithError("needs an X display: run it under xvfb-run -a");
        return;
    }
    double busiest = 0.0, total = 0.0;
    for (auto _ : state) {
        GameProcess game(MORVEK_PROBE_BINARY);
        if (!game.WaitForLine(" screen menu", 10.0)) {
            state.SkipWithError("the game did not reach its menu");
            return;
        }
        const double cpuBefore = game.CpuSeconds();
        const long long wallBefore = MonotonicMicroseconds();
        usleep(static_cast<useconds_t>(MeasuredSeconds * 1e6));
        const double wall = static_cast<double>(MonotonicMicroseconds() - wallBefore) / 1e6;
        const double share = 100.0 * (game.CpuSeconds() - cpuBefore) / wall;
        busiest = std::max(busiest, share);
        total += share;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent_of_a_core"] = total / static_cast<double>(state.iterations());
    state.counters["cpu_percent_busiest_run"] = busiest;
}
BENCHMARK(IdleCpuInTheMenu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
