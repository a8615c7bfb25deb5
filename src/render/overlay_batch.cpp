// The overlay batch's vertices, its quads and the faces of the field cells they lie on.
#include "render/overlay_batch.h"

#include <cassert>
#include <cstring>

#include "platform/device.h"
#include "render/field_frame.h"
#include "view/screen_layout.h"

CubeVertex FieldOverlayVertices[FieldOverlayCapacity];
VertexBuffer* FieldOverlayBuffer = nullptr;

namespace {

// Counts vertices, not quads: it is both the place of the next append and the measure of how much
// is copied into the frame's buffer.
int32_t OverlayVertexCount = 0;

}  // namespace

void AppendOverlayQuad(float x0, float y0, float x1, float y1, float z, uint32_t colour,
                       const TexturePart& part) {
    assert(OverlayVertexCount + VerticesPerFace <= FieldOverlayCapacity &&
           "more overlays than a frame can lay");
    CubeVertex* out = &FieldOverlayVertices[OverlayVertexCount];
    // Two triangles as one strip, top edge first. The larger x takes u0 because the camera shows
    // it at the left; the other way round, letters would be mirrored.
    out[0] = {x1, y1, z, colour, part.u0, part.v0};
    out[1] = {x0, y1, z, colour, part.u1, part.v0};
    out[2] = {x1, y0, z, colour, part.u0, part.v1};
    out[3] = {x0, y0, z, colour, part.u1, part.v1};
    OverlayVertexCount += VerticesPerFace;
}

CellFace FaceOfCell(int32_t row, int32_t column) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    // Column 2 has its larger edge two cell widths below the field's, which is also the smaller
    // edge of column 1.
    const float x1 = FieldFrameWidth() - l.CellWidth * static_cast<float>(column);
    const float y1 = FieldFrameHeight() - l.CellHeight * static_cast<float>(row);
    return {x1 - l.CellWidth, y1 - l.CellHeight, x1, y1};
}

float LetterInkPlane() {
    return ScreenLayout.CellWidth * 1.01f;
}

float OverlayPlane() {
    // Both planes scale with the cell, so the gap between them does too: a cell 2 wide puts
    // letters at 2.02 and rims at 2.06.
    return ScreenLayout.CellWidth * 1.03f;
}

void ClearOverlayBatch() {
    // Old vertices stay in the array, but the copy stops at the count.
    OverlayVertexCount = 0;
}

int32_t FieldOverlayVertexCount() {
    return OverlayVertexCount;
}

bool BindOverlayBatch(Device& device) {
    if (FieldOverlayBuffer == nullptr) {
        return false;
    }
    device.SetStreamSource(FieldOverlayBuffer, 0, CubeVertexStride);
    device.SetVertexFormat(VertexFormat::Cube);
    return true;
}

void DrawOverlayRun(Device& device, const OverlayRun& run) {
    for (int32_t quad = 0; quad < run.count; ++quad) {
        // One strip for each quad, as a single long strip would join neighbours with stray
        // triangles. A run of 2 from vertex 12 draws at 12 and 16.
        device.DrawTriangleStrip(static_cast<uint32_t>(run.first + quad * VerticesPerFace), 2);
    }
}

void ResetOverlayBatchToStart() {
    std::memset(FieldOverlayVertices, 0, sizeof(FieldOverlayVertices));
    OverlayVertexCount = 0;
    // Forgets the buffer without releasing it, so ReleaseFrameBuffers has to come first if one is
    // held.
    FieldOverlayBuffer = nullptr;
}
