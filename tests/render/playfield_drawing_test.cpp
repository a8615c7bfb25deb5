// The playfield pass: the messages that hide the field, the textures of every face, the camera
// and the moving cubes.
#include "render/playfield_drawing.h"

#include <algorithm>
#include <optional>

#include "render/cube_draws.h"
#include "render/field_overlays.h"
#include "render/letter_ink.h"
#include "render/render_fixture.h"
#include "rules/game_timers.h"
#include "rules/player_settings.h"

namespace {

// Fixture for the pass's tests. Column 0 lies at the greatest x and row 0 at the greatest y: on
// the 1024 x 768 view a cell is 32 wide, so cell (row, column) has its right edge at 1024 - 32
// column and its top at 768 - 32 row.
class Playfield : public RenderTest {
  protected:
    // Builds the frame's batches and records the playfield pass alone.
    void DrawPass() {
        // The build has to come first: it writes the batches whose boxes the pass then walks, and
        // the batch ids below are read from the buffers it leaves. The log is cleared after it, so
        // that what the tests read back was recorded by the pass.
        BuildFrameGeometry(Recorder());
        fieldBatchId_ = RecordingDevice::IdOf(FieldCubeBuffer);
        overlayBatchId_ = RecordingDevice::IdOf(FieldOverlayBuffer);
        Recorder().ClearLog();
        DrawPlayfield(Recorder());
    }

    // The boxes drawn from the field batch after its background's two passes; the overlays
    // drawn over them come from a batch of their own.
    std::vector<CubeDraw> Cubes() { return FrontsFirstCubeDrawsOf(DrawsFrom(fieldBatchId_), 2); }
    // Takes in everything drawn from the overlay batch, the light letters included;
    // Overlays::Quads leaves those out.
    std::vector<DrawSnapshot> OverlayDraws() { return DrawsFrom(overlayBatchId_); }

    // The row and column given here replace those of the piece passed in. They place the piece's
    // frame, so its frame cell (r, c) lands on field cell (row + r, column + c).
    void PlacePiece(const Piece& piece, int32_t row, int32_t column) {
        GameState.CurrentPiece = piece;
        GameState.CurrentPiece.Row = row;
        GameState.CurrentPiece.Column = column;
    }

    // Kept from the latest DrawPass, so that Cubes and OverlayDraws can still pick out the draws
    // after a test has called ReleaseFrameBuffers.
    ObjectName fieldBatchId_ = 0, overlayBatchId_ = 0;

    // Sets the occupancy and the letter and nothing else: a test that needs a mark, a full row or
    // a colour writes it itself. Cells stay in place until the test clears them.
    void Occupy(int32_t row, int32_t column, int32_t letter) {
        GameState.Playfield.Occupied[row][column] = 1;
        GameState.Playfield.CellLetter[row][column] = letter;
    }
};

struct MessageCase {
    uint32_t flags;
    const char* message;  // null while the game runs
};

}  // namespace

// Without Started the start prompt shows, whatever the other flags. With it, Paused decides
// whether the field is hidden, and EscPrompt merely chooses between the two paused messages: alone
// it leaves the game running.
TEST_F(Playfield, MessageStatesHideTheField) {
    const MessageCase cases[] = {
        {0, "Press any key to start \n Morvek"},
        {Paused | EscPrompt, "Press any key to start \n Morvek"},
        {Started | Paused, "Paused"},
        {Started | Paused | EscPrompt, "\"Esc\" - end game\n\"P\" - continue playing"},
        {Started, nullptr},
        {Started | EscPrompt, nullptr},
    };
    // The same piece and cell stand through every case, so the difference in what is drawn comes
    // from the flags alone.
    PlacePiece(PieceOf({{0, 0}, {0, 1}}), 0, 15);
    Occupy(23, 0, 1);
    GameState.BackgroundIndex = 2;
    for (const MessageCase& c : cases) {
        GameState.GameFlags = c.flags;
        DrawPass();
        ReleaseFrameBuffers();
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
        const std::vector<DrawSnapshot> draws = DrawsFrom(fieldBatchId_);
        const auto texts = CommandsOf<TextCommand>(Log());
        ASSERT_GE(draws.size(), 1u);
        // Behind a message the background is drawn in one pass, behind a running game in two, both
        // from the quad at the start of the batch.
        for (size_t i = 0; i < (c.message ? 1u : 2u); ++i) {
            EXPECT_EQ(draws[i].textureId, Id(BackgroundTextures[2]));
            EXPECT_EQ(draws[i].startVertex, 0u);
        }
        if (c.message == nullptr) {
            EXPECT_TRUE(texts.empty());
            // Two background passes, then the piece's two cubes and the one occupied cell with six
            // faces each: 2 + 3 * 6 = 20 draws.
            EXPECT_EQ(draws.size(), 2u + 3 * 6);
            EXPECT_FALSE(OverlayDraws().empty()) << "the falling piece's outline";
            continue;
        }
        EXPECT_EQ(draws.size(), 1u);
        EXPECT_TRUE(OverlayDraws().empty());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, c.message);
        EXPECT_EQ(texts[0]->font, Id(ArialFont));
        EXPECT_EQ(texts[0]->rect, (TextRect{102, 100, 1024, 768}));
        EXPECT_EQ(texts[0]->format, TextCenter);
        EXPECT_EQ(texts[0]->argb, 0xFFFFFFFFu);
    }
}

