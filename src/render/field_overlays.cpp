// The overlays of the field pass: the piece's outline and landing shadow, the clear flash, the
// dimming at game over.
#include "render/field_overlays.h"

#include <cmath>
#include <cstring>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/matrix.h"
#include "render/batch_order.h"
#include "render/field_frame.h"
#include "render/playfield_drawing.h"
#include "rules/game_state.h"
#include "rules/piece_frame.h"
#include "rules/player_settings.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

CubeVertex FieldOverlayVertices[FieldOverlayCapacity];
FieldOverlayRuns FieldOverlays;
VertexBuffer* FieldOverlayBuffer = nullptr;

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

int32_t OverlayVertexCount = 0;

uint32_t WithAlpha(uint32_t argb, uint32_t alpha) {
    return (alpha << 24) | (argb & 0x00FFFFFFu);
}

// Just in front of the cubes' faces toward the camera, so the quads cover them.
float OverlayPlane() {
    return ScreenLayout.CellWidth * 1.02f;
}

// The part of a texture a quad shows: u0 at its larger x edge, which the camera shows at the
// left, v0 at its top.
struct TexturePart {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// One face-on quad from x0..x1, y0..y1, in the vertex order of a box's face 0.
void AppendQuad(float x0, float y0, float x1, float y1, float z, uint32_t colour,
                const TexturePart& part = {}) {
    if (OverlayVertexCount + VerticesPerFace > FieldOverlayCapacity) return;
    CubeVertex* out = &FieldOverlayVertices[OverlayVertexCount];
    out[0] = {x1, y1, z, colour, part.u0, part.v0};
    out[1] = {x0, y1, z, colour, part.u1, part.v0};
    out[2] = {x1, y0, z, colour, part.u0, part.v1};
    out[3] = {x0, y0, z, colour, part.u1, part.v1};
    OverlayVertexCount += VerticesPerFace;
}

// The front face of playfield cell (row, column), as the field batch builds it: column 0 at the
// largest x, row 0 at the largest y.
struct CellFace {
    float x0, y0, x1, y1;
};
CellFace FaceOfCell(int32_t row, int32_t column) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    const float x1 = FieldFrameWidth() - l.CellWidth * static_cast<float>(column);
    const float y1 = FieldFrameHeight() - l.CellHeight * static_cast<float>(row);
    return {x1 - l.CellWidth, y1 - l.CellHeight, x1, y1};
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
        if (top) AppendQuad(face.x0, face.y1 - width, face.x1, face.y1, z, colour);
        if (bottom) AppendQuad(face.x0, face.y0, face.x1, face.y0 + width, z, colour);
        const float sideTop = top ? face.y1 - width : face.y1;
        const float sideBottom = bottom ? face.y0 + width : face.y0;
        if (left) AppendQuad(face.x1 - width, sideBottom, face.x1, sideTop, z, colour);
        if (right) AppendQuad(face.x0, sideBottom, face.x0 + width, sideTop, z, colour);
    });
}

template <typename Append>
OverlayRun BuildRun(Append append) {
    const int32_t first = OverlayVertexCount;
    append();
    return {first, (OverlayVertexCount - first) / VerticesPerFace};
}

bool PieceShows(uint32_t flags) {
    return (flags & (GameOver | Paused)) == 0 && (flags & Started) != 0;
}

void AppendLandingShadow() {
    const Piece& piece = GameState.CurrentPiece;
    const int32_t fall = RowsToLanding(piece);
    if (fall == 0) return;
    const float z = OverlayPlane();
    ForEachCubeOf(piece, [&](int32_t r, int32_t c) {
        const CellFace face = FaceOfCell(piece.Row + fall + r, piece.Column + c);
        AppendQuad(face.x0, face.y0, face.x1, face.y1, z, WithAlpha(piece.Colour, ShadowFillAlpha));
    });
    AppendOutline(piece, piece.Row + fall, piece.Column, ShadowRimWidth,
                  WithAlpha(piece.Colour, ShadowRimAlpha));
}

TexturePart InkOfLetter(int32_t letter) {
    const float width = 1.0f / LetterInkColumns, height = 1.0f / LetterInkRows;
    const float u0 = width * static_cast<float>(letter % LetterInkColumns);
    const float v0 = height * static_cast<float>(letter / LetterInkColumns);
    return {u0, v0, u0 + width, v0 + height};
}

