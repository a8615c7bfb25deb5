// The overlays of the field pass: the piece's outline and landing shadow, the clear flash, the
// dimming at game over, and the runs of the letter ink.
#include "render/field_overlays.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/matrix.h"
#include "render/batch_order.h"
#include "render/field_frame.h"
#include "render/letter_ink.h"
#include "render/playfield_drawing.h"
#include "rules/piece_frame.h"
#include "rules/player_settings.h"
#include "view/screen_layout.h"

FieldOverlayRuns FieldOverlays;

namespace {

constexpr uint32_t OutlineColour = 0xE0FFFFFFu;
constexpr uint32_t DimmingColour = 0xB0000000u;
// Of the piece's own colour: a faint fill and a firmer rim where the piece would land.
constexpr uint32_t ShadowFillAlpha = 0x48;
constexpr uint32_t ShadowRimAlpha = 0xB0;
constexpr float FlashPeakAlpha = 0.8f;

// Line widths, as parts of a cell.
constexpr float OutlineWidth = 0.1f;
constexpr float ShadowRimWidth = 0.06f;

uint32_t WithAlpha(uint32_t argb, uint32_t alpha) {
    return (alpha << 24) | (argb & 0x00FFFFFFu);
}

bool ShapeHas(const Piece& piece, int32_t r, int32_t c) {
    return r >= 0 && r < FrameSize && c >= 0 && c < FrameSize && piece.Shape[r][c] == 1;
}

// A rim along the piece's outer edges only, inside its cubes, with the frame's top-left on
// playfield cell (row, column). The side strips stop short of the top and bottom ones, so no
// corner is covered twice.
void AppendOutline(const Piece& piece, int32_t row, int32_t column, float widthOfCell,
                   uint32_t colour) {
    const float width = ScreenLayout.CellWidth * widthOfCell;
    const float z = OverlayPlane();
    ForEachCubeOf(piece, [&](int32_t r, int32_t c) {
        const CellFace face = FaceOfCell(row + r, column + c);
        const bool top = !ShapeHas(piece, r - 1, c), bottom = !ShapeHas(piece, r + 1, c);
        // Column c - 1 stands at the larger x, which the camera shows at the left.
        const bool left = !ShapeHas(piece, r, c - 1), right = !ShapeHas(piece, r, c + 1);
        if (top) {
            AppendOverlayQuad(face.x0, face.y1 - width, face.x1, face.y1, z, colour);
        }
        if (bottom) {
            AppendOverlayQuad(face.x0, face.y0, face.x1, face.y0 + width, z, colour);
        }
        const float sideTop = top ? face.y1 - width : face.y1;
        const float sideBottom = bottom ? face.y0 + width : face.y0;
        if (left) {
            AppendOverlayQuad(face.x1 - width, sideBottom, face.x1, sideTop, z, colour);
        }
        if (right) {
            AppendOverlayQuad(face.x0, sideBottom, face.x0 + width, sideTop, z, colour);
        }
    });
}

bool PieceShows(uint32_t flags) {
    return (flags & (GameOver | Paused)) == 0 && (flags & Started) != 0;
}

void AppendLandingShadow() {
    const Piece& piece = GameState.CurrentPiece;
    const int32_t fall = RowsToLanding(piece);
    if (fall == 0) {
        return;
    }
    const float z = OverlayPlane();
    ForEachCubeOf(piece, [&](int32_t r, int32_t c) {
        const CellFace face = FaceOfCell(piece.Row + fall + r, piece.Column + c);
        AppendOverlayQuad(face.x0, face.y0, face.x1, face.y1, z,
                          WithAlpha(piece.Colour, ShadowFillAlpha));
    });
    AppendOutline(piece, piece.Row + fall, piece.Column, ShadowRimWidth,
                  WithAlpha(piece.Colour, ShadowRimAlpha));
}

void AppendClearFlash(uint32_t flags) {
    if ((flags & (CellsClearing | RowsClearing)) == 0) {
        return;
    }
    const uint32_t elapsed = Milliseconds() - GameState.EffectStartTime;
    if (elapsed >= ClearFlashMs) {
        return;
    }
    const float strength = FlashPeakAlpha * (1.0f - static_cast<float>(elapsed) / ClearFlashMs);
    const uint32_t colour = WithAlpha(0xFFFFFFFFu, static_cast<uint32_t>(strength * 255.0f));
    const float z = OverlayPlane();
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (!CellIsClearing(flags, row, column)) {
                continue;
            }
            const CellFace face = FaceOfCell(row, column);
            AppendOverlayQuad(face.x0, face.y0, face.x1, face.y1, z, colour);
        }
    }
}

}  // namespace