// The first number of each expected cube is its start vertex. The background quad takes vertices 0
// to 3 and a box takes 6 faces of 4 vertices, so the boxes start at 4, 28, 52 and 76.
TEST_F(Playfield, EveryFaceHasTheTextureOfItsCube) {
    Piece piece = PieceOf({{0, 2}, {1, 0}});
    piece.Letters[0][2] = 3;
    piece.Letters[1][0] = 5;
    PlacePiece(piece, 4, 10);
    // Occupied in the opposite order to the one expected below, so that the order drawn is shown
    // to come from the field and not from the calls.
    Occupy(20, 7, 6);
    Occupy(2, 30, 2);
    DrawPass();
    // The piece in frame order, then the cells in row-major order.
    const ObjectName overlay = Id(OverlayTexture);
    ExpectCubes(Cubes(), {{4, Id(LetterTextures[3]), overlay},
                          {28, Id(LetterTextures[5]), overlay},
                          {52, Id(LetterTextures[2]), overlay},
                          {76, Id(LetterTextures[6]), overlay}});
    // The third front face drawn is the box built for its cell: cell (2, 30) spans x 32..64.
    const auto cellFront = VerticesOf<CubeVertex>(Recorder().Draws()[2 + 2]);
    // Index 4 skips the two background passes and the piece's two front faces. Corner 0 is the top
    // right one: x = 1024 - 32 * 30 = 64, y = 768 - 32 * 2 = 704, on the front plane z = 32.
    ASSERT_EQ(cellFront.size(), 4u);
    EXPECT_EQ(cellFront[0].x, 64.0f);
    EXPECT_EQ(cellFront[0].y, 704.0f);
    EXPECT_EQ(cellFront[0].z, 32.0f);
}

// An ordinary cube has its letter in front and the overlay texture on its sides; a bonus cube must
// have one picture for both. The pictures are indexed from kind - 1.
TEST_F(Playfield, BonusPieceShowsItsPictureAllRound) {
    for (const int32_t kind : {Drill, Paint, ColourBomb}) {
        PlacePiece(PieceOf({{1, 1}}, kind), 0, 15);
        DrawPass();
        ReleaseFrameBuffers();
        const auto cubes = Cubes();
        ASSERT_EQ(cubes.size(), 1u);
        EXPECT_EQ(cubes[0].frontTexture, Id(BonusTextures[kind - 1])) << "kind " << kind;
        EXPECT_EQ(cubes[0].sideTexture, Id(BonusTextures[kind - 1])) << "kind " << kind;
    }
}

