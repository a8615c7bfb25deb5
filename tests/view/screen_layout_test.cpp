// The screen layout for the desktops players have.
#include "view/screen_layout.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"

namespace {

// Checks the layout worked out from a simulated desktop against a table of expected numbers. For
// each row the test resets the platform, sets the desktop size and only then calls
// ComputeScreenLayout, which fills the shared ScreenLayout that the checks read. The table covers
// desktops of 4:3, taller and wider: 1280 x 1024 loses height to give a view of 1280 x 960, and
// 1920 x 1080 loses width to give 1440 x 1080.
struct LayoutCase {
    int32_t screenWidth, screenHeight;
    int32_t viewWidth, viewHeight;
    float cellWidth;
    int32_t fieldWidth, fieldHeight, viewTenth;
    float cameraDistance;
};

class ScreenLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

TEST_P(ScreenLayoutTable, DerivesTheViewAreaAndCameraFromTheDesktop) {
    const LayoutCase& c = GetParam();
    sim::Reset();
    sim::SetDesktopSize(c.screenWidth, c.screenHeight);
    ComputeScreenLayout();
    EXPECT_EQ(ScreenLayout.ViewWidth, c.viewWidth);
    EXPECT_EQ(ScreenLayout.ViewHeight, c.viewHeight);
    // Exact comparison works because the expected fractions, such as 33.25 and 1194.921875, have
    // exact binary forms.
    EXPECT_EQ(ScreenLayout.CellWidth, c.cellWidth);
    EXPECT_EQ(ScreenLayout.CellHeight, c.cellWidth);
    EXPECT_EQ(ScreenLayout.FieldWidth, c.fieldWidth);
    EXPECT_EQ(ScreenLayout.FieldHeight, c.fieldHeight);
    EXPECT_EQ(ScreenLayout.ViewTenth, c.viewTenth);
    EXPECT_EQ(ScreenLayout.CameraDistance, c.cameraDistance);
    EXPECT_EQ(ScreenLayout.CameraZ, c.cameraDistance);
    EXPECT_EQ(ScreenLayout.CameraHomeX, static_cast<float>(c.viewWidth) * 0.5f);
}

// The 1280 x 800 row shows the rounding: a cell is 1064 / 32 = 33.25 wide, but the field counts
// whole cells of 33, giving 1056 x 792, and a tenth of 1064 is cut to 106.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ScreenLayoutTable,
    ::testing::Values(LayoutCase{640, 480, 640, 480, 20.0f, 640, 480, 64, 718.75f},
                      LayoutCase{1024, 768, 1024, 768, 32.0f, 1024, 768, 102, 1150.0f},
                      LayoutCase{1280, 1024, 1280, 960, 40.0f, 1280, 960, 128, 1437.5f},
                      LayoutCase{1280, 800, 1064, 800, 33.25f, 1056, 792, 106, 1194.921875f},
                      LayoutCase{1366, 768, 1024, 768, 32.0f, 1024, 768, 102, 1150.0f},
                      LayoutCase{1680, 1050, 1400, 1050, 43.75f, 1376, 1032, 140, 1572.265625f},
                      LayoutCase{1920, 1080, 1440, 1080, 45.0f, 1440, 1080, 144, 1617.1875f}));
