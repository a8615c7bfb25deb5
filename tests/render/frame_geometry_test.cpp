// The frame's batches: which boxes in which order, where they lie, and the buffers they fill.
#include <algorithm>
#include <cstring>

#include "render/field_overlays.h"
#include "render/render_fixture.h"

namespace {

// Builds a frame from a chosen GameState and checks what BuildFrameGeometry leaves behind: vertex
// counts, box positions and colours in the staging arrays, and the bytes of the buffers made on
// the recording device. The state has to be set before the build, because the arrays and counts
// are globals that the build fills from it. Box checks go through SpanOf, which boils the 24
// vertices of a cube down to its six edges. The last two tests compare a game frame, which fills
// four buffers, with a menu frame, which fills one.
class FrameGeometry : public RenderTest {};

// The edges of the box that begins at `first`: face 0's vertex 0 is the high corner, vertex 3 of
// face 1 the low one.
struct BoxSpan {
    float x0, x1, y0, y1, z0, z1;
};
// Index 7 is face 1's vertex 3, with four vertices to a face. The pointer must be at the first
// vertex of a box; from any other offset the two corners would belong to different faces or cubes.
BoxSpan SpanOf(const CubeVertex* box) {
    return BoxSpan{box[7].x, box[0].x, box[7].y, box[0].y, box[7].z, box[0].z};
}

// Compares exactly, so it suits edges that floats hold without rounding, such as multiples of 32.
void ExpectSpan(const CubeVertex* box, const BoxSpan& expected) {
    const BoxSpan span = SpanOf(box);
    EXPECT_EQ(span.x0, expected.x0);
    EXPECT_EQ(span.x1, expected.x1);
    EXPECT_EQ(span.y0, expected.y0);
    EXPECT_EQ(span.y1, expected.y1);
    EXPECT_EQ(span.z0, expected.z0);
    EXPECT_EQ(span.z1, expected.z1);
}

}  // namespace

TEST_F(FrameGeometry, FieldBatchIsBackgroundThenPieceThenCellsInRowMajorOrder) {
    GameState.CurrentPiece = PieceOf({{0, 1}, {1, 0}, {1, 1}, {2, 1}});
    // The piece's place in the field is added to each frame cell, so frame cell (0, 1) lands on
    // row 3, column 16.
    GameState.CurrentPiece.Row = 3;
    GameState.CurrentPiece.Column = 15;
    PlayfieldPlanes& field = GameState.Playfield;
    field.Occupied[23][31] = field.Occupied[0][0] = 1;
    field.CellColour[0][0] = 0xFF111111u;
    field.CellColour[23][31] = 0xFF222222u;
    BuildFrameGeometry(Recorder());
    // Four background vertices, then four piece cubes and two field cells. Boxes therefore begin
    // at 4, 28, 52 and 76 for the piece, and at 100 and 124 for the cells.
    EXPECT_EQ(FieldVertexCount, 4 + 6 * 24);

    EXPECT_EQ(FieldCubeVertices[0].x, 1024.0f);
    EXPECT_EQ(FieldCubeVertices[0].y, 768.0f);
    EXPECT_EQ(FieldCubeVertices[3].x, 0.0f);
    EXPECT_EQ(FieldCubeVertices[3].y, 0.0f);
    EXPECT_EQ(FieldCubeVertices[3].z, 0.0f);

    // The piece's cubes in frame order: (0, 1), (1, 0), (1, 1), (2, 1).
    const int32_t pieceCells[4][2] = {{3, 16}, {4, 15}, {4, 16}, {5, 16}};
    for (int32_t cube = 0; cube < 4; ++cube) {
        // Columns count down from the field's high x edge and rows down from its high y edge. Cell
        // (3, 16) has right 1024 - 512 = 512 and top 768 - 96 = 672, so it spans x 480 to 512 and
        // y 640 to 672.
        const float right = 1024.0f - 32.0f * static_cast<float>(pieceCells[cube][1]);
        const float top = 768.0f - 32.0f * static_cast<float>(pieceCells[cube][0]);
        ExpectSpan(&FieldCubeVertices[4 + 24 * cube], {right - 32, right, top - 32, top, 0, 32});
        EXPECT_EQ(FieldCubeVertices[4 + 24 * cube].colour, 0xFF0078E8u);
    }
    ExpectSpan(&FieldCubeVertices[100], {992, 1024, 736, 768, 0, 32});
    EXPECT_EQ(FieldCubeVertices[100].colour, 0xFF111111u);
    ExpectSpan(&FieldCubeVertices[124], {0, 32, 0, 32, 0, 32});
    EXPECT_EQ(FieldCubeVertices[124].colour, 0xFF222222u);
}