TEST_F(Playfield, FieldCameraLooksFromTheSwayedEyeAtTheFieldsMiddle) {
    // One cube is enough: its draw carries the view and projection matrices that the checks below
    // read.
    Occupy(0, 0, 0);
    for (const float cameraX : {512.0f, 300.0f}) {
        // The eye's x is the layout's home position plus the sway, so the sway is worked back from
        // the x wanted. At 512 the eye is level with the target in x; at 300 it looks across at an
        // angle, which a camera that merely slid sideways would fail.
        SwayOffset = cameraX - ScreenLayout.CameraHomeX;
        DrawPass();
        ReleaseFrameBuffers();
        const auto cubes = Cubes();
        ASSERT_EQ(cubes.size(), 1u);
        const CubeDraw& cube = cubes[0];
        EXPECT_EQ(cube.world, MatrixIdentity());
        const glm::vec3 eye{cameraX, 0.0f, 1150.0f};
        // A view matrix carries its own eye to the origin, so this pins the camera's position
        // whatever its direction.
        ExpectNear(TransformPoint(eye, cube.view), {0, 0, 0, 1}, 1e-3f);
        // The target (512, 400, 0) lies straight ahead; up stays up.
        const glm::vec4 target = TransformPoint({512.0f, 400.0f, 0.0f}, cube.view);
        EXPECT_NEAR(target.x, 0.0f, 1e-3f);
        EXPECT_NEAR(target.y, 0.0f, 1e-3f);
        EXPECT_GT(target.z, 0.0f);
        // Depth runs from the near plane at 1 to the far plane at 2300.
        const glm::vec3 ahead = glm::normalize(glm::vec3{512.0f, 400.0f, 0.0f} - eye);
        EXPECT_NEAR(Projected(eye + ahead * 1.0f, cube.view, cube.projection).z, 0.0f, 1e-3f);
        EXPECT_NEAR(Projected(eye + ahead * 2300.0f, cube.view, cube.projection).z, 1.0f, 1e-4f);
        // The projection's width to height ratio is a fixed 1.3, slightly less than the 1024 / 768
        // = 1.333 of the view.
        EXPECT_NEAR(cube.projection[0][0] * 1.3f, cube.projection[1][1], 1e-5f);
    }
}

namespace {

// The two booleans tell which of the test's cells must turn under these flags: the one marked by a
// square and the one in a full row.
struct ClearingCase {
    const char* name;
    uint32_t flags;
    bool markedTurns, fullRowTurns;
};

}  // namespace

// The mark and the full row stay set in all four cases, so the last ones show that they turn
// nothing without the matching clearing flag. No piece is placed, and the cells come in row order:
// cubes 0, 1 and 2 are those of rows 10, 15 and 20.
TEST_F(Playfield, ClearingTurnsOnlyMarkedCellsAndCellsOfFlaggedRows) {
    Occupy(10, 4, 0);  // marked by a square
    Occupy(15, 2, 0);  // in a full row, not marked
    Occupy(20, 9, 0);  // neither
    GameState.Playfield.CellMark[10][4] = 3;
    GameState.Playfield.RowFull[15] = 1;
    GameState.Playfield.CellMark[20][9] = 0;
    GameState.EffectStartTime = 5000;
    sim::SetClock(5300);
    const ClearingCase cases[] = {
        {"square clearing", Started | CellsClearing, true, false},
        {"row clearing", Started | RowsClearing, false, true},
        {"both", Started | CellsClearing | RowsClearing, true, true},
        {"neither", Started, false, false},
    };
    for (const ClearingCase& c : cases) {
        GameState.GameFlags = c.flags;
        DrawPass();
        ReleaseFrameBuffers();
        SCOPED_TRACE(c.name);
        const auto cubes = Cubes();
        ASSERT_EQ(cubes.size(), 3u);
        // 300 ms after the start: -1 radian about the x axis, through the field's bottom edge.
        const Matrix turned = MatrixRotationAxis({1.0f, 0.0f, 0.0f}, -1.0f);
        ExpectMatrixNear(cubes[0].world, c.markedTurns ? turned : MatrixIdentity(), 1e-6f);
        ExpectMatrixNear(cubes[1].world, c.fullRowTurns ? turned : MatrixIdentity(), 1e-6f);
        EXPECT_EQ(cubes[2].world, MatrixIdentity());
    }
}