void AppendLetterInk(int32_t row, int32_t column, int32_t letter) {
    const CellFace face = FaceOfCell(row, column);
    AppendQuad(face.x0, face.y0, face.x1, face.y1, OverlayPlane(), 0xFFFFFFFFu,
               InkOfLetter(letter));
}

bool CellTakesInk(int32_t row, int32_t column) {
    return TakesLightLetters(GameState.Playfield.CellColour[row][column]);
}

// In the field batch's order, so the draw finds each cube's quad by walking it alike.
void AppendLettersInk() {
    const Piece& piece = GameState.CurrentPiece;
    ForEachFieldBox(
        [&](int32_t r, int32_t c) {
            if (PieceTakesInk(piece)) {
                AppendLetterInk(piece.Row + r, piece.Column + c, piece.Letters[r][c]);
            }
        },
        [](int32_t row, int32_t column) {
            if (CellTakesInk(row, column)) {
                AppendLetterInk(row, column, GameState.Playfield.CellLetter[row][column]);
            }
        });
}

// Face 0 of each preview box that takes ink, as the preview batch built it, a little nearer the
// camera.
void AppendPreviewLettersInk() {
    const float nearer = ScreenLayout.CellWidth * 0.02f;
    int32_t box = 0;
    for (const Piece& piece : GameState.PreviewQueue.Slots) {
        ForEachCubeOf(piece, [&](int32_t r, int32_t c) {
            const CubeVertex* face = &PreviewCubeVertices[box * VerticesPerBox];
            ++box;
            if (!PieceTakesInk(piece)) return;
            const float x0 = face[1].x, x1 = face[0].x, y0 = face[2].y, y1 = face[0].y;
            AppendQuad(x0, y0, x1, y1, face[0].z + nearer, 0xFFFFFFFFu,
                       InkOfLetter(piece.Letters[r][c]));
        });
    }
}

// The linear light of one sRGB channel.
float LinearLight(uint32_t channel) {
    const float c = static_cast<float>(channel & 0xFFu) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

bool IsClearingCell(uint32_t flags, int32_t row, int32_t column) {
    const PlayfieldPlanes& field = GameState.Playfield;
    if (field.Occupied[row][column] == 0) return false;
    if ((flags & CellsClearing) != 0 && field.CellMark[row][column] != 0) return true;
    return (flags & RowsClearing) != 0 && field.RowFull[row] != 0;
}

void AppendClearFlash(uint32_t flags) {
    if ((flags & (CellsClearing | RowsClearing)) == 0) return;
    const uint32_t elapsed = Milliseconds() - GameState.EffectStartTime;
    if (elapsed >= ClearFlashMs) return;
    const float strength = FlashPeakAlpha * (1.0f - static_cast<float>(elapsed) / ClearFlashMs);
    const uint32_t colour = WithAlpha(0xFFFFFFFFu, static_cast<uint32_t>(strength * 255.0f));
    const float z = OverlayPlane();
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (!IsClearingCell(flags, row, column)) continue;
            const CellFace face = FaceOfCell(row, column);
            AppendQuad(face.x0, face.y0, face.x1, face.y1, z, colour);
        }
    }
}

void DrawRun(Device& device, const OverlayRun& run) {
    device.SetTexture(nullptr);
    for (int32_t quad = 0; quad < run.count; ++quad) {
        device.DrawTriangleStrip(static_cast<uint32_t>(run.first + quad * VerticesPerFace), 2);
    }
}

bool BindOverlays(Device& device) {
    if (FieldOverlayBuffer == nullptr) return false;
    device.SetStreamSource(FieldOverlayBuffer, 0, CubeVertexStride);
    device.SetVertexFormat(VertexFormat::Cube);
    return true;
}

}  // namespace

bool TakesLightLetters(uint32_t argb) {
    // Relative luminance: below this a letter at the face's darkest stands out less than 4.5:1,
    // while white stays above it.
    constexpr float DarkestForDarkLetters = 0.25f;
    const float luminance = 0.2126f * LinearLight(argb >> 16) + 0.7152f * LinearLight(argb >> 8) +
                            0.0722f * LinearLight(argb);
    return luminance < DarkestForDarkLetters;
}

bool PieceTakesInk(const Piece& piece) {
    return piece.PieceKind == Ordinary && TakesLightLetters(piece.Colour);
}

