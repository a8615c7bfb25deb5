// The CPU time of one game-view frame with a full field: the geometry build, the playfield pass
// and the ten previews, on the recording device.
#include <benchmark/benchmark.h>

#include "platform/sim/recording_device.h"
#include "platform/sim/sim_platform.h"
#include "render/frame_composition.h"
#include "render/playfield_drawing.h"
#include "render/preview_pieces.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "shell/device_resources.h"
#include "shell/screen_layout.h"

namespace {

Piece NineCubePiece(int32_t kind) {
    Piece piece{};
    piece.Colour = 0xFF0078E8u;
    piece.PieceKind = kind;
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            piece.Shape[r][c] = 1;
            piece.Letters[r][c] = (r * 3 + c) % 8;
        }
    }
    return piece;
}

// The heaviest frame the game can draw: 768 cells, a nine-cube drill, ten nine-cube previews,
// half the field turning away in a clearing.
void FillHeaviestGameView() {
    GameState = GameStateRecord{};
    GameState.GameFlags = Started | CellsClearing | RowsClearing;
    GameState.CurrentPiece = NineCubePiece(Drill);
    for (Piece& slot : GameState.PreviewQueue.Slots) slot = NineCubePiece(Ordinary);
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        field.RowFull[row] = row % 4 == 0;
        for (int32_t column = 0; column < FieldColumns; ++column) {
            field.Occupied[row][column] = 1;
            field.CellColour[row][column] = 0xFFE80078u;
            field.CellLetter[row][column] = (row + column) % 8;
            field.CellMark[row][column] = column < 12 ? 3 : 0;
        }
    }
}

void FillTextureSlots(Device& device) {
    DdsImage pixel;
    pixel.levels.push_back(DdsLevel{1, 1, {255, 255, 255, 255}});
    for (Texture*& slot : InterfaceTextures) slot = device.CreateTexture(pixel);
    for (Texture*& slot : BackgroundTextures) slot = device.CreateTexture(pixel);
    for (Texture*& slot : LetterTextures) slot = device.CreateTexture(pixel);
    for (Texture*& slot : BonusTextures) slot = device.CreateTexture(pixel);
    OverlayTexture = device.CreateTexture(pixel);
}

void ReleaseTextureSlots() {
    for (Texture*& slot : InterfaceTextures) ReleaseObject(slot);
    for (Texture*& slot : BackgroundTextures) ReleaseObject(slot);
    for (Texture*& slot : LetterTextures) ReleaseObject(slot);
    for (Texture*& slot : BonusTextures) ReleaseObject(slot);
    ReleaseObject(OverlayTexture);
}

void DrawGameViewPasses(Device& device) {
    BuildFrameGeometry(device);
    DrawPlayfield(device);
    PreviewDrawIndex = 0;
    for (int32_t slot = 0; slot < PreviewSlotCount; ++slot) DrawPreviewSlot(device, slot);
    ReleaseFrameBuffers();
}

void GameViewFrameOnRecordingDevice(benchmark::State& state) {
    sim::Reset();
    sim::SetDesktopSize(1024, 768);
    ComputeScreenLayout();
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
    ReleaseTextureSlots();
}
BENCHMARK(GameViewFrameOnRecordingDevice)->Unit(benchmark::kMillisecond);

// The game's own share: the geometry build alone.
void FrameGeometryBuild(benchmark::State& state) {
    sim::Reset();
    sim::SetDesktopSize(1024, 768);
    ComputeScreenLayout();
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
