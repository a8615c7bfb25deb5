// The box and quad writers: the vertex order the drawing walks, and the field's background.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/sim/sim_platform.h"
#include "render/vertex_batches.h"
#include "view/screen_layout.h"

namespace {

// Checks the vertex writers by letting them append to the shared batch arrays and reading the
// vertices back. UseDesktop resets the simulated platform, sets a desktop size and recomputes the
// screen layout, so it has to run before a writer whose result depends on the view. The tests set
// the batch counters by hand, because the append functions write where the counter stands and move
// it on. Positions are compared exactly, corner by corner, and the menu quads are checked for two
// desktop shapes through a parameter table.
void UseDesktop(int32_t width, int32_t height) {
    sim::Reset();
    sim::SetDesktopSize(width, height);
    ComputeScreenLayout();
}

struct Corner {
    float x, y, z;
};

void ExpectCorner(const CubeVertex& vertex, const Corner& corner, int32_t index) {
    EXPECT_EQ(vertex.x, corner.x) << "vertex " << index;
    EXPECT_EQ(vertex.y, corner.y) << "vertex " << index;
    EXPECT_EQ(vertex.z, corner.z) << "vertex " << index;
}

// The four vertices of a face run in strip order, u changing fastest: (0,0), (1,0), (0,1), (1,1).
// The same order holds on all six faces, so one check serves them all.
void ExpectFaceTexturing(const CubeVertex* face, uint32_t colour) {
    const float u[4] = {0, 1, 0, 1}, v[4] = {0, 0, 1, 1};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(face[i].u, u[i]);
        EXPECT_EQ(face[i].v, v[i]);
        EXPECT_EQ(face[i].colour, colour);
    }
}

}  // namespace

TEST(CubeBuilders, BoxIsSixFacesInTheFixedOrderWithFrontFacingTheCamera) {
    UseDesktop(1024, 768);
    PreviewVertexCount = 24;  // appends where the counter stands
    AppendPreviewCube(10, 20, 30, 1, 2, 3, 0x80112233u);
    EXPECT_EQ(PreviewVertexCount, 48);

    // Box from x 9..10, y 18..20, z 30..33; each face shows its texture whole.
    struct TexturedCorner {
        Corner at;
        float u, v;
    };
    const TexturedCorner expected[24] = {
        {{10, 20, 33}, 0, 0}, {{9, 20, 33}, 1, 0},  {{10, 18, 33}, 0, 1}, {{9, 18, 33}, 1, 1},
        {{10, 20, 30}, 0, 0}, {{10, 18, 30}, 0, 1}, {{9, 20, 30}, 1, 0},  {{9, 18, 30}, 1, 1},
        {{10, 20, 33}, 0, 0}, {{10, 18, 33}, 0, 1}, {{10, 20, 30}, 1, 0}, {{10, 18, 30}, 1, 1},
        {{9, 20, 33}, 0, 0},  {{9, 20, 30}, 1, 0},  {{9, 18, 33}, 0, 1},  {{9, 18, 30}, 1, 1},
        {{10, 18, 30}, 0, 0}, {{10, 18, 33}, 0, 1}, {{9, 18, 30}, 1, 0},  {{9, 18, 33}, 1, 1},
        {{10, 20, 30}, 0, 0}, {{9, 20, 30}, 1, 0},  {{10, 20, 33}, 0, 1}, {{9, 20, 33}, 1, 1},
    };
    for (int32_t i = 0; i < 24; ++i) {
        const CubeVertex& vertex = PreviewCubeVertices[24 + i];
        ExpectCorner(vertex, expected[i].at, i);
        EXPECT_EQ(vertex.u, expected[i].u) << "vertex " << i;
        EXPECT_EQ(vertex.v, expected[i].v) << "vertex " << i;
        EXPECT_EQ(vertex.colour, 0x80112233u) << "vertex " << i;
    }
}

// Culling keeps the faces the camera sees from outside: each face's strip must turn the same
// way seen from outside, which puts the normal of its first triangle (by the right-hand rule)
// out of the box.
TEST(CubeBuilders, EveryBoxFaceIsWoundOutward) {
    UseDesktop(1024, 768);
    FieldVertexCount = 0;
    AppendFieldBox(10, 20, 30, 1, 2, 3, 0xFF00FF00u);
    const glm::vec3 middle{9.5f, 19.0f, 31.5f};
    const auto at = [](const CubeVertex& vertex) {
        return glm::vec3{vertex.x, vertex.y, vertex.z};
    };
    for (int32_t face = 0; face < 6; ++face) {
        const CubeVertex* corners = &FieldCubeVertices[face * VerticesPerFace];
        const glm::vec3 normal =
            glm::cross(at(corners[1]) - at(corners[0]), at(corners[2]) - at(corners[0]));
        const glm::vec3 faceMiddle = (at(corners[0]) + at(corners[3])) * 0.5f;
        EXPECT_GT(glm::dot(normal, faceMiddle - middle), 0.0f) << "face " << face;
    }
}

TEST(CubeBuilders, BackgroundIsOneQuadOverTheField) {
    UseDesktop(1024, 768);
    FieldVertexCount = 0;
    AppendFieldBackground();
    ASSERT_EQ(FieldVertexCount, 4);
    const Corner quad[4] = {{1024, 768, 0}, {0, 768, 0}, {1024, 0, 0}, {0, 0, 0}};
    for (int32_t i = 0; i < 4; ++i) {
        ExpectCorner(FieldCubeVertices[i], quad[i], i);
    }
    ExpectFaceTexturing(FieldCubeVertices, 0xFFFFFFFFu);
}

