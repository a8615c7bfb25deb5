// The device callbacks: black at once and the loading screen with the device, fonts and
// rectangles at each reset, and the release of everything at the end.
#include "shell/device_callbacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/background_music.h"
#include "platform/framework.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "render/vertex_batches.h"
#include "support/game_run.h"
#include "view/device_resources.h"
#include "view/texture_files.h"
#include "view/texture_loader.h"

namespace {

// One desktop size with the font sizes and rectangle it must lead to.
struct DesktopCase {
    int32_t width, height;
    // These follow the view's height, not the desktop's: 1280x960 and 1280x1024 expect the same
    // four numbers because the view is 960 high in both.
    int32_t courierHeight, courierWidth, arialHeight, arialWidth;
    int32_t viewX, viewY;  // where the view area stands on the screen
    TextRect message;      // the field's part of the view, from 100/768 of its height down
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DesktopCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DesktopCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class DeviceCreation : public GameRunTest, public ::testing::WithParamInterface<DesktopCase> {};

}  // namespace

// Checks the order through the device's log: the first two commands must be the clear and its
// presentation, so black is on the screen before any other device work.
TEST_P(DeviceCreation, ShowsBlackThenMakesTheLoadingScreenTheFontsAndTheRectangles) {
    const DesktopCase& c = GetParam();
    StartWith({}, c.width, c.height);
    const std::vector<DeviceCommand>& log = TheDevice()->Log();
    // Stops the test here if the log is too short, since the next checks index entries 0 and 1.
    ASSERT_GE(log.size(), 2u);
    const ClearCommand* clear = std::get_if<ClearCommand>(&log[0]);
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->target);
    EXPECT_EQ(clear->argb, 0u);
    EXPECT_EQ(clear->depth, 1.0f);
    EXPECT_NE(std::get_if<PresentCommand>(&log[1]), nullptr);

    EXPECT_EQ(PictureRedOf(InterfaceTextures[LoadingScreenSlot]), LoadingScreenRed);
    // Only the loading screen's texture exists at this point; the slots that later passes fill
    // must still be null.
    for (Texture** slot : TextureSlotsInLoadOrder()) {
        EXPECT_EQ(*slot, nullptr);
    }

    ASSERT_NE(ArialFont, nullptr);
    ASSERT_NE(CourierFont, nullptr);
    EXPECT_EQ(*RecordingDevice::DescOf(ArialFont),
              (FontDesc{"Arial", c.arialHeight, c.arialWidth}));
    EXPECT_EQ(*RecordingDevice::DescOf(CourierFont),
              (FontDesc{"Courier New", c.courierHeight, c.courierWidth}));
    EXPECT_EQ(MessageTextRect, c.message);
}

// The view keeps a 4:3 shape and is centred. On 1920x1080 it is 1440 wide and starts at 240, so
// the message's left edge is 240 + 1440 / 10 = 384 and its right edge 240 + 1440 = 1680. On
// 1280x1024 it starts 32 down, so the top is 32 + 960 * 100 / 768 = 157.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DeviceCreation,
    ::testing::Values(DesktopCase{1024, 768, 18, 9, 25, 12, 0, 0, {102, 100, 1024, 666}},
                      DesktopCase{1280, 960, 22, 11, 31, 15, 0, 0, {128, 125, 1280, 832}},
                      DesktopCase{1280, 1024, 22, 11, 31, 15, 0, 32, {128, 157, 1280, 864}},
                      DesktopCase{1920, 1080, 25, 12, 35, 16, 240, 0, {384, 140, 1680, 936}},
                      // Here a divisor of 2048 would give a width of 16.
                      DesktopCase{1920, 1440, 33, 17, 46, 22, 0, 0, {192, 187, 1920, 1248}},
                      DesktopCase{640, 480, 11, 5, 15, 7, 0, 0, {64, 62, 640, 416}},
                      DesktopCase{3840, 2160, 50, 25, 70, 33, 480, 0, {768, 281, 3360, 1872}}));

TEST_F(GameRunTest, ADeviceResetMakesNewFontsAndKeepsTheTextures) {
    StartWith({}, 1280, 800);
    ASSERT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    // Recorded names are compared instead of pointers, because a new font may be given the address
    // of one already freed.
    const ObjectName arial = RecordingDevice::IdOf(ArialFont);
    const ObjectName courier = RecordingDevice::IdOf(CourierFont);
    const ObjectName letter = RecordingDevice::IdOf(LetterTextures[3]);
    sim::LoseDevice();
    RenderOneFrame();
    ASSERT_EQ(sim::Framework().deviceResets, 1);
    EXPECT_NE(RecordingDevice::IdOf(ArialFont), arial);
    EXPECT_NE(RecordingDevice::IdOf(CourierFont), courier);
    // Two live fonts, not four, means that the old pair was released and not just replaced.
    EXPECT_EQ(TheDevice()->Objects(ObjectKind::Font).Live(), 2);
    EXPECT_EQ(RecordingDevice::IdOf(LetterTextures[3]), letter);
}

// Compares the full list of release commands with one built by hand, so a missing, extra or
// reordered release fails the test.
TEST_F(GameRunTest, DestructionReleasesEverythingInItsOrder) {
    StartWith();
    ASSERT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    RecordingDevice& device = *TheDevice();
    // The three buffers are made by hand so that each pointer holds an object whose release can be
    // expected.
    FieldCubeBuffer = device.CreateVertexBuffer(24);
    PreviewCubeBuffer = device.CreateVertexBuffer(24);
    ScreenQuadBuffer = device.CreateVertexBuffer(28);

    // The names must be collected before OnDeviceDestroyed runs, as the objects cannot be asked
    // for them once released.
    std::vector<ObjectName> expected = {
        RecordingDevice::IdOf(CourierFont), RecordingDevice::IdOf(ArialFont),
        RecordingDevice::IdOf(OverlayTexture), RecordingDevice::IdOf(LetterInkTexture),
        RecordingDevice::IdOf(SettingsBackdropTexture)};
    for (Texture* const* group : {InterfaceTextures, BonusTextures, LetterTextures}) {
        // In the list above the arrays have decayed to pointers and lost their lengths, so the
        // count is picked by comparing addresses. It must change with the size of these arrays.
        const size_t count = group == InterfaceTextures ? 14 : group == BonusTextures ? 3 : 8;
        for (size_t i = 0; i < count; ++i) {
            expected.push_back(RecordingDevice::IdOf(group[i]));
        }
    }
    for (Texture* texture : BackgroundTextures) {
        expected.push_back(RecordingDevice::IdOf(texture));
    }
    for (VertexBuffer* buffer : {ScreenQuadBuffer, PreviewCubeBuffer, FieldCubeBuffer}) {
        expected.push_back(RecordingDevice::IdOf(buffer));
    }

    // Drops the commands of start-up and loading, so that the log holds only what the destruction
    // does.
    device.ClearLog();
    OnDeviceDestroyed();
    std::vector<ObjectName> released;
    for (const ReleaseObjectCommand* call : CommandsOf<ReleaseObjectCommand>(device.Log())) {
        released.push_back(call->name);
    }
    EXPECT_EQ(released, expected);
    EXPECT_EQ(device.LiveObjects(), 0);
    // The music goes with the device too. Its objects are not in the device's log, so they are
    // checked by their pointers and by the simulated music's own count.
    EXPECT_EQ(TrackLoader, nullptr);
    EXPECT_EQ(TrackPlayer, nullptr);
    EXPECT_EQ(BackgroundTrack, nullptr);
    EXPECT_EQ(sim::Music().liveObjects, 0);
    EXPECT_FALSE(sim::Music().playing);
}
