// The device resources: the loading screen, fonts and rectangles, the 28-file loader with its
// retries, device resets, and the release of everything at the end.
#include "shell/device_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/framework.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "platform/sim/sim_platform.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "shell/music.h"
#include "shell/texture_files.h"
#include "support/game_run.h"

namespace {

// Starts the game on a recording device, runs the texture loader or loses the device, and reads
// the outcome from the global slots and from the device's log, totals and object ids. StartWith
// leaves the loading screen up and the loader's slots empty, and LoadRemainingTextures then fills
// them in a fixed order. That order ties the tests together: the place of a slot in
// SlotsInLoadOrder is also the number of its picture and of its file name.
uint8_t RedOf(const Texture* texture) {
    const DdsImage* image = RecordingDevice::ImageOf(texture);
    return image != nullptr ? image->levels.at(0).rgba.at(0) : 0;
}

// Every slot the loader fills, in its order.
std::vector<Texture**> SlotsInLoadOrder() {
    // The list holds the addresses of the slots, not the textures in them, so it can be built
    // before a load and still show what the load put there.
    std::vector<Texture**> slots;
    for (const TextureFileGroup& group : TextureFileGroups) {
        for (int32_t slot = 0; slot < group.count; ++slot) slots.push_back(&group.slots[slot]);
    }
    // The overlay belongs to no group, so it is added by hand as the last of the 28, at index 27.
    slots.push_back(&OverlayTexture);
    return slots;
}

// Only the face and the size differ between the two fonts. The rest is spelled out because the
// whole description is compared at once.
FontDesc ExpectedFont(const char* face, int32_t height, int32_t width) {
    FontDesc desc;
    desc.face = face;
    desc.height = height;
    desc.width = width;
    desc.weight = 1;
    desc.mipLevels = 0xFFFFFFFF;
    desc.charSet = 1;
    desc.outputPrecision = 7;
    desc.quality = 100;
    desc.pitchAndFamily = 100;
    return desc;
}

// The expected sizes follow the view, which can be narrower than the desktop. On 1920 by 1080 the
// tenth is 144 and not 192, as 1080 lines at 4:3 make a view 1440 wide. The other desktops are 4:3
// themselves, so 1024 gives 102 with the fraction dropped.
struct DesktopCase {
    int32_t width, height;
    int32_t courierHeight, courierWidth, viewTenth;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside DesktopCase; a
// failing case is then shown as 1920x1080 instead of raw bytes.
void PrintTo(const DesktopCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class DeviceCreation : public GameRunTest, public ::testing::WithParamInterface<DesktopCase> {};

}  // namespace

TEST_P(DeviceCreation, ShowsBlackThenMakesTheLoadingScreenTheFontsAndTheRectangles) {
    const DesktopCase& c = GetParam();
    StartWith({}, c.width, c.height);
    const std::vector<DeviceCall>& log = TheDevice()->Log();
    ASSERT_GE(log.size(), 2u);
    const ClearCall* clear = std::get_if<ClearCall>(&log[0]);
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->target);
    EXPECT_EQ(clear->argb, 0u);
    EXPECT_EQ(clear->depth, 1.0f);
    EXPECT_NE(std::get_if<PresentCall>(&log[1]), nullptr);

    EXPECT_EQ(RedOf(InterfaceTextures[LoadingScreenSlot]), LoadingScreenRed);
    for (Texture** slot : SlotsInLoadOrder()) EXPECT_EQ(*slot, nullptr);

