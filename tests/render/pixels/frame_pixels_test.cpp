// Frames drawn by the real GL device off screen: cubes where the camera puts them, upright, the
// preview strip with the next piece at its right end, the statistics at the top left, and
// the bands beside the centred view area.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/matrix.h"
#include "platform/sdl/offscreen_gl.h"
#include "platform/sim/recording_device.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_platform.h"
#include "render/frame_composition.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

namespace {

constexpr uint32_t BackdropRgb = 0x282828;    // interface texture 0
constexpr uint32_t BackgroundRgb = 0x102040;  // the field's background picture

struct Pixel {
    int32_t x, y;
};

// A wide desktop, so every frame also shows what is drawn beside the view area.
constexpr int32_t ScreenWidth = 1920, ScreenHeight = 1080;
// The layout of that desktop: the view area, centred, its tenth, and the strips of the game view.
constexpr int32_t ViewWidth = 1440, ViewHeight = 1080, ViewTenth = 144;
constexpr int32_t ViewX = (ScreenWidth - ViewWidth) / 2;

class FramePixels : public ::testing::Test {
  protected:
    // One off-screen device for the whole run, as the GL device's own tests keep theirs.
    static void SetUpTestSuite() {
        if (offscreen_ != nullptr) {
            return;
        }
        std::string error;
        offscreen_ = CreateOffscreenGl(ScreenWidth, ScreenHeight, error);
        ASSERT_NE(offscreen_, nullptr) << error;
    }

    // The off-screen device behind a recording device, and every texture slot a plain
    // picture: letters white over grey, the other faces black.
    void SetUp() override {
        ASSERT_NE(offscreen_, nullptr);
        const int32_t width = ScreenWidth, height = ScreenHeight;
        sim::Reset();
        sim::ResetFramework();
        sim::SetDesktopSize(width, height);
        ComputeScreenLayout();
        recorder_ = std::make_unique<RecordingDevice>(width, height);
        recorder_->SetForwardDevice(&OffscreenDevice(*offscreen_));
        for (Texture*& slot : InterfaceTextures) {
            slot = Plain(BackdropRgb, BackdropRgb);
        }
        for (Texture*& slot : BackgroundTextures) {
            slot = Plain(BackgroundRgb, BackgroundRgb);
        }
        for (Texture*& slot : LetterTextures) {
            slot = Plain(0xFFFFFF, 0x808080);
        }
        for (Texture*& slot : BonusTextures) {
            slot = Plain(0xFF00FF, 0xFF00FF);
        }
        OverlayTexture = Plain(0x000000, 0x000000);
        MakeFontsAndTextRects(*recorder_);
        GameState = GameStateRecord{};
        // The menu frame first, as at start: its view quad is the game view's backdrop.
        GameState.GameFlags = MenuShown;
        DrawFrame();
        GameState.GameFlags = Started;
    }

    void TearDown() override {
        ReleaseDeviceResources();
        recorder_.reset();
    }

    void DrawFrame() {
        recorder_->ClearLog();
        OnFrameDraw(*recorder_, 0.0, 0.0f);
        int32_t width = 0, height = 0;
        ASSERT_TRUE(ReadBackFrame(OffscreenDevice(*offscreen_), picture_, width, height));
        width_ = width;
        if (const char* folder = std::getenv("MORVEK_PIXEL_SHOTS")) {
            const std::string name =
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
            WritePng((std::string(folder) + "/" + name + ".png").c_str(), picture_, width, height);
        }
    }

