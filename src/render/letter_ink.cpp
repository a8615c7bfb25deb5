// The white letters over the red and blue cubes, in the field and in the preview strip.
#include "render/letter_ink.h"

#include <cmath>

#include "platform/device.h"
#include "render/batch_order.h"
#include "render/field_frame.h"
#include "render/playfield_drawing.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

namespace {

// The linear light of one sRGB channel.
float LinearLight(uint32_t channel) {
    // The mask keeps the lowest byte, so a caller only shifts its channel down and need not strip
    // the ones above it.
    const float c = static_cast<float>(channel & 0xFFu) / 255.0f;
    // The sRGB curve is a straight line near black and a power above it; 0 gives 0 and 255 gives
    // 1.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

TexturePart InkOfLetter(int32_t letter) {
    const float width = 1.0f / LetterInkColumns, height = 1.0f / LetterInkRows;
    // Letters count from 0 along each row of the texture: the remainder picks the column and the
    // quotient the row, so letter LetterInkColumns opens the second row.
    const float u0 = width * static_cast<float>(letter % LetterInkColumns);
    const float v0 = height * static_cast<float>(letter / LetterInkColumns);
    return {u0, v0, u0 + width, v0 + height};
}

void AppendCellInk(int32_t row, int32_t column, int32_t letter) {
    const CellFace face = FaceOfCell(row, column);
    AppendOverlayQuad(face.x0, face.y0, face.x1, face.y1, LetterInkPlane(), 0xFFFFFFFFu,
                      InkOfLetter(letter));
}

// Building and drawing both ask this, so that they agree on which cells own a quad.
bool CellTakesInk(int32_t row, int32_t column) {
    return TakesLightLetters(GameState.Playfield.CellColour[row][column]);
}

}  // namespace

bool TakesLightLetters(uint32_t argb) {
    // Relative luminance: below this a letter at the face's darkest stands out less than 4.5:1,
    // while white stays above it.
    constexpr float DarkestForDarkLetters = 0.25f;
    // Alpha plays no part. Full red gives 0.2126 and full blue 0.0722, both under the limit; full
    // green gives 0.7152 and keeps dark letters.
    const float luminance = 0.2126f * LinearLight(argb >> 16) + 0.7152f * LinearLight(argb >> 8) +
                            0.0722f * LinearLight(argb);
    return luminance < DarkestForDarkLetters;
}

bool PieceTakesInk(const Piece& piece) {
    return piece.PieceKind == Ordinary && TakesLightLetters(piece.Colour);
}

OverlayRun AppendFieldLetterInk() {
    return AppendOverlayRun([] {
        const Piece& piece = GameState.CurrentPiece;
        // A box without ink leaves no gap in the run, so a quad's place does not tell its box.
        // DrawFieldLetterInk finds each quad by repeating this walk with the same tests.
        ForEachFieldBox(
            [&](int32_t r, int32_t c) {
                if (PieceTakesInk(piece)) {
                    AppendCellInk(piece.Row + r, piece.Column + c, piece.Letters[r][c]);
                }
            },
            [](int32_t row, int32_t column) {
                if (CellTakesInk(row, column)) {
                    AppendCellInk(row, column, GameState.Playfield.CellLetter[row][column]);
                }
            });
    });
}

OverlayRun AppendPreviewLetterInk() {
    return AppendOverlayRun([] {
        // A little nearer the camera than the box's face 0.
        const float nearer = ScreenLayout.CellWidth * 0.02f;
        int32_t box = 0;
        for (const Piece& piece : GameState.PreviewQueue.Slots) {
            ForEachCubeOf(piece, [&](int32_t r, int32_t c) {
                const CubeVertex* face = &PreviewCubeVertices[box * VerticesPerBox];
                // Counted before the ink test, since every cube has a box in the preview batch:
                // after four cubes without ink, the next face still starts at 4 * VerticesPerBox.
                ++box;
                if (!PieceTakesInk(piece)) {
                    return;
                }
                // Corner 0 is the top one at the larger x, corner 1 the top one at the smaller x
                // and corner 2 lies below corner 0, so these three give the whole rectangle.
                AppendOverlayQuad(face[1].x, face[2].y, face[0].x, face[0].y, face[0].z + nearer,
                                  0xFFFFFFFFu, InkOfLetter(piece.Letters[r][c]));
            });
        }
    });
}

void DrawFieldLetterInk(Device& device, const OverlayRun& run, bool withPiece) {
    // Untextured, the quads would cover the letters they are there to show.
    if (run.count == 0 || LetterInkTexture == nullptr || !BindOverlayBatch(device)) {
        return;
    }
    const uint32_t flags = GameState.GameFlags;
    const Piece& piece = GameState.CurrentPiece;
    device.SetTexture(LetterInkTexture);
    int32_t next = run.first;
    const auto drawNext = [&](bool shown) {
        if (shown) {
            device.DrawTriangleStrip(static_cast<uint32_t>(next), 2);
        }
        // Moves on even when the quad is hidden; otherwise the cubes after a hidden piece would
        // show its letters.
        next += VerticesPerFace;
    };
    ForEachFieldBox(
        [&](int32_t, int32_t) {
            if (!PieceTakesInk(piece)) {
                return;
            }
            SetFieldCamera(device);
            drawNext(withPiece);
        },
        [&](int32_t row, int32_t column) {
            if (!CellTakesInk(row, column)) {
                return;
            }
            // Set afresh for each quad, because a clearing cube before it may have left its own
            // transform.
            SetFieldCamera(device);
            if (CellIsClearing(flags, row, column)) {
                // The x passed is the cell's edge at the larger x, the same as x1 in FaceOfCell.
                SetClearingCellTransform(
                    device,
                    FieldFrameWidth() - ScreenLayout.CellWidth * static_cast<float>(column));
            }
            drawNext(true);
        });
}

void DrawPreviewLetterInk(Device& device, const Piece& piece, int32_t& next) {
    if (!PieceTakesInk(piece)) {
        return;
    }
    const int32_t quad = next;
    // Moves on before the texture and buffer are checked: the quad was appended without regard to
    // either, and later cubes must still find theirs.
    next += VerticesPerFace;
    if (LetterInkTexture == nullptr || !BindOverlayBatch(device)) {
        return;
    }
    device.SetTexture(LetterInkTexture);
    device.DrawTriangleStrip(static_cast<uint32_t>(quad), 2);
    // The caller is still drawing cubes from this buffer, and the next one would otherwise read
    // overlay vertices. The vertex format is the same for both, but the ink texture stays set.
    device.SetStreamSource(PreviewCubeBuffer, 0, CubeVertexStride);
}