    // A missing font has to end the test here, because the descriptions below are read through the
    // pointer.
    ASSERT_NE(ArialFont, nullptr);
    ASSERT_NE(CourierFont, nullptr);
    EXPECT_EQ(*RecordingDevice::DescOf(ArialFont), ExpectedFont("Arial", 25, 12));
    EXPECT_EQ(*RecordingDevice::DescOf(CourierFont),
              ExpectedFont("Courier New", c.courierHeight, c.courierWidth));
    EXPECT_EQ(StatsTextRect, (TextRect{0, 0, 400, c.height}));
    EXPECT_EQ(MessageTextRect, (TextRect{c.viewTenth, 100, c.width, c.height}));
}

INSTANTIATE_TEST_SUITE_P(Desktops, DeviceCreation,
                         ::testing::Values(DesktopCase{1024, 768, 18, 9, 102},
                                           DesktopCase{1280, 960, 22, 11, 128},
                                           DesktopCase{1920, 1080, 25, 12, 144},
                                           // Here a divisor of 2048 would give a width of 16.
                                           DesktopCase{1920, 1440, 33, 17, 192}));

TEST_F(GameRunTest, TheLoaderFillsEachSlotFromItsOwnFileAndEndsTheLoading) {
    StartWith();
    Texture* loadingScreen = InterfaceTextures[LoadingScreenSlot];
    // The loading screen is never opened again.
    std::filesystem::remove(LoadingScreenTextureFile());
    ASSERT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    EXPECT_EQ(GameState.GameFlags & Loading, 0u);
    const std::vector<Texture**> slots = SlotsInLoadOrder();
    ASSERT_EQ(slots.size(), 28u);
    for (size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(RedOf(*slots[k]), PictureRed(static_cast<int32_t>(k)))
            << TexturesInLoadOrder()[k];
    }
    EXPECT_EQ(InterfaceTextures[LoadingScreenSlot], loadingScreen);
}

namespace {

// The files load in the order interface, backgrounds, letters, bonuses, overlay. The interface
// group has 13 files without the loading screen, so background2 comes after 13 + 2 = 15 textures
// and bonus0 after 13 + 3 + 8 = 24.
struct MissingCase {
    const char* file;
    size_t loadedBefore;  // slots filled before the loader reaches it
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << c.file;
}

class MissingTexture : public GameRunTest, public ::testing::WithParamInterface<MissingCase> {};

}  // namespace

TEST_P(MissingTexture, StopsTheLoaderThereKeepsWhatItLoadedAndRetriesAFewTimesASecond) {
    const MissingCase& c = GetParam();
    StartWith({c.file});
    const ObjectTotals& textures = TheDevice()->Objects(ObjectKind::Texture);
    ::testing::internal::CaptureStderr();
    // The first call tries the file at 0 ms and fails; the other three come less than 250 ms
    // later. All four return false, yet the message appears once.
    for (uint32_t ms : {0u, 0u, 100u, 249u}) {
        sim::SetClock(ms);
        EXPECT_FALSE(LoadRemainingTextures(*CurrentDevice()));
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string(c.file) + ": file not found\n");
    EXPECT_NE(GameState.GameFlags & Loading, 0u);
    const std::vector<Texture**> slots = SlotsInLoadOrder();
    for (size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(*slots[k] != nullptr, k < c.loadedBefore) << TexturesInLoadOrder()[k];
    }
    // The 1 is the loading screen, made at start-up. With background2 missing the total is 16,
    // however often the loader was called.
    EXPECT_EQ(textures.created, static_cast<int32_t>(1 + c.loadedBefore));

    // The file put back is taken by the next try, a quarter of a second after the last, which
    // loads only what is still missing.
    WriteGameFiles(folder_.Path(), {}, "0");
    ::testing::internal::CaptureStderr();
    // The clock still stands at 249, one millisecond short, so the loader returns false although
    // the file is back.
    EXPECT_FALSE(LoadRemainingTextures(*CurrentDevice()));
    sim::SetClock(250);
    EXPECT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(GameState.GameFlags & Loading, 0u);
    // These are the loader's 28 textures and the loading screen. Created and live agree, so no
    // texture was loaded twice or dropped between the tries.
    EXPECT_EQ(textures.created, 29);
    EXPECT_EQ(textures.Live(), 29);
}

INSTANTIATE_TEST_SUITE_P(Files, MissingTexture,
                         ::testing::Values(MissingCase{"Textures/interface/interface0.dds", 0},
                                           MissingCase{"Textures/interface/interface12.dds", 12},
                                           MissingCase{"Textures/backgrounds/background2.dds", 15},
                                           MissingCase{"Textures/bonuses/bonus0.dds", 24},
                                           MissingCase{"Textures/LETTERS_tex/nitt.dds", 27}));

TEST_F(GameRunTest, ADeviceResetMakesNewFontsAndKeepsTheTextures) {
    StartWith({}, 1280, 800);
    ASSERT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    const uint32_t arial = RecordingDevice::IdOf(ArialFont);
    const uint32_t courier = RecordingDevice::IdOf(CourierFont);
    const uint32_t letter = RecordingDevice::IdOf(LetterTextures[3]);
    sim::LoseDevice();
    RenderOneFrame();
    // Without a reset the texture check below would pass for nothing, so the count is asserted
    // first.
    ASSERT_EQ(sim::Framework().deviceResets, 1);
    EXPECT_NE(RecordingDevice::IdOf(ArialFont), arial);
    EXPECT_NE(RecordingDevice::IdOf(CourierFont), courier);
    EXPECT_EQ(TheDevice()->Objects(ObjectKind::Font).Live(), 2);
    EXPECT_EQ(RecordingDevice::IdOf(LetterTextures[3]), letter);
    EXPECT_EQ(StatsTextRect, (TextRect{0, 0, 400, 800}));
}

TEST_F(GameRunTest, DestructionReleasesEverythingInItsOrder) {
    StartWith();
    ASSERT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    RecordingDevice& device = *TheDevice();
    FieldCubeBuffer = device.CreateVertexBuffer(24, VertexFormat::Cube);
    PreviewCubeBuffer = device.CreateVertexBuffer(24, VertexFormat::Cube);
    ScreenQuadBuffer = device.CreateVertexBuffer(28, VertexFormat::Screen);

    // The ids have to be read while the objects still exist, before the teardown releases them.
    std::vector<uint32_t> expected = {RecordingDevice::IdOf(CourierFont),
                                      RecordingDevice::IdOf(ArialFont),
                                      RecordingDevice::IdOf(OverlayTexture)};
    for (Texture* const* group : {InterfaceTextures, BonusTextures, LetterTextures}) {
        // The arrays have decayed to pointers in this list, so their lengths are restated. The
        // interface count is 14 here, not 13, as the loading screen is released with its group.
        const size_t count = group == InterfaceTextures ? 14 : group == BonusTextures ? 3 : 8;
        for (size_t i = 0; i < count; ++i) expected.push_back(RecordingDevice::IdOf(group[i]));
    }
    for (Texture* texture : BackgroundTextures) expected.push_back(RecordingDevice::IdOf(texture));
    for (VertexBuffer* buffer : {ScreenQuadBuffer, PreviewCubeBuffer, FieldCubeBuffer}) {
        expected.push_back(RecordingDevice::IdOf(buffer));
    }

    // Drops the entries of start-up and loading, so that the log holds just what the teardown
    // does.
    device.ClearLog();
    OnDeviceDestroyed();
    std::vector<uint32_t> released;
    for (const ReleaseObjectCall* call : CallsOf<ReleaseObjectCall>(device.Log())) {
        released.push_back(call->id);
    }
    EXPECT_EQ(released, expected);
    EXPECT_EQ(device.LiveObjects(), 0);
    EXPECT_EQ(MusicLoader, nullptr);
    EXPECT_EQ(MusicPerformance, nullptr);
    EXPECT_EQ(MusicSegment, nullptr);
    EXPECT_EQ(sim::Music().liveObjects, 0);
    EXPECT_FALSE(sim::Music().playing);
}
