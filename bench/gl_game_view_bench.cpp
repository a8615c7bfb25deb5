// One whole game-view frame of the heaviest state on the GL device off screen, with the data
// folder's own textures and the game's fonts: the geometry build, the playfield pass, the ten
// previews and the texts, waited for to the last pixel.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "platform/sdl/gl_device_options.h"
#include "platform/sdl/offscreen_gl.h"
#include "render/frame_composition.h"
#include "render_bench_frame.h"
#include "shell/device_callbacks.h"
#include "view/texture_loader.h"

namespace {

void GameViewFrameOnGlDevice(benchmark::State& state) {
    const int32_t width = static_cast<int32_t>(state.range(0));
    const int32_t height = static_cast<int32_t>(state.range(1));
    std::string error;
    OffscreenGl* offscreen = CreateOffscreenGl(width, height, error);
    if (offscreen == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    Device& device = OffscreenDevice(*offscreen);
    UseDesktop(width, height);
    const BackBufferDesc backBuffer{width, height};
    // The loader opens the game's files relative to the working directory.
    std::string why;
    if (chdir(MORVEK_GAME_DIR) != 0 || !OnDeviceCreated(device, backBuffer, why) ||
        !OnDeviceReset(device, backBuffer) || !LoadRemainingTextures(device)) {
        state.SkipWithError("the data folder " MORVEK_GAME_DIR " does not load");
    } else {
        FillHeaviestGameView();
        for (auto _ : state) {
            OnFrameDraw(device, 0.0, 0.0f);
            FinishGlDevice(device);
        }
    }
    OnDeviceLost();
    OnDeviceDestroyed();
    DestroyOffscreenGl(offscreen);
}
BENCHMARK(GameViewFrameOnGlDevice)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
