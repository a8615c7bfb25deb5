// The preview strip: the order its cubes are walked in, their textures, the turning next piece,
// the still ones behind it and the camera that sees them.
#include "render/preview_pieces.h"

#include "render/cube_draws.h"
#include "render/field_overlays.h"
#include "render/frame_composition.h"
#include "render/render_fixture.h"

namespace {

class PreviewStrip : public RenderTest {
  protected:
    // Builds the frame's batches and records the ten preview passes alone.
    void DrawStrip() {
        BuildFrameGeometry(Recorder());
        previewBatchId_ = RecordingDevice::IdOf(PreviewCubeBuffer);
        overlayBatchId_ = RecordingDevice::IdOf(FieldOverlayBuffer);
        Recorder().ClearLog();
        DrawPreviewStrip(Recorder());
        ReleaseFrameBuffers();
    }

    // The boxes drawn from the preview batch; the letter ink over them comes from the overlays.
    std::vector<CubeDraw> Boxes() const { return CubeDrawsOf(DrawsFrom(previewBatchId_), 0); }

    ObjectName previewBatchId_ = 0, overlayBatchId_ = 0;
};

}  // namespace

TEST_F(PreviewStrip, SlotsConsumeTheirBoxesInOrderWithTheirOwnTextures) {
    Piece three = PieceOf({{0, 0}, {1, 0}, {1, 1}});
    three.Letters[0][0] = 1;
    three.Letters[1][0] = 4;
    three.Letters[1][1] = 7;
    GameState.PreviewQueue.Slots[0] = three;
    GameState.PreviewQueue.Slots[1] = PieceOf({{0, 1}, {1, 1}, {2, 1}, {2, 2}}, ColourBomb);
    GameState.PreviewQueue.Slots[9] = PieceOf({{1, 1}}, Drill);
    DrawStrip();
    const auto cubes = Boxes();
    const ObjectName overlay = Id(OverlayTexture), bomb = Id(BonusTextures[2]);
    ExpectCubes(cubes, {{0, Id(LetterTextures[1]), overlay},
                        {24, Id(LetterTextures[4]), overlay},
                        {48, Id(LetterTextures[7]), overlay},
                        {72, bomb, bomb},
                        {96, bomb, bomb},
                        {120, bomb, bomb},
                        {144, bomb, bomb},
                        {168, Id(BonusTextures[0]), Id(BonusTextures[0])}});
    // Bonus pieces in the queue neither spin nor pulse: slots 1 and 9 stand at the fixed angle.
    for (size_t i = 3; i < 8; ++i) {
        EXPECT_EQ(cubes[i].world, MatrixRotationY(170.05f)) << i;
    }
}

TEST_F(PreviewStrip, NextPieceTurnsWithTheClockTheOthersStandStill) {
    GameState.PreviewQueue.Slots[0] = PieceOf({{0, 0}});
    GameState.PreviewQueue.Slots[4] = PieceOf({{0, 0}});
    sim::SetClock(10000);
    DrawStrip();
    const auto before = Boxes();
    sim::SetClock(10000 + 1445);
    DrawStrip();
    const auto after = Boxes();
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 2u);
    ExpectMatrixNear(before[0].world, MatrixRotationY(10000 / 460.0f), 1e-5f);
    // 1445 ms is about half a turn: a point on the x axis comes round to the other side.
    const glm::vec4 a = TransformPoint({32, 0, 0}, before[0].world);
    const glm::vec4 b = TransformPoint({32, 0, 0}, after[0].world);
    EXPECT_NEAR(a.x, -b.x, 0.1f);
    EXPECT_NEAR(a.z, -b.z, 0.1f);
    EXPECT_EQ(before[1].world, MatrixRotationY(170.05f));
    EXPECT_EQ(after[1].world, before[1].world);
}

TEST_F(PreviewStrip, CameraLooksAtTheFrameFromFrontRightAndBelow) {
    struct CameraCase {
        int32_t desktopWidth, desktopHeight;
        glm::vec3 eye;
        float farPlane;
    };
    // Drawn back by a quarter from (-32, -80, 170) and (-33.25, -83.125, 175.3125).
    const CameraCase cases[] = {{1024, 768, {-40.0f, -100.0f, 212.5f}, 2300.0f},
                                {1280, 800, {-41.5625f, -103.90625f, 219.140625f}, 2389.84375f}};
    for (const CameraCase& c : cases) {
        UseDesktop(c.desktopWidth, c.desktopHeight);
        GameState.PreviewQueue.Slots[3] = PieceOf({{0, 0}});
        DrawStrip();
        const auto cubes = Boxes();
        ASSERT_EQ(cubes.size(), 1u);
        SCOPED_TRACE(c.desktopWidth);
        ExpectNear(TransformPoint(c.eye, cubes[0].view), {0, 0, 0, 1}, 1e-3f);
        const glm::vec4 origin = TransformPoint({0, 0, 0}, cubes[0].view);
        EXPECT_NEAR(origin.x, 0.0f, 1e-3f);
        EXPECT_NEAR(origin.y, 0.0f, 1e-3f);
        const glm::vec3 ahead = glm::normalize(-c.eye);
        EXPECT_NEAR(Projected(c.eye + ahead * c.farPlane, cubes[0].view, cubes[0].projection).z,
                    1.0f, 1e-4f);
        // Square viewports: the same scale across as up.
        EXPECT_FLOAT_EQ(cubes[0].projection[0][0], cubes[0].projection[1][1]);
    }
}

