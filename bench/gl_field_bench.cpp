// The GL device drawing a full field as the game's playfield pass does: 4662 faces, a letter
// face and five translucent overlay faces per cube, each its own draw with its own texture.
// Drawn batched (the device as the game uses it), with one GL draw per face, and as a single
// draw of the same faces; every frame is waited for to its last pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/gl_device_options.h"
#include "platform/sdl/offscreen_gl.h"
#include "render/frame_viewports.h"
#include "render_bench_frame.h"

namespace {

constexpr int32_t PictureSide = 256;  // as the data folder's cube faces

// A picture with its full mip chain: a pattern of the seed, in `alpha`.
DdsImage Pattern(uint32_t seed, int32_t width, int32_t height, uint8_t alpha) {
    DdsImage image;
    for (int32_t w = width, h = height;; w = std::max(1, w / 2), h = std::max(1, h / 2)) {
        DdsLevel& level = image.levels.emplace_back(DdsLevel{w, h, {}});
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t shade = static_cast<uint8_t>((x * 7 + y * 13 + seed * 31) & 0xFF);
                level.rgba.insert(level.rgba.end(), {shade, static_cast<uint8_t>(255 - shade),
                                                     static_cast<uint8_t>(seed * 40), alpha});
            }
        }
        if (w == 1 && h == 1) {
            break;
        }
    }
    return image;
}

// A full field of ordinary cubes under a nine-cube piece, running.
void FillFullField() {
    GameState = GameStateRecord{};
    GameState.GameFlags = Started;
    GameState.CurrentPiece = NineCubePiece(Ordinary);
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            field.Occupied[row][column] = 1;
            field.CellColour[row][column] = 0xFFE80078u;
            field.CellLetter[row][column] = (row + column) % 8;
        }
    }
}

// The game on a desktop of one size: its device (the size of the desktop, as the game's is),
// textures and render states, and the full field built.
class FieldScene {
  public:
    FieldScene(int32_t width, int32_t height) {
        std::string error;
        offscreen_ = CreateOffscreenGl(width, height, error);
        if (offscreen_ == nullptr) {
            return;
        }
        Device& device = OffscreenDevice(*offscreen_);
        UseDesktop(width, height);
        const DdsImage background = Pattern(9, 1024, 768, 255);
        for (Texture*& slot : BackgroundTextures) {
            slot = device.CreateTexture(background);
        }
        for (uint32_t letter = 0; letter < 8; ++letter) {
            LetterTextures[letter] =
                device.CreateTexture(Pattern(letter, PictureSide, PictureSide, 255));
        }
        OverlayTexture = device.CreateTexture(Pattern(8, PictureSide, PictureSide, 96));
        device.SetRenderState(RenderState::DepthEnable, 1);
        device.SetRenderState(RenderState::AlphaBlendEnable, 1);
        device.SetRenderState(RenderState::SourceBlend, BlendSourceAlpha);
        device.SetRenderState(RenderState::DestinationBlend, BlendInverseSourceAlpha);
        FillFullField();
        BuildFrameGeometry(device);
        MakeSingleStrip(device);
    }
    ~FieldScene() {
        if (offscreen_ == nullptr) {
            return;
        }
        ReleaseObject(singleStrip_);
        ReleaseFrameBuffers();
        ReleaseDeviceResources();
        DestroyOffscreenGl(offscreen_);
    }
    FieldScene(const FieldScene&) = delete;
    FieldScene& operator=(const FieldScene&) = delete;

    bool Ready() const { return offscreen_ != nullptr; }
    Device& device() { return OffscreenDevice(*offscreen_); }
    VertexBuffer* SingleStrip() const { return singleStrip_; }
    uint32_t SingleStripTriangles() const { return singleStripTriangles_; }

  private:
    // Every cube face of the field batch in one strip, the faces joined by repeating the last
    // corner of one and the first of the next: the triangles between them have no area.
    void MakeSingleStrip(Device& device) {
        std::vector<CubeVertex> strip;
        const int32_t faces = (FieldRows * FieldColumns + 9) * 6;
        for (int32_t face = 0; face < faces; ++face) {
            const CubeVertex* corners = &FieldCubeVertices[VerticesPerFace * (1 + face)];
            if (!strip.empty()) {
                strip.push_back(strip.back());
                strip.push_back(corners[0]);
            }
            strip.insert(strip.end(), corners, corners + VerticesPerFace);
        }
        const uint32_t bytes = static_cast<uint32_t>(strip.size() * sizeof(CubeVertex));
        singleStrip_ = device.CreateVertexBuffer(bytes);
        std::memcpy(singleStrip_->Lock(), strip.data(), bytes);
        singleStrip_->Unlock();
        singleStripTriangles_ = static_cast<uint32_t>(strip.size() - 2);
    }