int32_t RowsToLanding(const Piece& piece) {
    if (!MovesLikeOrdinaryPiece(piece.PieceKind)) {
        return 0;
    }
    const auto fits = [&](int32_t fall) {
        bool free = true;
        ForEachCubeOf(piece, [&](int32_t r, int32_t c) {
            const int32_t row = piece.Row + fall + r, column = piece.Column + c;
            free = free && InsideField(row, column) && !HoldsCube(row, column);
        });
        return free;
    };
    int32_t fall = 0;
    while (fall < FieldRows && fits(fall + 1)) {
        ++fall;
    }
    return fall;
}

void BuildFieldOverlays() {
    const uint32_t flags = GameState.GameFlags;
    const Piece& piece = GameState.CurrentPiece;
    ClearOverlayBatch();
    const bool pieceShows = PieceShows(flags);
    FieldOverlays.letterInk = AppendFieldLetterInk();
    FieldOverlays.previewInk = AppendPreviewLetterInk();
    FieldOverlays.landingShadow = AppendOverlayRun([&] {
        if (pieceShows && PlayerSettings.LandingShadowShown) {
            AppendLandingShadow();
        }
    });
    FieldOverlays.pieceOutline = AppendOverlayRun([&] {
        if (pieceShows) {
            AppendOutline(piece, piece.Row, piece.Column, OutlineWidth, OutlineColour);
        }
    });
    FieldOverlays.clearFlash = AppendOverlayRun([&] {
        if ((flags & Paused) == 0) {
            AppendClearFlash(flags);
        }
    });
    FieldOverlays.dimming =
        AppendOverlayRun([] { AppendOverlayQuad(-1.0f, -1.0f, 1.0f, 1.0f, 0.0f, DimmingColour); });
}

void ResetFieldOverlaysToStart() {
    ResetOverlayBatchToStart();
    FieldOverlays = {};
}

void DrawPieceOverlays(Device& device) {
    if (!BindOverlayBatch(device)) {
        return;
    }
    SetFieldCamera(device);
    device.SetTexture(nullptr);
    DrawOverlayRun(device, FieldOverlays.landingShadow);
    DrawOverlayRun(device, FieldOverlays.pieceOutline);
}

void DrawClearFlash(Device& device) {
    if (FieldOverlays.clearFlash.count == 0 || !BindOverlayBatch(device)) {
        return;
    }
    SetFieldCamera(device);
    // The flash turns away with its cubes: in a field at least a cell wide they all turn alike.
    SetClearingCellTransform(device, FieldFrameWidth());
    device.SetTexture(nullptr);
    DrawOverlayRun(device, FieldOverlays.clearFlash);
}

void DrawDimming(Device& device) {
    if (!BindOverlayBatch(device)) {
        return;
    }
    // Its corners are already in clip space, at the near plane.
    device.SetTransform(TransformKind::World, MatrixIdentity());
    device.SetTransform(TransformKind::View, MatrixIdentity());
    device.SetTransform(TransformKind::Projection, MatrixIdentity());
    device.SetTexture(nullptr);
    DrawOverlayRun(device, FieldOverlays.dimming);
}
