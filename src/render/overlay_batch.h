// The overlay batch: flat quads the field and preview passes lay over their cubes, rebuilt every
// game-view frame after the cube batches, in runs the passes draw from.
#pragma once

#include <cstdint>

#include "render/vertex_batches.h"
#include "rules/game_state.h"

// A run of quads in the overlay batch: `count` quads from vertex `first`.
struct OverlayRun {
    int32_t first = 0;
    int32_t count = 0;
};

// The most a frame can lay: the letter ink of a nine-cube piece, a full field and ten full
// preview slots; a flash on every cell; the piece's outline (up to four rims a cube) and its
// landing shadow (a fill and four rims a cube); the dimming.
inline constexpr int32_t FieldOverlayCapacity =
    VerticesPerFace *
    ((9 + FieldRows * FieldColumns) + 90 + FieldRows * FieldColumns + 9 * 4 + 9 * 5 + 1);
extern CubeVertex FieldOverlayVertices[FieldOverlayCapacity];
// Made, filled, drawn and released within one game-view frame; null outside it.
extern VertexBuffer* FieldOverlayBuffer;

// The part of a texture a quad shows: u0 at its larger x edge, which the camera shows at the
// left, v0 at its top.
struct TexturePart {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// Appends one face-on quad from x0..x1, y0..y1 at depth z, in the vertex order of a box's face 0.
void AppendOverlayQuad(float x0, float y0, float x1, float y1, float z, uint32_t colour,
                       const TexturePart& part = {});
// Runs `append` and returns the run of quads it appended.
template <typename Append>
OverlayRun AppendOverlayRun(Append append);

// The front face of playfield cell (row, column), as the field batch builds it: column 0 at the
// largest x, row 0 at the largest y.
struct CellFace {
    float x0, y0, x1, y1;
};
CellFace FaceOfCell(int32_t row, int32_t column);
// Just in front of the field cubes' faces toward the camera, so the quads cover them: the
// letters first, the rims and flashes a little nearer still, so that no two quads share a depth
// and fight over their pixels.
float LetterInkPlane();
float OverlayPlane();

// The batch starts empty on each build.
void ClearOverlayBatch();
// The vertices the build wrote: what the frame's buffer holds.
int32_t FieldOverlayVertexCount();
// Binds the overlay batch as the stream; false without this frame's buffer.
bool BindOverlayBatch(Device& device);
// Draws the run's quads with the texture and transforms that are set.
void DrawOverlayRun(Device& device, const OverlayRun& run);

// Nothing built, no buffer held.
void ResetOverlayBatchToStart();

template <typename Append>
OverlayRun AppendOverlayRun(Append append) {
    const int32_t first = FieldOverlayVertexCount();
    append();
    return {first, (FieldOverlayVertexCount() - first) / VerticesPerFace};
}