    OffscreenGl* offscreen_ = nullptr;
    VertexBuffer* singleStrip_ = nullptr;
    uint32_t singleStripTriangles_ = 0;
};

// One scene at a time: the game's layout and buffers are global.
std::unique_ptr<FieldScene> scene;

FieldScene* SceneFor(benchmark::State& state) {
    const int32_t width = static_cast<int32_t>(state.range(0));
    const int32_t height = static_cast<int32_t>(state.range(1));
    if (!scene || ScreenLayout.ScreenWidth != width || ScreenLayout.ScreenHeight != height) {
        scene.reset();
        scene = std::make_unique<FieldScene>(width, height);
    }
    if (!scene->Ready()) {
        state.SkipWithError("no off-screen GL");
        return nullptr;
    }
    return scene.get();
}

// The frame around the field pass: the screen and the field cleared, as the game view does.
void BeginFieldFrame(Device& device) {
    device.BeginScene();
    device.SetViewport(ScreenViewport());
    device.Clear(true, 0xFF000000, 1.0f);
    device.SetViewport(FieldViewport());
    device.Clear(true, 0xFF000000, 1.0f);
}

void EndFieldFrame(Device& device) {
    device.EndScene();
    FinishGlDevice(device);
}

void FieldFrame(benchmark::State& state, bool batching) {
    FieldScene* field = SceneFor(state);
    if (field == nullptr) {
        return;
    }
    Device& device = field->device();
    SetGlDeviceBatching(device, batching);
    for (auto _ : state) {
        BeginFieldFrame(device);
        DrawPlayfield(device);
        EndFieldFrame(device);
    }
    SetGlDeviceBatching(device, true);
}

void Batched(benchmark::State& state) {
    FieldFrame(state, true);
}

void OneGlDrawPerFace(benchmark::State& state) {
    FieldFrame(state, false);
}

// The same pixels' worth of work as the playfield pass: its background quad twice, then every
// face in one draw with one texture.
void SingleDraw(benchmark::State& state) {
    FieldScene* field = SceneFor(state);
    if (field == nullptr) {
        return;
    }
    Device& device = field->device();
    for (auto _ : state) {
        BeginFieldFrame(device);
        SetFieldCamera(device);
        device.SetVertexFormat(VertexFormat::Cube);
        device.SetStreamSource(FieldCubeBuffer, 0, sizeof(CubeVertex));
        device.SetTexture(BackgroundTextures[0]);
        device.DrawTriangleStrip(0, 2);
        device.DrawTriangleStrip(0, 2);
        device.SetStreamSource(field->SingleStrip(), 0, sizeof(CubeVertex));
        device.SetTexture(LetterTextures[0]);
        device.DrawTriangleStrip(0, field->SingleStripTriangles());
        EndFieldFrame(device);
    }
}

double Percentile95(const std::vector<double>& frames) {
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // On the simulated desktop of the game's tests and on a full-HD one; each repetition is one
    // frame, so the statistics are those of single frames.
    const struct {
        const char* name;
        void (*run)(benchmark::State&);
    } variants[] = {
        {"Batched", Batched}, {"OneGlDrawPerFace", OneGlDrawPerFace}, {"SingleDraw", SingleDraw}};
    for (const int64_t width : {1024, 1920}) {
        const int64_t height = width == 1024 ? 768 : 1080;
        for (const auto& variant : variants) {
            benchmark::RegisterBenchmark(variant.name, variant.run)
                ->ArgNames({"width", "height"})
                ->Args({width, height})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MeasureProcessCPUTime()
                ->Iterations(1)
                ->Repetitions(200)
                ->ComputeStatistics("p95", Percentile95)
                ->ReportAggregatesOnly(true);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    scene.reset();
    benchmark::Shutdown();
}
