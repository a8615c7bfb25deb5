// Each frame's geometry, built from the game state, and the buffers it is copied into.
#include <cstring>

#include "render/batch_order.h"
#include "render/field_frame.h"
#include "render/field_overlays.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "view/screen_layout.h"

namespace {

// The box of playfield cell (row, column): row 0 at the top (largest y), column 0 at the
// largest x, which the camera shows at the left.
void AppendFieldCell(int32_t row, int32_t column, uint32_t colour) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    AppendFieldBox(FieldFrameWidth() - l.CellWidth * static_cast<float>(column),
                   FieldFrameHeight() - l.CellHeight * static_cast<float>(row), 0.0f, l.CellWidth,
                   l.CellHeight, l.CellWidth, colour);
}

void BuildFieldBatch() {
    FieldVertexCount = 0;
    AppendFieldBackground();
    // Built whatever the game state: only the drawing decides whether the piece shows.
    const Piece& piece = GameState.CurrentPiece;
    ForEachFieldBox(
        [&](int32_t r, int32_t c) {
            AppendFieldCell(piece.Row + r, piece.Column + c, piece.Colour);
        },
        [](int32_t row, int32_t column) {
            AppendFieldCell(row, column, GameState.Playfield.CellColour[row][column]);
        });
}

int32_t CubesInColumn(const Piece& piece, int32_t column) {
    int32_t count = 0;
    for (int32_t row = 0; row < 3; ++row) count += piece.Shape[row][column] == 1 ? 1 : 0;
    return count;
}

bool RowHasCubeInColumnZeroOrOne(const Piece& piece, int32_t row) {
    return piece.Shape[row][0] == 1 || piece.Shape[row][1] == 1;
}

// Half a cell toward +x when the frame's column 0 is empty, so the piece sits nearer the axis it
// turns about.
float PreviewXOffset(const Piece& piece) {
    return CubesInColumn(piece, 0) == 0 ? static_cast<float>(ScreenLayout.CellWidth * 0.5) : 0.0f;
}

// A cell toward -y for each empty bottom row of columns 0 and 1, when they hold two cubes or
// more; a lone cube there is left where it is.
float PreviewYOffset(const Piece& piece) {
    float offset = 0.0f;
    if (CubesInColumn(piece, 0) + CubesInColumn(piece, 1) <= 1) return offset;
    for (int32_t row = 2; row >= 0 && !RowHasCubeInColumnZeroOrOne(piece, row); --row) {
        offset -= ScreenLayout.CellHeight;
    }
    return offset;
}

void BuildPreviewBatch() {
    const ScreenLayoutMetrics& l = ScreenLayout;
    PreviewVertexCount = 0;
    const float z = static_cast<float>(-l.CellWidth * 0.5);
    for (const Piece& piece : GameState.PreviewQueue.Slots) {
        const float xOffset = PreviewXOffset(piece);
        const float yOffset = PreviewYOffset(piece);
        ForEachCubeOf(piece, [&](int32_t row, int32_t column) {
            AppendPreviewCube(l.CellWidth - l.CellWidth * static_cast<float>(column) + xOffset,
                              l.CellHeight - l.CellHeight * static_cast<float>(row) + yOffset, z,
                              l.CellWidth, l.CellHeight, l.CellWidth, piece.Colour);
        });
    }
}

// The whole staging array is copied, whatever this frame wrote of it.
bool CopyIntoNewBuffer(Device& device, const void* source, uint32_t bytes, VertexBuffer*& buffer) {
    buffer = device.CreateVertexBuffer(bytes);
    if (buffer == nullptr) return false;
    void* target = buffer->Lock();
    if (target == nullptr) return false;
    std::memcpy(target, source, bytes);
    buffer->Unlock();
    return true;
}

}  // namespace

bool BuildFrameGeometry(Device& device) {
    const bool menuFrame = (GameState.GameFlags & MenuShown) != 0;
    if (menuFrame) {
        BuildMenuQuads();
    } else {
        BuildFieldBatch();
        BuildPreviewBatch();
        BuildFieldOverlays();
        // The overlays are few and change every frame: only what was built is copied.
        const uint32_t overlayBytes =
            static_cast<uint32_t>(FieldOverlayVertexCount()) * CubeVertexStride;
        if (!CopyIntoNewBuffer(device, FieldCubeVertices, sizeof(FieldCubeVertices),
                               FieldCubeBuffer) ||
            !CopyIntoNewBuffer(device, PreviewCubeVertices, sizeof(PreviewCubeVertices),
                               PreviewCubeBuffer) ||
            !CopyIntoNewBuffer(device, FieldOverlayVertices, overlayBytes, FieldOverlayBuffer)) {
            return false;
        }
    }
    // Outside the menu this holds the quads of the last menu frame: the view quad is the game
    // view's backdrop.
    return CopyIntoNewBuffer(device, ScreenQuadVertices, sizeof(ScreenQuadVertices),
                             ScreenQuadBuffer);
}

void ReleaseFrameBuffers() {
    ReleaseObject(ScreenQuadBuffer);
    ReleaseObject(FieldOverlayBuffer);
    ReleaseObject(PreviewCubeBuffer);
    ReleaseObject(FieldCubeBuffer);
}