// On the 24 pixel view a cell is 24 / 32 = 0.75 pixels wide, which cut to whole pixels is 0. A
// test of position against a field measured in whole cells would then leave cubes out of the turn.
TEST_F(Playfield, EveryClearingCubeTurnsTheSameWayWhateverTheCellsFraction) {
    // Fractional cells: the last columns' edges lie past the whole-pixel field width (0 whole
    // cells on a view 24 pixels wide), yet all of them are inside the drawn field.
    for (const auto& [width, height] : {std::pair{24, 18}, std::pair{1680, 1050}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        UseDesktop(width, height);
        Recorder().ClearLog();
        GameState.GameFlags = Started | CellsClearing;
        // Both ends of the bottom row, since a cell's rounding error adds up along the columns and
        // is greatest at the last, 31.
        for (const int32_t column : {0, 1, 31}) {
            Occupy(23, column, 0);
            GameState.Playfield.CellMark[23][column] = 3;
        }
        sim::SetClock(150);
        DrawPass();
        const auto cubes = Cubes();
        ASSERT_EQ(cubes.size(), 3u);
        for (const CubeDraw& cube : cubes) {
            // The turn runs at one radian in 300 ms, so 150 ms gives half a radian.
            ExpectMatrixNear(cube.world, MatrixRotationAxis({1.0f, 0.0f, 0.0f}, -0.5f), 1e-6f);
        }
    }
}

TEST_F(Playfield, DrillSpinsAboutItsCubesCentre) {
    // Frame cell (0, 0) of a piece at row 0, column 15 is centred on x 528, y 752, z 16.
    PlacePiece(PieceOf({{0, 0}}, Drill), 0, 15);
    GameState.EffectStartTime = 1000;
    sim::SetClock(1300);
    DrawPass();
    const auto cubes = Cubes();
    ASSERT_EQ(cubes.size(), 1u);
    const glm::vec3 centre{528.0f, 752.0f, 16.0f};
    // The centre must stay where it is, which rules out a spin about the world's axis. It would
    // also hold for a drill that does not spin, hence the corner below.
    ExpectNear(TransformPoint(centre, cubes[0].world), {centre, 1.0f}, 1e-3f);
    // 2.2 radians in 300 ms, about the vertical through the centre.
    const glm::vec3 corner{16.0f, 16.0f, 16.0f};
    // The corner is turned as an offset from the centre and the centre added back afterwards,
    // which is what a spin about the cube's own axis amounts to.
    const glm::vec4 turned = TransformPoint(corner, MatrixRotationY(-2.2f));
    ExpectNear(TransformPoint(centre + corner, cubes[0].world), {centre + glm::vec3(turned), 1.0f},
               1e-3f);
}

TEST_F(Playfield, ColourBombPulsesInXAndYFromTheClockAlone) {
    PlacePiece(PieceOf({{0, 0}}, ColourBomb), 0, 15);
    // A start time far past both clocks used: a pulse that counted from it would miss the expected
    // scales.
    GameState.EffectStartTime = 123456;
    // Taken on the cube's back plane, z = 0, with the corner 32 in front of it: the pulse leaves z
    // alone, so the corner's depth must come out unchanged. At 7/6 its 16 in x and y become about
    // 18.67.
    const glm::vec3 centre{528.0f, 752.0f, 0.0f};
    const glm::vec3 corner{16.0f, 16.0f, 32.0f};
    // At 0 ms the pulse is at rest; at 157 ms (a quarter period) near its largest, 7/6.
    for (const auto& [clock, scale] : {std::pair{0u, 1.0f}, std::pair{157u, 7.0f / 6.0f}}) {
        sim::SetClock(clock);
        DrawPass();
        ReleaseFrameBuffers();
        const auto cubes = Cubes();
        ASSERT_EQ(cubes.size(), 1u);
        SCOPED_TRACE(clock);
        ExpectNear(TransformPoint(centre, cubes[0].world), {centre, 1.0f}, 1e-3f);
        const glm::vec3 scaled{corner.x * scale, corner.y * scale, corner.z};
        ExpectNear(TransformPoint(centre + corner, cubes[0].world), {centre + scaled, 1.0f}, 1e-3f);
    }
}

// The clock is away from 0 because the colour bomb's pulse is at rest there, and a piece that
// wrongly pulsed would pass as still.
TEST_F(Playfield, PaintAndOrdinaryPiecesStayStill) {
    sim::SetClock(777);
    for (const int32_t kind : {Ordinary, Paint}) {
        PlacePiece(PieceOf({{0, 0}}, kind), 0, 15);
        DrawPass();
        ReleaseFrameBuffers();
        const auto cubes = Cubes();
        ASSERT_EQ(cubes.size(), 1u);
        EXPECT_EQ(cubes[0].world, MatrixIdentity()) << "kind " << kind;
    }
}

// The pass walks the boxes the build wrote: a field that changed between the two has the pass
// out of step, and a debug build stops there rather than draw boxes of another frame.
TEST_F(Playfield, APassOutOfStepWithItsBuildStopsADebugBuild) {
    Occupy(0, 0, 0);
    BuildFrameGeometry(Recorder());
    Occupy(0, 1, 0);
    // In a debug build the statement runs in a child process, which dies in place of the test. The
    // parent goes on with the geometry built for one cell, and the second check uses it again.
    // Here the pass finds two cells for that one box.
    EXPECT_DEBUG_DEATH(DrawPlayfield(Recorder()), "draws past what was built");
    GameState.Playfield.Occupied[0][1] = 0;
    GameState.Playfield.Occupied[0][0] = 0;
    // With both cells gone the pass has no box to draw while one was built, so it stops at its end
    // and not midway.
    EXPECT_DEBUG_DEATH(DrawPlayfield(Recorder()), "ends short of what was built");
    ReleaseFrameBuffers();
}

namespace {

// The corners of one overlay quad, and where its draw put it.
struct OverlayQuad {
    // As the build wrote them, before the world matrix is applied: a turning quad still gives its
    // cell's resting position.
    std::vector<CubeVertex> corners;
    Matrix world;
    // The quads are upright rectangles: corners 0 and 1 differ in x, corners 0 and 2 in y. The
    // minimum and maximum make the edges come out right for either winding, which the dimming quad
    // needs.
    float Left() const { return std::min(corners[1].x, corners[0].x); }
    float Right() const { return std::max(corners[1].x, corners[0].x); }
    float Bottom() const { return std::min(corners[2].y, corners[0].y); }
    float Top() const { return std::max(corners[2].y, corners[0].y); }
};

class Overlays : public Playfield {
  protected:
    // The quads in the order drawn, without the light letters, which depend on the cubes' colours
    // and would upset the counts. An untextured draw has texture id 0.
    std::vector<OverlayQuad> Quads() {
        std::vector<OverlayQuad> quads;
        for (const DrawSnapshot& draw : OverlayDraws()) {
            if (draw.textureId == Id(LetterInkTexture)) {
                continue;
            }
            EXPECT_EQ(draw.textureId, 0u) << "the other overlays are untextured";
            quads.push_back({VerticesOf<CubeVertex>(draw), draw.world});
            EXPECT_EQ(quads.back().corners.size(), 4u);
        }
        return quads;
    }
};

}  // namespace

// A record is beaten only by a higher score: 900 against 900 is no new best, against 899 it is.
// With no record at hand the message makes no claim either.
TEST_F(Overlays, GameOverKeepsTheFinalFieldDimmedBehindItsMessage) {
    const struct {
        std::optional<int32_t> record;
        int32_t score;
        const char* message;
    } cases[] = {
        {std::nullopt, 900, "Game over!\nPress 'R' to restart\nPress 'Esc' to quit"},
        {1000, 900, "Game over!\nPress 'R' to restart\nPress 'Esc' to quit"},
        {900, 900, "Game over!\nPress 'R' to restart\nPress 'Esc' to quit"},
        {0, 900, "Game over!\nNew best score!\nPress 'R' to restart\nPress 'Esc' to quit"},
        {899, 900, "Game over!\nNew best score!\nPress 'R' to restart\nPress 'Esc' to quit"},
    };
    // The piece overlaps the occupied cell (22, 0). Its two boxes are still built and take
    // vertices 4 to 51, but the pass steps over them, so the first cell's box starts at 4 + 2 * 24
    // = 52.
    PlacePiece(PieceOf({{0, 0}, {0, 1}}), 22, 0);  // the piece that found no room
    Occupy(23, 0, 1);
    Occupy(22, 0, 4);
    for (const auto& c : cases) {
        GameState.GameFlags = GameOver | Started;
        GameState.Score = c.score;
        RecordWhenGameEnded = c.record;
        DrawPass();
        // The cells, not the piece inside them: two background passes and two boxes.
        const auto cubes = Cubes();
        ExpectCubes(cubes, {{52, Id(LetterTextures[4]), Id(OverlayTexture)},
                            {76, Id(LetterTextures[1]), Id(OverlayTexture)}});
        const auto quads = Quads();
        // A single quad also shows that the piece gets no outline once the game is over.
        ASSERT_EQ(quads.size(), 1u);
        const OverlayQuad& dim = quads[0];
        EXPECT_EQ(dim.world, MatrixIdentity());
        // From -1 to 1 in clip space, so the quad fills the whole viewport wherever the camera
        // stands.
        EXPECT_EQ(dim.Left(), -1.0f);
        EXPECT_EQ(dim.Right(), 1.0f);
        EXPECT_EQ(dim.Bottom(), -1.0f);
        EXPECT_EQ(dim.Top(), 1.0f);
        // Black at half opacity or more.
        EXPECT_GE(dim.corners[0].colour >> 24, 0x80u);
        EXPECT_EQ(dim.corners[0].colour & 0xFFFFFFu, 0u);
        // The message comes last, over the dimmed field.
        ASSERT_FALSE(Log().empty());
        const TextCommand* text = std::get_if<TextCommand>(&Log().back());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.message);
        ReleaseFrameBuffers();
    }
}