    uint32_t At(Pixel p) const {
        const uint8_t* rgba = &picture_[4 * (static_cast<size_t>(p.y) * width_ + p.x)];
        return (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | rgba[2];
    }

    // Where a world point of the playfield lands on the screen, with the field camera of this
    // frame's first cube.
    Pixel FieldPixel(const glm::vec3& point) const {
        for (const DrawSnapshot& draw : recorder_->Draws()) {
            if (draw.format != VertexFormat::Cube || draw.startVertex < 4) {
                continue;
            }
            const glm::vec4 clip = TransformPoint(
                glm::vec3(TransformPoint(glm::vec3(TransformPoint(point, draw.world)), draw.view)),
                draw.projection);
            const float x = clip.x / clip.w, y = clip.y / clip.w;
            const Viewport& v = draw.viewport;
            return Pixel{static_cast<int32_t>(static_cast<float>(v.x) +
                                              (x + 1.0f) * 0.5f * static_cast<float>(v.width)),
                         static_cast<int32_t>(static_cast<float>(v.y) +
                                              (1.0f - y) * 0.5f * static_cast<float>(v.height))};
        }
        ADD_FAILURE() << "no cube drawn";
        return Pixel{0, 0};
    }

    // The front face of cell (row, column): a point a quarter down from its top edge, or three
    // quarters down.
    Pixel FrontFacePixel(int32_t row, int32_t column, float down) const {
        const ScreenLayoutMetrics& l = ScreenLayout;
        const float x = static_cast<float>(l.FieldWidth) -
                        static_cast<float>(l.CellWidth) * (static_cast<float>(column) + 0.5f);
        const float y = static_cast<float>(l.FieldHeight) -
                        static_cast<float>(l.CellHeight) * (static_cast<float>(row) + down);
        return FieldPixel({x, y, l.CellWidth});
    }

    // Pixels in the rectangle that differ from `rgb`.
    int32_t CountOther(uint32_t rgb, const Viewport& area) const {
        int32_t count = 0;
        for (uint32_t y = area.y; y < area.y + area.height; ++y) {
            for (uint32_t x = area.x; x < area.x + area.width; ++x) {
                count += At(Pixel{static_cast<int32_t>(x), static_cast<int32_t>(y)}) != rgb;
            }
        }
        return count;
    }

    static Piece OneCubePiece(uint32_t colour) {
        Piece piece{};
        piece.Shape[0][0] = 1;
        piece.Colour = colour;
        return piece;
    }

  private:
    // A 4 x 4 opaque picture: the top half one colour, the bottom half another.
    Texture* Plain(uint32_t topRgb, uint32_t bottomRgb) {
        DdsLevel level{4, 4, {}};
        for (int32_t row = 0; row < 4; ++row) {
            const uint32_t rgb = row < 2 ? topRgb : bottomRgb;
            for (int32_t column = 0; column < 4; ++column) {
                level.rgba.insert(level.rgba.end(),
                                  {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                   static_cast<uint8_t>(rgb), 255});
            }
        }
        DdsImage image;
        image.levels.push_back(level);
        return recorder_->CreateTexture(image);
    }

    static OffscreenGl* offscreen_;
    std::unique_ptr<RecordingDevice> recorder_;
    std::vector<uint8_t> picture_;
    int32_t width_ = 0;
};

OffscreenGl* FramePixels::offscreen_ = nullptr;

void ExpectColourNear(uint32_t actual, uint32_t expected, const char* what) {
    for (int32_t shift : {16, 8, 0}) {
        const int32_t a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        EXPECT_NEAR(a, e, 3) << what << ": 0x" << std::hex << actual << " for 0x" << expected;
    }
}

}  // namespace

TEST_F(FramePixels, CubesShowTheirLetterFaceUprightWhereTheCameraPutsThem) {
    PlayfieldPlanes& field = GameState.Playfield;
    const struct {
        int32_t row, column;
        uint32_t argb;
    } cells[] = {{23, 0, 0xFFFF0000u}, {23, 31, 0xFF00FF00u}, {0, 15, 0xFF0000FFu}};
    for (const auto& cell : cells) {
        field.Occupied[cell.row][cell.column] = 1;
        field.CellColour[cell.row][cell.column] = cell.argb;
    }
    DrawFrame();
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.row << ", " << cell.column);
        const uint32_t rgb = cell.argb & 0xFFFFFF;
        // The letter picture's top half (white) at the top of the face, its grey half below.
        ExpectColourNear(At(FrontFacePixel(cell.row, cell.column, 0.25f)), rgb, "top");
        ExpectColourNear(At(FrontFacePixel(cell.row, cell.column, 0.75f)),
                         ((rgb >> 1) & 0x7F7F7F) + (rgb & 0x010101), "bottom");
    }
    // Column 0 at the left, row 0 at the top.
    EXPECT_LT(FrontFacePixel(23, 0, 0.5f).x, FrontFacePixel(23, 31, 0.5f).x);
    EXPECT_LT(FrontFacePixel(0, 15, 0.5f).y, FrontFacePixel(23, 0, 0.5f).y);
}

