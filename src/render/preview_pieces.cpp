// The preview pieces, each seen from the front, a little from the right and from below.
#include "render/preview_pieces.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/matrix.h"
#include "render/batch_order.h"
#include "render/batch_walk.h"
#include "render/cube_drawing.h"
#include "render/field_overlays.h"
#include "render/frame_viewports.h"
#include "render/letter_ink.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "view/screen_layout.h"

namespace {

// The preview viewports are square.
constexpr float PreviewAspect = 1.0f;
constexpr float PreviewEyeDistance = 1.25f;
// The angle the waiting pieces stand at: about 23 degrees after the whole turns.
constexpr float WaitingPieceAngle = 170.05f;

// One turn of the next piece takes 2 pi x 460 ms, about 2.9 s.
float PreviewAngle(int32_t slot) {
    if (slot != 0) {
        return WaitingPieceAngle;
    }
    return static_cast<float>(Milliseconds() / 460.0);
}

void SetPreviewCamera(Device& device, float angle) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    device.SetTransform(TransformKind::World, MatrixRotationY(angle));
    // The eye's distance grows with the whole cell size, so every view frames the piece alike;
    // drawn back a quarter, a piece three cubes tall (turning, or standing at its angle) keeps
    // clear of its cell's edges and of the next piece's label.
    const float wholeCell = static_cast<float>(l.FieldWidth / 32);
    const glm::vec3 eye =
        PreviewEyeDistance * glm::vec3{-l.CellWidth, l.CellHeight * -2.5f, wholeCell * 5.3125f};
    device.SetTransform(TransformKind::View,
                        MatrixLookAtLH(eye, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
    device.SetTransform(TransformKind::Projection,
                        MatrixPerspectiveFovLH(CameraFieldOfView, PreviewAspect, CameraNearPlane,
                                               2.0f * l.CameraZ));
}

void DrawPreviewSlot(Device& device, BatchWalk& walk, int32_t& nextInk, int32_t slot) {
    device.SetStreamSource(PreviewCubeBuffer, 0, CubeVertexStride);
    device.SetVertexFormat(VertexFormat::Cube);
    const Piece& piece = GameState.PreviewQueue.Slots[slot];
    ForEachCubeOf(piece, [&](int32_t row, int32_t column) {
        // The clock is read again for each cube.
        SetPreviewCamera(device, PreviewAngle(slot));
        device.SetVertexFormat(VertexFormat::Cube);
        DrawBoxFaces(device, walk, PieceFrontTexture(piece, row, column), PieceSideTexture(piece));
        DrawPreviewLetterInk(device, piece, nextInk);
    });
}

}  // namespace

void DrawPreviewStrip(Device& device) {
    // Nothing while the game is paused, nor without this frame's batch (its buffer could not be
    // made); the viewports are set all the same.
    const bool shown = IsPaused() == 0 && PreviewCubeBuffer != nullptr;
    BatchWalk walk{0, PreviewVertexCount};
    int32_t nextInk = FieldOverlays.previewInk.first;
    // Each piece is seen from outside its boxes, and its ink lies on their front faces: the
    // faces turned away are left out.
    device.SetRenderState(RenderState::CullBackFaces, 1);
    for (int32_t cell = 1; cell <= PreviewSlotCount; ++cell) {
        device.SetViewport(PreviewViewport(cell));
        if (shown) {
            DrawPreviewSlot(device, walk, nextInk, cell - 1);
        }
    }
    device.SetRenderState(RenderState::CullBackFaces, 0);
    if (shown) {
        FinishWalk(walk);
    }
}
