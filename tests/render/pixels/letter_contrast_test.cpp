// The letters on the cubes, measured on the frame the GL device draws with the game's own
// textures: every letter stands out from its face by 4.5:1 or more on each piece colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/matrix.h"
#include "platform/sdl/offscreen_gl.h"
#include "platform/sim/recording_device.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_platform.h"
#include "render/frame_composition.h"
#include "render/playfield_drawing.h"
#include "rules/game_state.h"
#include "rules/piece_generator.h"
#include "shell/entry.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"
#include "view/texture_loader.h"

namespace {

constexpr int32_t ScreenWidth = 1024, ScreenHeight = 768;

double LinearLight(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const uint8_t* rgba) {
    return 0.2126 * LinearLight(rgba[0]) + 0.7152 * LinearLight(rgba[1]) +
           0.0722 * LinearLight(rgba[2]);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class LetterContrast : public ::testing::Test {
  protected:
    // One off-screen device for the whole run, as the GL device's own tests keep theirs: the
    // driver keeps some memory of every context it made.
    static void SetUpTestSuite() {
        if (offscreen_ != nullptr) {
            return;
        }
        std::string error;
        offscreen_ = CreateOffscreenGl(ScreenWidth, ScreenHeight, error);
        ASSERT_NE(offscreen_, nullptr) << error;
    }

    void SetUp() override {
        ASSERT_NE(offscreen_, nullptr);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(MORVEK_GAME_DIR);
        sim::Reset();
        sim::ResetFramework();
        sim::SetDesktopSize(ScreenWidth, ScreenHeight);
        ResetProgramToStart();
        ComputeScreenLayout();
        recorder_ = std::make_unique<RecordingDevice>(ScreenWidth, ScreenHeight);
        recorder_->SetForwardDevice(&OffscreenDevice(*offscreen_));
        std::string why;
        ASSERT_TRUE(LoadLoadingScreen(*recorder_, why)) << why;
        ASSERT_TRUE(LoadRemainingTextures(*recorder_));
        MakeFontsAndTextRects(*recorder_);
        GameState.GameFlags = MenuShown;
        DrawFrame();
        GameState.GameFlags = Started;
    }

    void TearDown() override {
        ReleaseDeviceResources();
        recorder_.reset();
        std::filesystem::current_path(previous_);
    }

    void DrawFrame() {
        recorder_->ClearLog();
        OnFrameDraw(*recorder_, 0.0, 0.0f);
        int32_t width = 0, height = 0;
        ASSERT_TRUE(ReadBackFrame(OffscreenDevice(*offscreen_), picture_, width, height));
        width_ = width;
    }

    // Where a point of the field lands on the screen.
    void ScreenPoint(const glm::vec3& point, int32_t& x, int32_t& y) const {
        const Matrix camera = MatrixMultiply(FieldViewMatrix(), FieldProjectionMatrix());
        const glm::vec4 clip = TransformPoint(point, camera);
        const Viewport& v = FieldViewportUsed();
        x = static_cast<int32_t>(static_cast<float>(v.x) +
                                 (clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(v.width));
        y = static_cast<int32_t>(static_cast<float>(v.y) +
                                 (1.0f - clip.y / clip.w) * 0.5f * static_cast<float>(v.height));
    }

    const Viewport& FieldViewportUsed() const {
        for (const DrawSnapshot& draw : recorder_->Draws()) {
            if (draw.format == VertexFormat::Cube) {
                return draw.viewport;
            }
        }
        static const Viewport none{};
        ADD_FAILURE() << "no cube drawn";
        return none;
    }

    // The contrast of the letter against the face of cell (row, column): the face's common
    // shade, its median, against the shade farthest from it, the letter's body.
    double LetterContrastOfCell(int32_t row, int32_t column) const {
        const ScreenLayoutMetrics& l = ScreenLayout;
        const float x1 = l.CellWidth * 32.0f - l.CellWidth * static_cast<float>(column);
        const float y1 = l.CellHeight * 24.0f - l.CellHeight * static_cast<float>(row);
        // Inside the bevel: the panel that carries the letter and its value.
        const float inset = l.CellWidth * 0.14f;
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        ScreenPoint({x1 - inset, y1 - inset, l.CellWidth}, left, top);
        ScreenPoint({x1 - l.CellWidth + inset, y1 - l.CellHeight + inset, l.CellWidth}, right,
                    bottom);
        std::vector<double> shades;
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                shades.push_back(Luminance(&picture_[4 * (static_cast<size_t>(y) * width_ + x)]));
            }
        }
        if (shades.size() < 50) {
            ADD_FAILURE() << "a face of " << shades.size() << " pixels";
            return 0.0;
        }
        std::sort(shades.begin(), shades.end());
        const double face = shades[shades.size() / 2];
        // A few pixels in: the letter's body, not the edge where it blends into the face.
        const double darkest = shades[shades.size() / 50];
        const double lightest = shades[shades.size() - 1 - shades.size() / 50];
        return std::max(Contrast(face, darkest), Contrast(face, lightest));
    }

  private:
    static OffscreenGl* offscreen_;
    std::unique_ptr<RecordingDevice> recorder_;
    std::vector<uint8_t> picture_;
    size_t width_ = 0;
    std::filesystem::path previous_;
};

OffscreenGl* LetterContrast::offscreen_ = nullptr;

}  // namespace

TEST_F(LetterContrast, EveryLetterStandsOutOnEveryPieceColour) {
    // Each colour on a row of its own, every letter in it, low in the field as a stack stands.
    for (int32_t colour = 0; colour < PieceColourCount; ++colour) {
        for (int32_t letter = 0; letter < 8; ++letter) {
            const int32_t row = 19 + colour, column = 8 + 2 * letter;
            GameState.Playfield.Occupied[row][column] = 1;
            GameState.Playfield.CellColour[row][column] = PieceColours[colour];
            GameState.Playfield.CellLetter[row][column] = letter;
        }
    }
    DrawFrame();
    for (int32_t colour = 0; colour < PieceColourCount; ++colour) {
        for (int32_t letter = 0; letter < 8; ++letter) {
            EXPECT_GE(LetterContrastOfCell(19 + colour, 8 + 2 * letter), 4.5)
                << "colour 0x" << std::hex << PieceColours[colour] << std::dec << ", letter "
                << letter;
        }
    }
}