TEST_F(FrameGeometry, FullFieldWithNineCubePieceFillsTheBatchToItsLastBox) {
    GameState.CurrentPiece =
        PieceOf({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
    // With all 768 cells occupied, the piece's nine cubes still count in addition to the field's.
    for (auto& row : GameState.Playfield.Occupied) {
        for (int32_t& cell : row) {
            cell = 1;
        }
    }
    GameState.Playfield.CellColour[23][31] = 0xFF333333u;
    BuildFrameGeometry(Recorder());
    // 4 + 24 x (9 + 768) = 18652 vertices: the last box is cell (23, 31).
    ASSERT_EQ(FieldVertexCount, 18652);
    const CubeVertex* last = &FieldCubeVertices[18652 - 24];
    ExpectSpan(last, {0, 32, 0, 32, 0, 32});
    EXPECT_EQ(last->colour, 0xFF333333u);
}

// The corner cells touch the background's corners: with a fractional cell the cubes neither
// hang below the field nor poke past its right edge.
TEST_F(FrameGeometry, CornerCellsMeetTheFieldsCornersAtEverySize) {
    // The field is 32 cells wide and 24 high, and cells are square: at 1280 x 800 both 1064 / 32
    // and 798 / 24 give 33.25.
    const struct {
        int32_t width, height;
        float fieldWidth, fieldHeight, cell;
    } sizes[] = {{640, 480, 640, 480, 20},         {1024, 768, 1024, 768, 32},
                 {1280, 1024, 1280, 960, 40},      {1280, 800, 1064, 798, 33.25f},
                 {1680, 1050, 1400, 1050, 43.75f}, {1920, 1080, 1440, 1080, 45}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        UseDesktop(size.width, size.height);
        PlayfieldPlanes& field = GameState.Playfield;
        field.Occupied[0][0] = field.Occupied[23][31] = 1;
        BuildFrameGeometry(Recorder());
        ASSERT_EQ(FieldVertexCount, 4 + 2 * 24);
        EXPECT_EQ(FieldCubeVertices[0].x, size.fieldWidth);
        EXPECT_EQ(FieldCubeVertices[0].y, size.fieldHeight);
        EXPECT_EQ(FieldCubeVertices[3].x, 0.0f);
        EXPECT_EQ(FieldCubeVertices[3].y, 0.0f);
        const float w = size.fieldWidth, h = size.fieldHeight, d = size.cell;
        ExpectSpan(&FieldCubeVertices[4], {w - d, w, h - d, h, 0, d});
        const BoxSpan last = SpanOf(&FieldCubeVertices[28]);
        // Cell (23, 31) lies 31 columns and 23 rows from the corner that cell (0, 0) touches, so
        // its edges get a small tolerance for rounding, while the first cell is compared exactly.
        EXPECT_NEAR(last.x0, 0.0f, 1e-3f);
        EXPECT_NEAR(last.y0, 0.0f, 1e-3f);
        EXPECT_NEAR(last.x1, d, 1e-3f);
    }
}

TEST_F(FrameGeometry, PreviewSlotsFollowEachOtherBoxByBox) {
    GameState.PreviewQueue.Slots[0] = PieceOf({{0, 0}, {1, 0}, {1, 1}});
    GameState.PreviewQueue.Slots[1] = PieceOf({{0, 1}, {1, 1}, {2, 1}, {2, 2}});
    GameState.PreviewQueue.Slots[1].Colour = 0xFF00FF00u;
    BuildFrameGeometry(Recorder());
    // No background quad leads this batch: slot 0's three cubes begin at 0, 24 and 48, and slot
    // 1's four follow from 72.
    EXPECT_EQ(PreviewVertexCount, 7 * 24);
    EXPECT_EQ(PreviewCubeVertices[48].colour, 0xFF0078E8u);
    EXPECT_EQ(PreviewCubeVertices[72].colour, 0xFF00FF00u);
    // Slot 1's first cube, frame cell (0, 1), of a piece in columns 1 and 2 and rows 0 to 2: a
    // cell toward +x and half a cell toward +y put the piece's middle on the turning axis.
    ExpectSpan(&PreviewCubeVertices[72], {0, 32, 16, 48, -16, 16});
}

// Whatever its shape, a preview piece's cubes are centred on the axis its camera looks at and
// turns it about, so it stands whole in the middle of its cell.
TEST_F(FrameGeometry, PreviewPieceIsCentredOnItsTurningAxis) {
    // An aggregate, so that each list of cubes lives as long as the table.
    const struct {
        const char* name;
        std::initializer_list<std::pair<int32_t, int32_t>> cubes;
    } cases[] = {
        {"a lone cube", {{0, 0}}},
        {"a column at the right, three tall", {{0, 2}, {1, 2}, {2, 2}}},
        {"a bar along the top", {{0, 0}, {0, 1}, {0, 2}}},
        {"an L low in the frame", {{1, 1}, {2, 1}, {2, 2}}},
        {"the whole frame",
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
    };
    for (const auto& [name, cubes] : cases) {
        SCOPED_TRACE(name);
        GameState.PreviewQueue.Slots[0] = PieceOf(cubes);
        BuildFrameGeometry(Recorder());
        // The spans below are read from the staging array, not from the buffers released here.
        ReleaseFrameBuffers();
        BoxSpan all = SpanOf(PreviewCubeVertices);
        for (size_t cube = 1; cube < cubes.size(); ++cube) {
            const BoxSpan span = SpanOf(&PreviewCubeVertices[24 * cube]);
            all = {std::min(all.x0, span.x0), std::max(all.x1, span.x1), std::min(all.y0, span.y0),
                   std::max(all.y1, span.y1), std::min(all.z0, span.z0), std::max(all.z1, span.z1)};
        }
        EXPECT_EQ(all.x0, -all.x1);
        EXPECT_EQ(all.y0, -all.y1);
        EXPECT_EQ(all.z0, -all.z1);
        // Symmetry alone would also hold for a box collapsed to zero, so the width must be
        // positive.
        EXPECT_GT(all.x1, 0.0f);
    }
}

TEST_F(FrameGeometry, GameFrameCopiesWholeCubeArraysAndTheOverlaysBuilt) {
    BuildFrameGeometry(Recorder());
    const auto created = CommandsOf<CreateObjectCommand>(Log());
    ASSERT_EQ(created.size(), 4u);
    struct Expected {
        VertexBuffer* buffer;
        const void* staging;
        size_t bytes;
    };
    const size_t overlayBytes = static_cast<size_t>(FieldOverlayVertexCount()) * 24;
    // An empty overlay batch would leave nothing to compare.
    ASSERT_GT(overlayBytes, 0u);
    // Listed in the order the buffers are created, since the loop pairs them by index. The cube
    // sizes are fixed, whereas the overlay's follows its vertex count.
    const Expected expected[4] = {{FieldCubeBuffer, FieldCubeVertices, 447696},
                                  {PreviewCubeBuffer, PreviewCubeVertices, 51840},
                                  {FieldOverlayBuffer, FieldOverlayVertices, overlayBytes},
                                  {ScreenQuadBuffer, ScreenQuadVertices, 784}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(created[i]->name, RecordingDevice::IdOf(expected[i].buffer)) << "buffer " << i;
        const std::vector<uint8_t>* bytes = Recorder().BufferBytes(created[i]->name);
        ASSERT_NE(bytes, nullptr);
        // The sizes must agree before memcmp, or it could read past the recorded bytes.
        ASSERT_EQ(bytes->size(), expected[i].bytes);
        EXPECT_EQ(std::memcmp(bytes->data(), expected[i].staging, expected[i].bytes), 0);
    }
}

TEST_F(FrameGeometry, MenuFrameBuildsNoCubeAndOnlyTheScreenQuads) {
    GameState.GameFlags = MenuShown;
    GameState.CurrentPiece = PieceOf({{0, 0}});
    // Marker values that a cube build would overwrite; finding them unchanged afterwards shows
    // that the field and preview batches were left alone.
    FieldVertexCount = 1234;
    PreviewVertexCount = 24;
    FieldCubeVertices[4].colour = 0x12345678u;
    BuildFrameGeometry(Recorder());
    EXPECT_EQ(FieldVertexCount, 1234);
    EXPECT_EQ(PreviewVertexCount, 24);
    EXPECT_EQ(FieldCubeVertices[4].colour, 0x12345678u);
    EXPECT_EQ(QuadVertexCount, 28);
    EXPECT_EQ(CommandsOf<CreateObjectCommand>(Log()).size(), 1u);
    EXPECT_EQ(FieldCubeBuffer, nullptr);
    EXPECT_EQ(PreviewCubeBuffer, nullptr);
    EXPECT_EQ(FieldOverlayBuffer, nullptr);
    ASSERT_NE(ScreenQuadBuffer, nullptr);
    // 28 vertices of 28 bytes each make 784, the same size as the quad buffer of a game frame.
    EXPECT_EQ(Recorder().BufferBytes(RecordingDevice::IdOf(ScreenQuadBuffer))->size(), 784u);
}