int32_t RowsToLanding(const Piece& piece) {
    if (!MovesLikeOrdinaryPiece(piece.PieceKind)) return 0;
    const auto fits = [&](int32_t fall) {
        bool free = true;
        ForEachCubeOf(piece, [&](int32_t r, int32_t c) {
            const int32_t row = piece.Row + fall + r, column = piece.Column + c;
            free = free && InsideField(row, column) && !HoldsCube(row, column);
        });
        return free;
    };
    int32_t fall = 0;
    while (fall < FieldRows && fits(fall + 1)) ++fall;
    return fall;
}

void BuildFieldOverlays() {
    const uint32_t flags = GameState.GameFlags;
    const Piece& piece = GameState.CurrentPiece;
    OverlayVertexCount = 0;
    const bool pieceShows = PieceShows(flags);
    FieldOverlays.letterInk = BuildRun(AppendLettersInk);
    FieldOverlays.previewInk = BuildRun(AppendPreviewLettersInk);
    FieldOverlays.landingShadow = BuildRun([&] {
        if (pieceShows && PlayerSettings.LandingShadowShown) AppendLandingShadow();
    });
    FieldOverlays.pieceOutline = BuildRun([&] {
        if (pieceShows) AppendOutline(piece, piece.Row, piece.Column, OutlineWidth, OutlineColour);
    });
    FieldOverlays.clearFlash = BuildRun([&] {
        if ((flags & Paused) == 0) AppendClearFlash(flags);
    });
    FieldOverlays.dimming =
        BuildRun([] { AppendQuad(-1.0f, -1.0f, 1.0f, 1.0f, 0.0f, DimmingColour); });
}

void ResetFieldOverlaysToStart() {
    std::memset(FieldOverlayVertices, 0, sizeof(FieldOverlayVertices));
    OverlayVertexCount = 0;
    FieldOverlays = {};
    FieldOverlayBuffer = nullptr;
}

int32_t FieldOverlayVertexCount() {
    return OverlayVertexCount;
}

void DrawLetterInk(Device& device, bool withPiece) {
    // Untextured, the quads would cover the letters they are there to show.
    if (FieldOverlays.letterInk.count == 0 || LetterInkTexture == nullptr) return;
    if (!BindOverlays(device)) return;
    const uint32_t flags = GameState.GameFlags;
    const Piece& piece = GameState.CurrentPiece;
    device.SetTexture(LetterInkTexture);
    int32_t next = FieldOverlays.letterInk.first;
    const auto drawNext = [&](bool shown) {
        if (shown) device.DrawTriangleStrip(static_cast<uint32_t>(next), 2);
        next += VerticesPerFace;
    };
    ForEachFieldBox(
        [&](int32_t, int32_t) {
            if (!PieceTakesInk(piece)) return;
            SetFieldCamera(device);
            drawNext(withPiece);
        },
        [&](int32_t row, int32_t column) {
            if (!CellTakesInk(row, column)) return;
            SetFieldCamera(device);
            if (IsClearingCell(flags, row, column)) {
                SetClearingCellTransform(
                    device,
                    FieldFrameWidth() - ScreenLayout.CellWidth * static_cast<float>(column));
            }
            drawNext(true);
        });
}

void DrawPreviewLetterInk(Device& device, const Piece& piece, int32_t& next) {
    if (!PieceTakesInk(piece)) return;
    const int32_t quad = next;
    next += VerticesPerFace;
    if (LetterInkTexture == nullptr || !BindOverlays(device)) return;
    device.SetTexture(LetterInkTexture);
    device.DrawTriangleStrip(static_cast<uint32_t>(quad), 2);
    device.SetStreamSource(PreviewCubeBuffer, 0, CubeVertexStride);
}

void DrawPieceOverlays(Device& device) {
    if (!BindOverlays(device)) return;
    SetFieldCamera(device);
    DrawRun(device, FieldOverlays.landingShadow);
    DrawRun(device, FieldOverlays.pieceOutline);
}

void DrawClearFlash(Device& device) {
    if (FieldOverlays.clearFlash.count == 0 || !BindOverlays(device)) return;
    SetFieldCamera(device);
    // The flash turns away with its cubes; every clearing cube turns the same way.
    SetClearingCellTransform(device, FieldFrameWidth());
    DrawRun(device, FieldOverlays.clearFlash);
}

void DrawDimming(Device& device) {
    if (!BindOverlays(device)) return;
    // Its corners are already in clip space, at the near plane.
    device.SetTransform(TransformKind::World, MatrixIdentity());
    device.SetTransform(TransformKind::View, MatrixIdentity());
    device.SetTransform(TransformKind::Projection, MatrixIdentity());
    DrawRun(device, FieldOverlays.dimming);
}
