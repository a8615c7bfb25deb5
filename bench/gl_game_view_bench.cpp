// One whole game-view frame of the heaviest state on the GL device off screen, with the data
// folder's own textures and the game's fonts: the geometry build, the playfield pass, the ten
// previews and the texts over the backdrop, waited for to the last pixel. The frame is timed
// with the DXT textures sampled by GL from their blocks (blocks:1) and decoded to pixels
// (blocks:0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/gl_device_options.h"
#include "platform/sdl/offscreen_gl.h"
#include "render/frame_composition.h"
#include "render_bench_frame.h"
#include "rules/game_timers.h"
#include "shell/device_callbacks.h"
#include "view/texture_loader.h"

namespace {

// The device made off screen with the game's resources on it and its textures loaded, or
// nothing, with the reason given to `state`.
class GameViewOnGlDevice {
  public:
    GameViewOnGlDevice(benchmark::State& state, int32_t width, int32_t height,
                       bool sampleBlocks = true) {
        std::string error;
        offscreen_ = CreateOffscreenGl(width, height, error);
        if (offscreen_ == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
        Device& device = OffscreenDevice(*offscreen_);
        SetGlDeviceBlockSampling(device, sampleBlocks);
        UseDesktop(width, height);
        const BackBufferDesc backBuffer{width, height};
        // The loader opens the game's files relative to the working directory.
        std::string why;
        if (chdir(MORVEK_GAME_DIR) != 0 || !OnDeviceCreated(device, backBuffer, why) ||
            !OnDeviceReset(device, backBuffer) || !LoadRemainingTextures(device)) {
            state.SkipWithError("the data folder " MORVEK_GAME_DIR " does not load");
            return;
        }
        DrawOneMenuFrame(device);
        FillHeaviestGameView();
        device_ = &device;
    }
    ~GameViewOnGlDevice() {
        if (offscreen_ != nullptr) {
            OnDeviceLost();
            OnDeviceDestroyed();
            DestroyOffscreenGl(offscreen_);
        }
    }
    GameViewOnGlDevice(const GameViewOnGlDevice&) = delete;
    GameViewOnGlDevice& operator=(const GameViewOnGlDevice&) = delete;

    Device* device() const { return device_; }

  private:
    OffscreenGl* offscreen_ = nullptr;
    Device* device_ = nullptr;
};

void GameViewFrameOnGlDevice(benchmark::State& state) {
    const GameViewOnGlDevice view(state, static_cast<int32_t>(state.range(0)),
                                  static_cast<int32_t>(state.range(1)), state.range(2) != 0);
    if (view.device() == nullptr) {
        return;
    }
    for (auto _ : state) {
        OnFrameDraw(*view.device(), 0.0, 0.0f);
        FinishGlDevice(*view.device());
    }
}
BENCHMARK(GameViewFrameOnGlDevice)
    ->ArgNames({"width", "height", "blocks"})
    ->ArgsProduct({{1024}, {768}, {1, 0}})
    ->ArgsProduct({{1920}, {1080}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The fragments of the same frame, counted by GL pass by pass: its draws that pass the depth
// test and the clears of part of the target, which a software renderer draws as quads. The
// passes are listed on stderr. Counted as the first frame of a game (`frame:first`, everything
// drawn), as any later one (`frame:next`, the opening copied from the frame before) and as one
// after the camera swayed (`frame:swayed`, the opening up to the field's background copied).
enum CountedFrame { FirstFrame, NextFrame, SwayedFrame };

void GameViewFragments(benchmark::State& state) {
    const int32_t width = static_cast<int32_t>(state.range(0));
    const int32_t height = static_cast<int32_t>(state.range(1));
    const GameViewOnGlDevice view(state, width, height);
    if (view.device() == nullptr) {
        return;
    }
    Device& device = *view.device();
    const auto counted = static_cast<CountedFrame>(state.range(2));
    if (counted != FirstFrame) {
        OnFrameDraw(device, 0.0, 0.0f);
    }
    if (counted == SwayedFrame) {
        // The first step of the sway keeps the opening before the background.
        SwayOffset += 1.0f;
        OnFrameDraw(device, 0.0, 0.0f);
        SwayOffset += 1.0f;
    }
    std::vector<FragmentPass> passes;
    for (auto _ : state) {
        passes.clear();
        CountGlDeviceFragments(device, &passes);
        OnFrameDraw(device, 0.0, 0.0f);
        CountGlDeviceFragments(device, nullptr);
    }
    uint64_t drawn = 0, cleared = 0;
    std::fprintf(stderr, "%d x %d: %zu passes\n", width, height, passes.size());
    for (const FragmentPass& pass : passes) {
        (pass.clear ? cleared : drawn) += pass.fragments;
        std::fprintf(stderr, "  %-5s %4u,%4u %4u x %4u  %9llu\n", pass.clear ? "clear" : "draws",
                     pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height,
                     static_cast<unsigned long long>(pass.fragments));
    }
    const double pixels = double{1.0} * width * height;
    state.counters["fragments_M"] = static_cast<double>(drawn + cleared) / 1e6;
    state.counters["of_them_clears_M"] = static_cast<double>(cleared) / 1e6;
    state.counters["per_pixel"] = static_cast<double>(drawn + cleared) / pixels;
}
BENCHMARK(GameViewFragments)
    ->ArgNames({"width", "height", "frame"})
    ->ArgsProduct({{1024}, {768}, {FirstFrame, NextFrame, SwayedFrame}})
    ->ArgsProduct({{1920}, {1080}, {FirstFrame, NextFrame, SwayedFrame}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
