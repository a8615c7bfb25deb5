// The staging arrays, the frame's buffers, the writers of boxes and screen quads, the menu's
// quads, and the drawing's start state.
#include "render/vertex_batches.h"

#include <cstring>

#include "render/clear_points.h"
#include "render/field_frame.h"
#include "render/field_overlays.h"
#include "render/playfield_drawing.h"
#include "render/screens.h"
#include "view/screen_layout.h"
#include "view/view_placement.h"

CubeVertex FieldCubeVertices[FieldCubeCapacity];
CubeVertex PreviewCubeVertices[PreviewCubeCapacity];
ScreenVertex ScreenQuadVertices[ScreenQuadCapacity];

int32_t FieldVertexCount = 0;
int32_t PreviewVertexCount = 0;
int32_t QuadVertexCount = 0;

VertexBuffer* FieldCubeBuffer = nullptr;
VertexBuffer* PreviewCubeBuffer = nullptr;
VertexBuffer* ScreenQuadBuffer = nullptr;

namespace {

// The two edges of a box on each axis: [0] the low one, [1] the high one.
struct BoxEdges {
    float x[2], y[2], z[2];
};

// Which edge each vertex of each face takes on x, y and z, and which corner of the texture.
struct CornerPick {
    int8_t x, y, z;
    int8_t u, v;
};
// Every face runs clockwise seen from outside the box, as the camera sees the front face, so a
// face turned away from the camera can be culled; each shows its texture whole and, on face 0,
// upright.
constexpr CornerPick BoxFaceCorners[6][VerticesPerFace] = {
    {{1, 1, 1, 0, 0}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 1}, {0, 0, 1, 1, 1}},  // 0, front: z high
    {{1, 1, 0, 0, 0}, {1, 0, 0, 0, 1}, {0, 1, 0, 1, 0}, {0, 0, 0, 1, 1}},  // 1, back: z low
    {{1, 1, 1, 0, 0}, {1, 0, 1, 0, 1}, {1, 1, 0, 1, 0}, {1, 0, 0, 1, 1}},  // 2: x high
    {{0, 1, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}},  // 3: x low
    {{1, 0, 0, 0, 0}, {1, 0, 1, 0, 1}, {0, 0, 0, 1, 0}, {0, 0, 1, 1, 1}},  // 4, bottom: y low
    {{1, 1, 0, 0, 0}, {0, 1, 0, 1, 0}, {1, 1, 1, 0, 1}, {0, 1, 1, 1, 1}},  // 5, top: y high
};

// A screen quad's corners on its texture.
constexpr float FaceU[VerticesPerFace] = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr float FaceV[VerticesPerFace] = {0.0f, 0.0f, 1.0f, 1.0f};

BoxEdges EdgesOfBox(float x, float y, float z, float w, float h, float d) {
    return BoxEdges{{x - w, x}, {y - h, y}, {z, z + d}};
}

void WriteBoxFaces(CubeVertex* out, const BoxEdges& box, int32_t faceCount, uint32_t colour) {
    for (int32_t face = 0; face < faceCount; ++face) {
        for (int32_t corner = 0; corner < VerticesPerFace; ++corner) {
            const CornerPick& pick = BoxFaceCorners[face][corner];
            *out++ = CubeVertex{box.x[pick.x],
                                box.y[pick.y],
                                box.z[pick.z],
                                colour,
                                static_cast<float>(pick.u),
                                static_cast<float>(pick.v)};
        }
    }
}

}  // namespace

void AppendPreviewCube(float x, float y, float z, float w, float h, float d, uint32_t colour) {
    WriteBoxFaces(&PreviewCubeVertices[PreviewVertexCount], EdgesOfBox(x, y, z, w, h, d), 6,
                  colour);
    PreviewVertexCount += VerticesPerBox;
}

void AppendFieldBox(float x, float y, float z, float w, float h, float d, uint32_t colour) {
    WriteBoxFaces(&FieldCubeVertices[FieldVertexCount], EdgesOfBox(x, y, z, w, h, d), 6, colour);
    FieldVertexCount += VerticesPerBox;
}

void AppendFieldBackground() {
    const float width = FieldFrameWidth();
    const float height = FieldFrameHeight();
    WriteBoxFaces(&FieldCubeVertices[FieldVertexCount],
                  EdgesOfBox(width, height, 0.0f, width, height, 0.0f), 1, 0xFFFFFFFFu);
    FieldVertexCount += VerticesPerFace;
}

void AppendScreenQuad(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour,
                      float textureBottom) {
    const float left = static_cast<float>(x), top = static_cast<float>(y);
    const float right = left + static_cast<float>(w), bottom = top + static_cast<float>(h);
    const float xs[VerticesPerFace] = {left, right, left, right};
    const float ys[VerticesPerFace] = {top, top, bottom, bottom};
    for (int32_t corner = 0; corner < VerticesPerFace; ++corner) {
        ScreenQuadVertices[QuadVertexCount + corner] = ScreenVertex{xs[corner],
                                                                    ys[corner],
                                                                    0.5f,
                                                                    0.5f,
                                                                    colour,
                                                                    FaceU[corner],
                                                                    FaceV[corner] * textureBottom};
    }
    QuadVertexCount += VerticesPerFace;
}

void BuildMenuQuads() {
    const int32_t viewWidth = ScreenLayout.ViewWidth, viewHeight = ScreenLayout.ViewHeight;
    const ScreenPoint origin = ViewOrigin();
    QuadVertexCount = 0;
    AppendScreenQuad(origin.x, origin.y, viewWidth, viewHeight);
    const int32_t x = viewWidth * 702 / 2000;
    const int32_t w = viewWidth * 590 / 2000;
    const int32_t h = viewHeight / 10;
    for (int32_t item = 0; item < 4; ++item) {
        const int32_t rowTop = viewHeight / 3 + item * viewHeight / 10;
        // 35/1024 of the view height: the items sit a little above their even spacing.
        const int32_t y = static_cast<int32_t>(rowTop - viewHeight * 0.0341796875);
        AppendScreenQuad(origin.x + x, origin.y + y, w, h);
    }
    const ScreenArea cover = ViewCoverArea();
    AppendScreenQuad(cover.x, cover.y, cover.width, cover.height, BandShade);
    AppendScreenQuad(cover.x, cover.y, cover.width, cover.height, BandShade, SkyPart);
}

void ResetRenderToStart() {
    std::memset(FieldCubeVertices, 0, sizeof(FieldCubeVertices));
    std::memset(PreviewCubeVertices, 0, sizeof(PreviewCubeVertices));
    std::memset(ScreenQuadVertices, 0, sizeof(ScreenQuadVertices));
    FieldVertexCount = 0;
    PreviewVertexCount = 0;
    QuadVertexCount = 0;
    FieldCubeBuffer = nullptr;
    PreviewCubeBuffer = nullptr;
    ScreenQuadBuffer = nullptr;
    ResetFieldOverlaysToStart();
    ResetClearPointsToStart();
    RecordWhenGameEnded.reset();
    RecordDateHook = nullptr;
}