TEST_F(Overlays, OutlineFollowsThePiecesOuterEdgesInsideItsCubes) {
    // An L of three cubes: (0, 0) over (1, 0), and (1, 1) beside it.
    PlacePiece(PieceOf({{0, 0}, {1, 0}, {1, 1}}), 5, 10);
    DrawPass();
    // Three cubes have 12 edges; the two joints inside the L hide two each, leaving 12 - 4 = 8 rim
    // quads.
    const auto quads = Quads();
    // Three edges of (0, 0), two of (1, 0), three of (1, 1).
    ASSERT_EQ(quads.size(), 8u);
    // Cell (row, column) spans x 1024 - 32 (column + 1) .. 1024 - 32 column.
    const auto insideCell = [](const OverlayQuad& quad, int32_t row, int32_t column) {
        const float x1 = 1024.0f - 32.0f * static_cast<float>(column);
        const float y1 = 768.0f - 32.0f * static_cast<float>(row);
        return quad.Left() >= x1 - 32.0f && quad.Right() <= x1 && quad.Bottom() >= y1 - 32.0f &&
               quad.Top() <= y1;
    };
    float covered = 0.0f;
    for (const OverlayQuad& quad : quads) {
        // A rim that lay outside its own cube would cover the neighbouring cells.
        EXPECT_TRUE(insideCell(quad, 5, 10) || insideCell(quad, 6, 10) || insideCell(quad, 6, 11));
        EXPECT_GT(quad.corners[0].z, 32.0f) << "in front of the cubes' faces";
        EXPECT_EQ(quad.world, MatrixIdentity());
        const float width = quad.Right() - quad.Left(), height = quad.Top() - quad.Bottom();
        EXPECT_LT(std::min(width, height), 32.0f * 0.2f) << "a thin rim, not a fill";
        // The longer side of each quad is its length along the outline, the shorter one the rim's
        // thickness.
        covered += std::max(width, height);
    }
    // The rim runs once along the L's outline, 8 cell edges long, shortened at its corners.
    EXPECT_GT(covered, 32.0f * 7);
    EXPECT_LE(covered, 32.0f * 8);
}

