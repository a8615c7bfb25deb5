// The heaviest game-view frame, shared by the render benchmarks: the state, the texture slots
// and the passes of one frame.
#pragma once

#include "platform/dds.h"
#include "platform/device.h"
#include "platform/sim/sim_platform.h"
#include "render/frame_composition.h"
#include "render/playfield_drawing.h"
#include "render/preview_pieces.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

// The simulated desktop the layout is computed from.
inline void UseDesktop(int32_t width, int32_t height) {
    sim::Reset();
    sim::SetDesktopSize(width, height);
    ComputeScreenLayout();
}

inline Piece NineCubePiece(int32_t kind) {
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
inline void FillHeaviestGameView() {
    GameState = GameStateRecord{};
    GameState.GameFlags = Started | CellsClearing | RowsClearing;
    GameState.CurrentPiece = NineCubePiece(Drill);
    for (Piece& slot : GameState.PreviewQueue.Slots) {
        slot = NineCubePiece(Ordinary);
    }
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

// The game shows its menu before any game, and the game view's backdrop is the view quad of the
// last menu frame: one menu frame first, so that the frames measured draw what the game draws.
inline void DrawOneMenuFrame(Device& device) {
    GameState = GameStateRecord{};
    GameState.GameFlags = MenuShown;
    OnFrameDraw(device, 0.0, 0.0f);
}

inline void FillTextureSlots(Device& device) {
    DdsImage pixel;
    pixel.levels.push_back(DdsLevel{1, 1, {255, 255, 255, 255}});
    for (Texture*& slot : InterfaceTextures) {
        slot = device.CreateTexture(pixel);
    }
    for (Texture*& slot : BackgroundTextures) {
        slot = device.CreateTexture(pixel);
    }
    for (Texture*& slot : LetterTextures) {
        slot = device.CreateTexture(pixel);
    }
    for (Texture*& slot : BonusTextures) {
        slot = device.CreateTexture(pixel);
    }
    OverlayTexture = device.CreateTexture(pixel);
}

inline void ReleaseTextureSlots() {
    for (Texture*& slot : InterfaceTextures) {
        ReleaseObject(slot);
    }
    for (Texture*& slot : BackgroundTextures) {
        ReleaseObject(slot);
    }
    for (Texture*& slot : LetterTextures) {
        ReleaseObject(slot);
    }
    for (Texture*& slot : BonusTextures) {
        ReleaseObject(slot);
    }
    ReleaseObject(OverlayTexture);
}

inline void DrawGameViewPasses(Device& device) {
    BuildFrameGeometry(device);
    DrawPlayfield(device);
    DrawPreviewStrip(device);
    ReleaseFrameBuffers();
}