TEST_F(FramePixels, PausedFieldShowsTheBackgroundWhereTheCubesWouldBe) {
    GameState.Playfield.Occupied[20][10] = 1;
    GameState.Playfield.CellColour[20][10] = 0xFFFF0000u;
    DrawFrame();
    const Pixel cube = FrontFacePixel(20, 10, 0.25f);
    ExpectColourNear(At(cube), 0xFF0000, "running");
    GameState.GameFlags = Started | Paused;
    DrawFrame();
    ExpectColourNear(At(cube), BackgroundRgb, "paused");
}

TEST_F(FramePixels, NextPieceStandsInTheRightmostPreviewCell) {
    for (const int32_t slot : {0, 9}) {
        for (Piece& piece : GameState.PreviewQueue.Slots) {
            piece = Piece{};
        }
        GameState.PreviewQueue.Slots[slot] = OneCubePiece(0xFFFFFF00u);
        DrawFrame();
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        // Ten square cells along the bottom of the view area, slot 0 the rightmost.
        for (uint32_t cell = 0; cell < 10; ++cell) {
            const Viewport area{ViewX + ViewWidth - ViewTenth * (cell + 1), ViewHeight - ViewTenth,
                                ViewTenth, ViewTenth};
            const int32_t drawn = CountOther(BackdropRgb, area);
            if (cell == static_cast<uint32_t>(slot)) {
                EXPECT_GT(drawn, 100) << "cell " << cell;
            } else {
                EXPECT_EQ(drawn, 0) << "cell " << cell;
            }
        }
    }
}

TEST_F(FramePixels, StatisticsStandAtTheTopLeftOfTheSidePanel) {
    GameState.Score = 88888;
    DrawFrame();
    // Line 2 of the block (lines of 25 pixels), at the panel's left edge; the panel's lower
    // part holds no text.
    const Viewport secondLine{ViewX, 25, ViewTenth, 25};
    EXPECT_GT(CountOther(BackdropRgb, secondLine), 20);
    EXPECT_EQ(CountOther(BackdropRgb, Viewport{ViewX, 400, ViewTenth, 400}), 0);
}

TEST_F(FramePixels, BandsShowTheFieldsPictureDimmedAndNothingElse) {
    for (auto& row : GameState.Playfield.Occupied) {
        for (int32_t& cell : row) {
            cell = 1;
        }
    }
    for (Piece& piece : GameState.PreviewQueue.Slots) {
        piece = OneCubePiece(0xFFFFFFFFu);
    }
    // The background picture multiplied by the bands' shade, as the device rounds it.
    const uint32_t dimmed = 0x050A14;
    const Viewport left{0, 0, ViewX, ScreenHeight};
    const Viewport right{ViewX + ViewWidth, 0, ScreenWidth - ViewX - ViewWidth, ScreenHeight};
    for (const uint32_t flags : {Started, MenuShown, Started | GameOver}) {
        GameState.GameFlags = flags;
        DrawFrame();
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << flags);
        ExpectColourNear(At(Pixel{ViewX / 2, ScreenHeight / 2}), dimmed, "left band");
        EXPECT_EQ(CountOther(At(Pixel{0, 0}), left), 0);
        EXPECT_EQ(CountOther(At(Pixel{0, 0}), right), 0);
        EXPECT_NE(At(Pixel{ViewX, ScreenHeight / 2}), At(Pixel{ViewX - 1, ScreenHeight / 2}));
    }
}