// The boxes are culled; the overlays are not: the dimming's corners, already in clip space, run
// the other way round, and would vanish.
TEST_F(Overlays, BoxesAreDrawnWithBackFacesCulledAndTheOverlaysWithout) {
    PlacePiece(PieceOf({{0, 0}, {1, 0}, {1, 1}}), 5, 10);
    Occupy(23, 0, 1);
    // The running game brings the outline into the overlays, the finished one the dimming quad, so
    // both kinds are checked.
    for (const uint32_t flags : {uint32_t{Started}, uint32_t{GameOver | Started}}) {
        GameState.GameFlags = flags;
        DrawPass();
        ASSERT_FALSE(OverlayDraws().empty()) << flags;
        const std::vector<bool> culling = CullingAtEachDraw();
        const std::vector<DrawSnapshot>& draws = Recorder().Draws();
        // One entry for each draw and a last one for the state the pass leaves behind, which must
        // be culling off for whatever is drawn next.
        ASSERT_EQ(culling.size(), draws.size() + 1);
        for (size_t i = 0; i < draws.size(); ++i) {
            if (draws[i].bufferId == overlayBatchId_) {
                EXPECT_FALSE(culling[i]) << flags << ", draw " << i;
            } else if (draws[i].startVertex >= FirstFieldBoxVertex) {
                // Draws that start before the first box are the background's, and their culling is
                // not checked.
                EXPECT_TRUE(culling[i]) << flags << ", draw " << i;
            }
        }
        EXPECT_FALSE(culling.back()) << flags;
        ReleaseFrameBuffers();
    }
}

