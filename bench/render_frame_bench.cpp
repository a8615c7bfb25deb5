// The CPU time of one game-view frame with a full field: the geometry build, the playfield pass
// and the ten previews, on the recording device.
#include <benchmark/benchmark.h>

#include "platform/sim/recording_device.h"
#include "render_bench_frame.h"

namespace {

void GameViewFrameOnRecordingDevice(benchmark::State& state) {
    UseDesktop(1024, 768);
    RecordingDevice device(1024, 768);
    FillTextureSlots(device);
    FillHeaviestGameView();
    for (auto _ : state) {
        DrawGameViewPasses(device);
        state.PauseTiming();
        device.ClearLog();
        state.ResumeTiming();
    }
    state.counters["draws per frame"] =
        static_cast<double>(device.Totals().draws) / static_cast<double>(state.iterations());
    ReleaseDeviceResources();
}
BENCHMARK(GameViewFrameOnRecordingDevice)->Unit(benchmark::kMillisecond);

// The game's own share: the geometry build alone.
void FrameGeometryBuild(benchmark::State& state) {
    UseDesktop(1024, 768);
    RecordingDevice device(1024, 768);
    FillHeaviestGameView();
    for (auto _ : state) {
        BuildFrameGeometry(device);
        ReleaseFrameBuffers();
        device.ClearLog();
    }
}
BENCHMARK(FrameGeometryBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