// A box is whole whatever its size, the field's own included: on a view too narrow for a
// whole-pixel cell every cell is as large as the field (zero), and still a cube.
TEST(CubeBuilders, AFieldBoxIsAWholeBoxOfAnySize) {
    struct SizeCase {
        int32_t desktopWidth, desktopHeight;
        float w, h;
    };
    // The first two sizes stand just below and exactly at the field's height of 768; both must
    // give 24 vertices, not the background's four.
    for (const SizeCase& c : {SizeCase{1024, 768, 1024, 767}, SizeCase{1024, 768, 1024, 768},
                              SizeCase{1024, 768, 32, 32}, SizeCase{64, 2, 0, 0}}) {
        UseDesktop(c.desktopWidth, c.desktopHeight);
        FieldVertexCount = 0;
        AppendFieldBox(100, 100, 0, c.w, c.h, 32, 0xFF00FF00u);
        EXPECT_EQ(FieldVertexCount, 24) << c.w << " x " << c.h;
        EXPECT_EQ(FieldCubeVertices[0].x, 100.0f);  // not moved to the field's corner
        // Vertex 4 opens the second face, which keeps the z passed in, while the front lies 32
        // further on.
        EXPECT_EQ(FieldCubeVertices[4].z, 0.0f);    // the back face is there
    }
}

TEST(CubeBuilders, ScreenQuadIsAStripOfFourPixelCorners) {
    // Starting at 4 shows that the quad goes to vertices 4 to 7 and leaves the first four alone.
    QuadVertexCount = 4;
    AppendScreenQuad(359, 229, 302, 76);
    EXPECT_EQ(QuadVertexCount, 8);
    // Here the position is the top left corner and the size is added: 359 + 302 = 661 and 229 + 76
    // = 305.
    const float xs[4] = {359, 661, 359, 661}, ys[4] = {229, 229, 305, 305};
    const float u[4] = {0, 1, 0, 1}, v[4] = {0, 0, 1, 1};
    for (int32_t i = 0; i < 4; ++i) {
        const ScreenVertex& vertex = ScreenQuadVertices[4 + i];
        EXPECT_EQ(vertex.x, xs[i]);
        EXPECT_EQ(vertex.y, ys[i]);
        EXPECT_EQ(vertex.z, 0.5f);
        EXPECT_EQ(vertex.rhw, 0.5f);
        EXPECT_EQ(vertex.colour, 0xFFFFFFFFu);
        EXPECT_EQ(vertex.u, u[i]);
        EXPECT_EQ(vertex.v, v[i]);
    }
}

namespace {

struct MenuQuadCase {
    int32_t desktopWidth, desktopHeight;
    int32_t viewX, viewY, viewWidth, viewHeight;
    int32_t x, w, h;  // within the view area
    int32_t itemY[4];
    int32_t coverX, coverY, coverWidth, coverHeight;
};

class MenuQuadTable : public ::testing::TestWithParam<MenuQuadCase> {};

void ExpectQuad(const ScreenVertex* quad, int32_t left, int32_t top, int32_t right, int32_t bottom,
                const char* what) {
    EXPECT_EQ(quad[0].x, static_cast<float>(left)) << what;
    EXPECT_EQ(quad[0].y, static_cast<float>(top)) << what;
    EXPECT_EQ(quad[3].x, static_cast<float>(right)) << what;
    EXPECT_EQ(quad[3].y, static_cast<float>(bottom)) << what;
}

}  // namespace

// The view area stands centred on the screen, the items move with it, and the two cover quads
// reach past the screen's edges with the view's shape, dimmed; the sky quad shows the top of
// its picture only.
TEST_P(MenuQuadTable, ViewQuadTheFourItemBoxesAndTheCoverQuads) {
    const MenuQuadCase& c = GetParam();
    UseDesktop(c.desktopWidth, c.desktopHeight);
    QuadVertexCount = 12;
    BuildMenuQuads();
    EXPECT_EQ(QuadVertexCount, 28);
    ExpectQuad(&ScreenQuadVertices[0], c.viewX, c.viewY, c.viewX + c.viewWidth,
               c.viewY + c.viewHeight, "view quad");
    EXPECT_EQ(ScreenQuadVertices[0].colour, 0xFFFFFFFFu);
    for (int32_t item = 0; item < 4; ++item) {
        const int32_t top = c.viewY + c.itemY[item];
        ExpectQuad(&ScreenQuadVertices[4 * (item + 1)], c.viewX + c.x, top, c.viewX + c.x + c.w,
                   top + c.h, "item");
    }
    for (const int32_t first : {CoverQuadVertex, SkyQuadVertex}) {
        ExpectQuad(&ScreenQuadVertices[first], c.coverX, c.coverY, c.coverX + c.coverWidth,
                   c.coverY + c.coverHeight, "cover");
        EXPECT_EQ(ScreenQuadVertices[first].colour, BandShade);
    }
    EXPECT_EQ(ScreenQuadVertices[CoverQuadVertex + 3].v, 1.0f);
    EXPECT_EQ(ScreenQuadVertices[SkyQuadVertex + 3].v, SkyPart);
}

INSTANTIATE_TEST_SUITE_P(
    Views, MenuQuadTable,
    ::testing::Values(
        MenuQuadCase{
            1024, 768, 0, 0, 1024, 768, 359, 302, 76, {229, 305, 382, 459}, 0, 0, 1024, 768},
        MenuQuadCase{1920,
                     1080,
                     240,
                     0,
                     1440,
                     1080,
                     505,
                     424,
                     108,
                     {323, 431, 539, 647},
                     0,
                     -180,
                     1920,
                     1440},
        MenuQuadCase{
            1280, 1024, 0, 32, 1280, 960, 449, 377, 96, {287, 383, 479, 575}, -42, 0, 1365, 1024}));
