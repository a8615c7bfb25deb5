// The playfield pass: background, then the game's message or the falling piece and the cells.
#include "render/playfield_drawing.h"

#include "platform/device.h"
#include "render/cube_drawing.h"
#include "render/screen_text.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

namespace {

constexpr const char* GameOverMessage = "Game over!\nPress 'R' to restart\nPress 'Esc' to quit";
constexpr const char* StartPrompt = "Press any key to start \n Morvek";
constexpr const char* LeavePrompt = "\"Esc\" - end game\n\"P\" - continue playing";
constexpr const char* PausedMessage = "Paused";

// The message that hides the cubes in this state, or null while the game runs.
const char* FieldMessage(uint32_t flags) {
    if ((flags & GameOver) != 0) return GameOverMessage;
    if ((flags & Started) == 0) return StartPrompt;
    if ((flags & Paused) != 0) return (flags & EscPrompt) != 0 ? LeavePrompt : PausedMessage;
    return nullptr;
}

void BindFieldBatch(Device& device) {
    device.SetStreamSource(FieldCubeBuffer, 0, CubeVertexStride);
    device.SetVertexFormat(VertexFormat::Cube);
}

void DrawBackgroundQuad(Device& device) {
    device.SetTexture(BackgroundTextures[GameState.BackgroundIndex]);
    device.DrawTriangleStrip(0, 2);
}

bool IsClearing(uint32_t flags, int32_t row, int32_t column) {
    const PlayfieldPlanes& field = GameState.Playfield;
    if ((flags & CellsClearing) != 0 && field.CellMark[row][column] != 0) return true;
    return (flags & RowsClearing) != 0 && field.RowFull[row] != 0;
}

// Walks the falling piece's boxes from `vertex` in the order they were built.
int32_t DrawFallingPiece(Device& device, int32_t vertex) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    const Piece& piece = GameState.CurrentPiece;
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            if (piece.Shape[r][c] != 1) continue;
            SetFieldCamera(device);
            const float x =
                static_cast<float>(l.FieldWidth - l.CellWidth * (piece.Column + c + 0.5));
            const float y =
                static_cast<float>(l.FieldHeight - l.CellHeight * (piece.Row + r + 0.5));
            if (piece.PieceKind == Drill) {
                SetDrillSpinTransform(device, x, y, static_cast<float>(l.CellWidth * 0.5));
            } else if (piece.PieceKind == ColourBomb) {
                SetBombPulseTransform(device, x, y, 0.0f);
            }
            vertex = DrawBoxFaces(device, vertex, PieceFrontTexture(piece, r, c),
                                  PieceSideTexture(piece));
        }
    }
    return vertex;
}

void DrawFieldCells(Device& device, uint32_t flags, int32_t vertex) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    const PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (field.Occupied[row][column] != 1) continue;
            SetFieldCamera(device);
            if (IsClearing(flags, row, column)) {
                SetClearingCellTransform(device, static_cast<float>(l.FieldWidth) -
                                                     l.CellWidth * static_cast<float>(column));
            }
            vertex = DrawBoxFaces(device, vertex, LetterTextures[field.CellLetter[row][column]],
                                  OverlayTexture);
        }
    }
}

}  // namespace

void DrawPlayfield(Device& device) {
    const uint32_t flags = GameState.GameFlags;
    // Without this frame's batch (its buffer could not be made) only a message can be shown.
    const bool haveBatch = FieldCubeBuffer != nullptr;
    if (haveBatch) {
        BindFieldBatch(device);
        SetFieldCamera(device);
        DrawBackgroundQuad(device);
    }
    if (const char* message = FieldMessage(flags)) {
        DrawWhiteText(ArialFont, message, MessageTextRect, TextCenter);
        return;
    }
    if (!haveBatch) return;
    // A second pass over the background while the game runs: with blending on, its translucent
    // parts show stronger behind the cubes than behind a message.
    BindFieldBatch(device);
    DrawBackgroundQuad(device);
    const int32_t afterPiece = DrawFallingPiece(device, VerticesPerFace);
    DrawFieldCells(device, flags, afterPiece);
}