TEST_F(Overlays, LandingShadowIsASettingOffByDefault) {
    PlacePiece(PieceOf({{0, 0}, {0, 1}}), 2, 5);
    // The piece falls from row 2 to row 9, held by its first cube alone; the second has nothing
    // under it in column 6 and stops with it.
    Occupy(10, 5, 0);  // under the piece's first cube: it lands on row 9
    EXPECT_FALSE(PlayerSettings.LandingShadowShown);
    DrawPass();
    ReleaseFrameBuffers();
    EXPECT_EQ(Quads().size(), 6u) << "the outline alone";

    PlayerSettings.LandingShadowShown = true;
    DrawPass();
    const auto quads = Quads();
    // Two fills and twelve rim quads: two cubes side by side have 8 - 2 = 6 outer edges, which
    // gives the piece's own outline and as many quads again with the shadow.
    ASSERT_EQ(quads.size(), 2u + 6u + 6u);
    // Drawn before the outline: the two cells of row 9 filled faintly in the piece's colour.
    for (int32_t i = 0; i < 2; ++i) {
        // Row 9 spans y 448 to 480; the right edges are 864 for column 5 and 832 for column 6.
        EXPECT_EQ(quads[i].Bottom(), 768.0f - 32.0f * 10);
        EXPECT_EQ(quads[i].Top(), 768.0f - 32.0f * 9);
        EXPECT_EQ(quads[i].Right(), 1024.0f - 32.0f * static_cast<float>(5 + i));
        EXPECT_EQ(quads[i].corners[0].colour & 0xFFFFFFu, 0x0078E8u);
        EXPECT_LT(quads[i].corners[0].colour >> 24, 0x80u);
    }
}

// The piece has one cube in frame cell (0, 1), so at column 3 it stands in field column 4, above
// the block at row 10. From row 0 it falls 9 rows onto the block, or 23 to the last row. A drill
// gets 0 even with empty rows below it.
TEST_F(Overlays, RowsToLandingStopsAtTheFirstCubeOrTheFloor) {
    const struct {
        const char* name;
        int32_t kind, row;
        bool blockBelow;
        int32_t rows;
    } cases[] = {
        {"to the floor", Ordinary, 0, false, 23},
        {"onto a cube at row 10", Ordinary, 0, true, 9},
        {"resting on it", Ordinary, 9, true, 0},
        {"a paint falls as ordinary pieces do", Paint, 0, true, 9},
        {"a drill bores through", Drill, 0, true, 0},
    };
    for (const auto& c : cases) {
        // Emptied for each case, or the block of an earlier one would still be there.
        GameState.Playfield = {};
        if (c.blockBelow) {
            Occupy(10, 4, 0);
        }
        Piece piece = PieceOf({{0, 1}}, c.kind);
        piece.Row = c.row;
        piece.Column = 3;
        EXPECT_EQ(RowsToLanding(piece), c.rows) << c.name;
    }
}

