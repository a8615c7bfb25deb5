// The playfield pass: background, then the game's message or the falling piece and the cells.
#include "render/playfield_drawing.h"

#include "platform/device.h"
#include "render/batch_order.h"
#include "render/batch_walk.h"
#include "render/clear_points.h"
#include "render/cube_drawing.h"
#include "render/field_frame.h"
#include "render/field_overlays.h"
#include "render/letter_ink.h"
#include "render/screen_text.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

namespace {

constexpr const char* GameOverMessage = "Game over!\nPress 'R' to restart\nPress 'Esc' to quit";
constexpr const char* NewBestGameOverMessage =
    "Game over!\nNew best score!\nPress 'R' to restart\nPress 'Esc' to quit";
constexpr const char* StartPrompt = "Press any key to start \n Morvek";
constexpr const char* LeavePrompt = "\"Esc\" - end game\n\"P\" - continue playing";
constexpr const char* PausedMessage = "Paused";

bool SetNewBestScore() {
    return RecordWhenGameEnded && GameState.Score > *RecordWhenGameEnded;
}

// The message of this state, or null while the game runs.
const char* FieldMessage(uint32_t flags) {
    if ((flags & GameOver) != 0) {
        return SetNewBestScore() ? NewBestGameOverMessage : GameOverMessage;
    }
    if ((flags & Started) == 0) {
        return StartPrompt;
    }
    if ((flags & Paused) != 0) {
        return (flags & EscPrompt) != 0 ? LeavePrompt : PausedMessage;
    }
    return nullptr;
}

void BindFieldBatch(Device& device) {
    device.SetStreamSource(FieldCubeBuffer, 0, CubeVertexStride);
    device.SetVertexFormat(VertexFormat::Cube);
}

void DrawBackgroundQuad(Device& device) {
    device.SetTexture(BackgroundTextures[GameState.BackgroundIndex]);
    device.DrawTriangleStrip(FieldBackgroundVertex, 2);
}

// The falling piece's cube in frame cell (r, c): a drill's spins, a colour bomb's pulses.
void DrawFallingPieceCube(Device& device, BatchWalk& walk, BoxFaces faces, int32_t r, int32_t c) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    const Piece& piece = GameState.CurrentPiece;
    SetFieldCamera(device);
    const float x = static_cast<float>(FieldFrameWidth() - l.CellWidth * (piece.Column + c + 0.5));
    const float y = static_cast<float>(FieldFrameHeight() - l.CellHeight * (piece.Row + r + 0.5));
    if (piece.PieceKind == Drill) {
        SetDrillSpinTransform(device, x, y, static_cast<float>(l.CellWidth * 0.5));
    } else if (piece.PieceKind == ColourBomb) {
        SetBombPulseTransform(device, x, y, 0.0f);
    }
    DrawBoxFaces(device, walk, PieceFrontTexture(piece, r, c), PieceSideTexture(piece), faces);
}

// The cube of playfield cell (row, column), turning away while it is being cleared.
void DrawFieldCell(Device& device, BatchWalk& walk, BoxFaces faces, uint32_t flags, int32_t row,
                   int32_t column) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    SetFieldCamera(device);
    if (CellIsClearing(flags, row, column)) {
        SetClearingCellTransform(device,
                                 FieldFrameWidth() - l.CellWidth * static_cast<float>(column));
    }
    DrawBoxFaces(device, walk, LetterTextures[GameState.Playfield.CellLetter[row][column]],
                 OverlayTexture, faces);
}

// The cubes over a second pass of the background: with blending on, its translucent parts show
// stronger behind the cubes than behind a message. The piece that found no room at game over
// is left out: it stands inside the cubes it met. The camera sees every box from outside, so
// the faces a box turns away are left out: they would only show dimly through its sides.
void DrawCubes(Device& device, uint32_t flags, bool withPiece) {
    BindFieldBatch(device);
    // Before culling: in the state of its first pass it repeats that pass exactly.
    DrawBackgroundQuad(device);
    device.SetRenderState(RenderState::CullBackFaces, 1);
    // Every front face first: the sides hidden behind the next cube's front then fail the depth
    // test instead of being blended in under it.
    for (const BoxFaces faces : {BoxFaces::Front, BoxFaces::Sides}) {
        BatchWalk walk{FirstFieldBoxVertex, FieldVertexCount};
        ForEachFieldBox(
            [&](int32_t r, int32_t c) {
                if (withPiece) {
                    DrawFallingPieceCube(device, walk, faces, r, c);
                } else {
                    TakeBox(walk);
                }
            },
            [&](int32_t row, int32_t column) {
                DrawFieldCell(device, walk, faces, flags, row, column);
            });
        FinishWalk(walk);
    }
    device.SetRenderState(RenderState::CullBackFaces, 0);
}

}  // namespace

std::optional<int32_t> RecordWhenGameEnded;

bool CellIsClearing(uint32_t flags, int32_t row, int32_t column) {
    const PlayfieldPlanes& field = GameState.Playfield;
    if (field.Occupied[row][column] == 0) {
        return false;
    }
    if ((flags & CellsClearing) != 0 && field.CellMark[row][column] != 0) {
        return true;
    }
    return (flags & RowsClearing) != 0 && field.RowFull[row] != 0;
}

void DrawPlayfield(Device& device) {
    const uint32_t flags = GameState.GameFlags;
    // Without this frame's batch (its buffer could not be made) only a message can be shown.
    const bool haveBatch = FieldCubeBuffer != nullptr;
    if (haveBatch) {
        BindFieldBatch(device);
        SetFieldCamera(device);
        DrawBackgroundQuad(device);
    }
    // The final field stays in sight, dimmed, behind the game-over message.
    if (haveBatch && (flags & GameOver) != 0) {
        DrawCubes(device, flags, false);
        DrawFieldLetterInk(device, FieldOverlays.letterInk, false);
        DrawClearFlash(device);
        DrawDimming(device);
    }
    if (const char* message = FieldMessage(flags)) {
        DrawWhiteText(ArialFont, message, MessageTextRect, TextCenter);
        return;
    }
    if (!haveBatch) {
        return;
    }
    DrawCubes(device, flags, true);
    DrawFieldLetterInk(device, FieldOverlays.letterInk, true);
    DrawClearFlash(device);
    DrawPieceOverlays(device);
    DrawClearPoints();
}
