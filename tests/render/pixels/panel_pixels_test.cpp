// The side panel as a player sees it at each desktop size: every number the game writes stands
// inside a dark bar of the game view's backdrop (the generated picture), with a margin all round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/offscreen_gl.h"
#include "platform/sim/recording_device.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_platform.h"
#include "platform/texture_file.h"
#include "render/frame_composition.h"
#include "rules/game_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"
#include "view/view_placement.h"

namespace {

struct Picture {
    std::vector<uint8_t> rgba;
    int32_t width = 0, height = 0;

    const uint8_t* At(int32_t x, int32_t y) const {
        return &rgba[4 * (static_cast<size_t>(y) * static_cast<size_t>(width) +
                          static_cast<size_t>(x))];
    }
    // The numbers are white; the labels are gold (blue 0x4A) and the panel's art darker.
    bool IsNumberInk(int32_t x, int32_t y) const {
        const uint8_t* p = At(x, y);
        return std::min({p[0], p[1], p[2]}) > 110;
    }
    // The bars are a near-black well; the panel around them is a lighter navy.
    bool IsBar(int32_t x, int32_t y) const {
        const uint8_t* p = At(x, y);
        return std::max({p[0], p[1], p[2]}) < 45;
    }
};

struct Box {
    int32_t left, top, right, bottom;  // inclusive
};

// The white marks in the panel's upper half, one box per band of rows that holds any.
std::vector<Box> NumberBoxes(const Picture& picture, const Box& panel) {
    std::vector<Box> boxes;
    bool inBand = false;
    for (int32_t y = panel.top; y <= panel.bottom; ++y) {
        int32_t left = panel.right + 1, right = panel.left - 1;
        for (int32_t x = panel.left; x <= panel.right; ++x) {
            if (picture.IsNumberInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const bool ink = left <= right;
        if (ink && !inBand) {
            boxes.push_back(Box{left, y, right, y});
        } else if (ink) {
            Box& box = boxes.back();
            box = Box{std::min(box.left, left), box.top, std::max(box.right, right), y};
        }
        inBand = ink;
    }
    return boxes;
}

// Pixels from 2 to `margin` + 1 outside the box (past the glyphs' soft edges) that are not bar.
int32_t NonBarAround(const Picture& picture, const Box& box, int32_t margin) {
    int32_t count = 0;
    const int32_t reach = margin + 1;
    for (int32_t y = box.top - reach; y <= box.bottom + reach; ++y) {
        for (int32_t x = box.left - reach; x <= box.right + reach; ++x) {
            const bool nearGlyphs =
                x >= box.left - 1 && x <= box.right + 1 && y >= box.top - 1 && y <= box.bottom + 1;
            const bool onScreen = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
            if (!nearGlyphs && (!onScreen || !picture.IsBar(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

// A 1 x 1 texture of one colour.
Texture* Plain(Device& device, uint32_t rgb) {
    DdsImage image;
    image.levels.push_back(
        DdsLevel{1,
                 1,
                 {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                  static_cast<uint8_t>(rgb), 255}});
    return device.CreateTexture(image);
}

// One off-screen device per size for the whole run, kept as the GL device's own tests keep
// theirs: the driver does not give back all it took for a context that is destroyed.
OffscreenGl* OffscreenOfSize(int32_t width, int32_t height, std::string& error) {
    // Plain values, never destroyed: the leak checker runs after static destructors.
    struct Made {
        int32_t width, height;
        OffscreenGl* offscreen;
    };
    static Made made[16];
    static size_t count = 0;
    for (size_t i = 0; i < count; ++i) {
        if (made[i].width == width && made[i].height == height) {
            return made[i].offscreen;
        }
    }
    OffscreenGl* offscreen = CreateOffscreenGl(width, height, error);
    if (offscreen != nullptr && count < std::size(made)) {
        made[count++] = Made{width, height, offscreen};
    }
    return offscreen;
}

class PanelPixels : public ::testing::TestWithParam<std::pair<int32_t, int32_t>> {
  protected:
    void TearDown() override {
        ReleaseDeviceResources();
        recorder_.reset();
    }

    // The game view of a running game with wide numbers, drawn at the desktop size.
    Picture DrawGameView(int32_t width, int32_t height) {
        std::string error;
        offscreen_ = OffscreenOfSize(width, height, error);
        EXPECT_NE(offscreen_, nullptr) << error;
        if (offscreen_ == nullptr) {
            return {};
        }
        sim::Reset();
        sim::ResetFramework();
        sim::SetDesktopSize(width, height);
        ComputeScreenLayout();
        recorder_ = std::make_unique<RecordingDevice>(width, height);
        recorder_->SetForwardDevice(&OffscreenDevice(*offscreen_));
        const std::string backdrop = MORVEK_GAME_DIR "/Textures/interface/interface0.dds";
        InterfaceTextures[0] = LoadTextureFile(*recorder_, backdrop.c_str(), error);
        EXPECT_NE(InterfaceTextures[0], nullptr) << error;
        for (Texture*& slot : BackgroundTextures) {
            slot = Plain(*recorder_, 0x102040);
        }
        MakeFontsAndTextRects(*recorder_);
        GameState = GameStateRecord{};
        // The menu frame first, as at start: its view quad is the game view's backdrop.
        GameState.GameFlags = MenuShown;
        OnFrameDraw(*recorder_, 0.0, 0.0f);
        GameState.GameFlags = Started;
        GameState.Score = 2480736;
        GameState.RowsCleared = 1085;
        GameState.SquareClears = 478;
        GameState.PiecesPlaced = 40961;
        GameState.Level = 49;
        OnFrameDraw(*recorder_, 0.0, 0.0f);
        Picture picture;
        EXPECT_TRUE(ReadBackFrame(OffscreenDevice(*offscreen_), picture.rgba, picture.width,
                                  picture.height));
        if (const char* folder = std::getenv("MORVEK_PIXEL_SHOTS")) {
            WritePng((std::string(folder) + "/panel-" + std::to_string(width) + "x" +
                      std::to_string(height) + ".png")
                         .c_str(),
                     picture.rgba, picture.width, picture.height);
        }
        return picture;
    }

  private:
    OffscreenGl* offscreen_ = nullptr;
    std::unique_ptr<RecordingDevice> recorder_;
};

}  // namespace

TEST_P(PanelPixels, EveryNumberStandsInsideItsBar) {
    const auto [width, height] = GetParam();
    const Picture picture = DrawGameView(width, height);
    ASSERT_EQ(picture.width, width);
    const ScreenPoint origin = ViewOrigin();
    const ScreenLayoutMetrics& l = ScreenLayout;
    // The statistics' half of the panel; the key hints below are not white.
    const Box panel{origin.x, origin.y, origin.x + l.ViewTenth - 1, origin.y + l.ViewHeight / 2};
    const std::vector<Box> boxes = NumberBoxes(picture, panel);
    ASSERT_EQ(boxes.size(), 5u);
    // Two pixels at 640 x 480, growing with the view.
    const int32_t margin = std::max(2, l.ViewHeight / 240);
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "number " << i);
        EXPECT_GT(boxes[i].left, origin.x + margin);
        EXPECT_EQ(NonBarAround(picture, boxes[i], margin), 0)
            << "box " << boxes[i].left << ", " << boxes[i].top << " to " << boxes[i].right << ", "
            << boxes[i].bottom;
    }
}

// The sizes of the layout table, and the largest common one.
INSTANTIATE_TEST_SUITE_P(Desktops, PanelPixels,
                         ::testing::Values(std::pair{640, 480}, std::pair{1024, 768},
                                           std::pair{1280, 1024}, std::pair{1280, 800},
                                           std::pair{1366, 768}, std::pair{1680, 1050},
                                           std::pair{1920, 1080}, std::pair{3840, 2160}),
                         [](const auto& named) {
                             return std::to_string(named.param.first) + "x" +
                                    std::to_string(named.param.second);
                         });