TEST_F(Overlays, ClearingCubesFlashBrieflyAndTurnWithTheirFlash) {
    Occupy(10, 4, 0);
    Occupy(15, 2, 0);
    Occupy(20, 9, 0);
    GameState.Playfield.CellMark[10][4] = 3;
    GameState.EffectStartTime = 5000;
    // An empty piece, so that no outline adds to the quads counted.
    PlacePiece(PieceOf({}), 0, 0);
    const struct {
        uint32_t clock, flags;
        size_t quads;
        uint32_t alpha;
    } cases[] = {
        {5000, Started | CellsClearing, 1, 204},
        {5080, Started | CellsClearing, 1, 102},
        {5000 + ClearFlashMs, Started | CellsClearing, 0, 0},
        {5000, Started, 0, 0},
        {5000, Started | Paused, 0, 0},
    };
    // The flash fades from 204 to half of that in 80 ms and is gone at ClearFlashMs exactly. The
    // last two cases keep the mark but show no flash, for want of the clearing flag or because the
    // pause hides the field.
    for (const auto& c : cases) {
        sim::SetClock(c.clock);
        GameState.GameFlags = c.flags;
        DrawPass();
        ReleaseFrameBuffers();
        SCOPED_TRACE(testing::Message() << "at " << c.clock << ", flags 0x" << std::hex << c.flags);
        const auto quads = Quads();
        ASSERT_EQ(quads.size(), c.quads);
        if (c.quads == 0) {
            continue;
        }
        EXPECT_EQ(quads[0].Right(), 1024.0f - 32.0f * 4);
        EXPECT_EQ(quads[0].Top(), 768.0f - 32.0f * 10);
        EXPECT_NEAR(static_cast<double>(quads[0].corners[0].colour >> 24), c.alpha, 1.0);
        // Cube 0 is the marked cell, first in row order. At 5080 both have turned by 80 / 300
        // radian, so the match there is more than two identity matrices.
        EXPECT_EQ(quads[0].world, Cubes()[0].world) << "it turns as its cube does";
    }
}

TEST_F(Overlays, RedAndBlueCubesTakeTheirLettersInWhiteAndTurnWithThem) {
    const struct {
        uint32_t colour;
        bool ink;
    } colours[] = {{0xFF0078E8u, true},
                   {0xFFF0801Du, false},
                   {0xFFC01414u, true},
                   {0xFF86E77Cu, false},
                   {0xFFF3F571u, false}};
    for (int32_t i = 0; i < 5; ++i) {
        Occupy(23, i, 3);
        // Each cube has its own colour and the same letter, so the colour alone decides which get
        // the light letter.
        GameState.Playfield.CellColour[23][i] = colours[i].colour;
        EXPECT_EQ(TakesLightLetters(colours[i].colour), colours[i].ink) << i;
    }
    GameState.Playfield.RowFull[23] = 1;
    GameState.GameFlags = Started | RowsClearing;
    GameState.EffectStartTime = 0;
    // Some time into the clearing, so that the cubes have visibly turned: at 0 ms their matrices
    // would be the identity and a letter left behind would go unnoticed.
    sim::SetClock(200);
    PlacePiece(PieceOf({}), 0, 0);
    DrawPass();
    std::vector<DrawSnapshot> ink;
    for (const DrawSnapshot& draw : OverlayDraws()) {
        if (draw.textureId == Id(LetterInkTexture)) {
            ink.push_back(draw);
        }
    }
    const auto cubes = Cubes();
    ASSERT_EQ(ink.size(), 2u);
    // The columns whose colour takes light letters. They serve as cube indices as well, since the
    // one occupied row is drawn in column order from 0.
    const size_t inked[2] = {0, 2};
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(ink[k].world, cubes[inked[k]].world) << "turning with its cube";
        EXPECT_NE(ink[k].world, MatrixIdentity());
        const auto quad = VerticesOf<CubeVertex>(ink[k]);
        ASSERT_EQ(quad.size(), 4u);
        // Over face 0 of its cell, letter 3 at the top right cell of the ink's grid.
        EXPECT_EQ(quad[0].x, 1024.0f - 32.0f * static_cast<float>(inked[k]));
        // The top of row 23: 768 - 32 * 23 = 32.
        EXPECT_EQ(quad[0].y, 32.0f);
        EXPECT_GT(quad[0].z, 32.0f);
        // Letter 3 spans u from 0.75 to 1 and ends at v 0.5: the fourth of four columns, in the
        // upper of two rows.
        EXPECT_EQ(quad[0].u, 0.75f);
        EXPECT_EQ(quad[3].u, 1.0f);
        EXPECT_EQ(quad[3].v, 0.5f);
    }
}