TEST_F(PreviewStrip, PausedGameShowsNoPreviewButGameOverAndTheStartPromptDo) {
    GameState.PreviewQueue.Slots[0] = PieceOf({{0, 0}, {0, 1}});
    for (const auto& [flags, shown] :
         {std::pair{Started | Paused, false}, std::pair{Started | Paused | EscPrompt, false},
          std::pair{Started | GameOver, true}, std::pair{0u, true}}) {
        GameState.GameFlags = flags;
        Recorder().ClearLog();
        OnFrameDraw(Recorder(), 0.0, 0.0f);
        // Only the playfield pass draws cubes in the field viewport; the rest are previews.
        size_t previewDraws = 0;
        for (const DrawSnapshot& draw : Recorder().Draws()) {
            previewDraws += draw.format == VertexFormat::Cube && draw.viewport.width == 102 &&
                            draw.viewport.height == 102;
        }
        // Two boxes of six faces, and over each the white letter a blue cube takes.
        EXPECT_EQ(previewDraws, shown ? 12u + 2u : 0u) << "flags 0x" << std::hex << flags;
    }
}

TEST_F(PreviewStrip, DarkCubesTakeTheirLettersInWhiteOverTheirFrontFace) {
    Piece blue = PieceOf({{0, 0}, {1, 0}});  // blue
    blue.Letters[0][0] = 2;
    blue.Letters[1][0] = 5;
    Piece yellow = PieceOf({{0, 0}});
    yellow.Colour = 0xFFF3F571u;
    GameState.PreviewQueue.Slots[0] = yellow;
    GameState.PreviewQueue.Slots[1] = blue;
    DrawStrip();
    const std::vector<DrawSnapshot> ink = DrawsFrom(overlayBatchId_);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_EQ(ink.size(), 2u) << "the yellow cube keeps its dark letter alone";
    for (size_t i = 0; i < ink.size(); ++i) {
        const CubeDraw& box = boxes[1 + i];
        EXPECT_EQ(ink[i].textureId, Id(LetterInkTexture));
        EXPECT_EQ(ink[i].world, box.world);
        const auto quad = VerticesOf<CubeVertex>(ink[i]);
        const CubeVertex* front = &PreviewCubeVertices[box.firstVertex];
        ASSERT_EQ(quad.size(), 4u);
        for (size_t corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(quad[corner].x, front[corner].x);
            EXPECT_EQ(quad[corner].y, front[corner].y);
            EXPECT_GT(quad[corner].z, front[corner].z) << "just nearer the camera";
            EXPECT_EQ(quad[corner].colour, 0xFFFFFFFFu);
        }
    }
    // Letters 2 and 5 of the ink's 4 x 2 grid: cells (2, 0) and (1, 1).
    EXPECT_EQ(VerticesOf<CubeVertex>(ink[0])[0].u, 0.5f);
    EXPECT_EQ(VerticesOf<CubeVertex>(ink[0])[0].v, 0.0f);
    EXPECT_EQ(VerticesOf<CubeVertex>(ink[1])[0].u, 0.25f);
    EXPECT_EQ(VerticesOf<CubeVertex>(ink[1])[0].v, 0.5f);
}

// Seen from outside their boxes, the pieces lose only the faces turned away; their ink lies on
// the front faces and is culled with them. Nothing drawn after the strip is culled.
TEST_F(PreviewStrip, BoxesAndTheirInkAreDrawnWithBackFacesCulled) {
    Piece blue = PieceOf({{0, 0}, {1, 0}});
    blue.Letters[0][0] = 2;
    GameState.PreviewQueue.Slots[0] = blue;
    GameState.PreviewQueue.Slots[4] = PieceOf({{0, 0}, {0, 1}, {1, 1}});
    DrawStrip();
    ASSERT_FALSE(DrawsFrom(overlayBatchId_).empty());
    const std::vector<bool> culling = CullingAtEachDraw();
    ASSERT_EQ(culling.size(), Recorder().Draws().size() + 1);
    for (size_t i = 0; i + 1 < culling.size(); ++i) {
        EXPECT_TRUE(culling[i]) << "draw " << i;
    }
    EXPECT_FALSE(culling.back());
}
