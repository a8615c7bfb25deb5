// Each frame's geometry, built from the game state, and the buffers it is copied into.
#include <algorithm>
#include <cstring>
#include <glm/vec2.hpp>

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

// The first and last frame rows and columns that hold a cube of the piece.
struct FrameBounds {
    int32_t firstRow = 2, lastRow = 0, firstColumn = 2, lastColumn = 0;
};

FrameBounds BoundsOf(const Piece& piece) {
    FrameBounds bounds;
    ForEachCubeOf(piece, [&](int32_t row, int32_t column) {
        bounds.firstRow = std::min(bounds.firstRow, row);
        bounds.lastRow = std::max(bounds.lastRow, row);
        bounds.firstColumn = std::min(bounds.firstColumn, column);
        bounds.lastColumn = std::max(bounds.lastColumn, column);
    });
    return bounds;
}

// Frame cell (row, column) spans x from -column to 1 - column cells and y from -row to 1 - row:
// the shift that puts the middle of the piece's cubes on the axis the preview turns it about
// and looks at, so that every shape stands whole in the middle of its cell.
glm::vec2 PreviewCentring(const Piece& piece) {
    const FrameBounds b = BoundsOf(piece);
    const float columns = static_cast<float>(b.firstColumn + b.lastColumn - 1);
    const float rows = static_cast<float>(b.firstRow + b.lastRow - 1);
    return {ScreenLayout.CellWidth * columns * 0.5f, ScreenLayout.CellHeight * rows * 0.5f};
}

void BuildPreviewBatch() {
    const ScreenLayoutMetrics& l = ScreenLayout;
    PreviewVertexCount = 0;
    const float z = static_cast<float>(-l.CellWidth * 0.5);
    for (const Piece& piece : GameState.PreviewQueue.Slots) {
        const glm::vec2 offset = PreviewCentring(piece);
        ForEachCubeOf(piece, [&](int32_t row, int32_t column) {
            AppendPreviewCube(l.CellWidth - l.CellWidth * static_cast<float>(column) + offset.x,
                              l.CellHeight - l.CellHeight * static_cast<float>(row) + offset.y, z,
                              l.CellWidth, l.CellHeight, l.CellWidth, piece.Colour);
        });
    }
}

// The whole staging array is copied, whatever this frame wrote of it.
bool CopyIntoNewBuffer(Device& device, const void* source, uint32_t bytes, VertexBuffer*& buffer) {
    buffer = device.CreateVertexBuffer(bytes);
    if (buffer == nullptr) {
        return false;
    }
    void* target = buffer->Lock();
    if (target == nullptr) {
        return false;
    }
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
