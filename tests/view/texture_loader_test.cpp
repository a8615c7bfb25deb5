// The texture loader: each slot from its own file, a missing file retried a few times a second
// and named once, and only what is still missing loaded once it is back.
#include "view/texture_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/framework.h"
#include "platform/sim/sim_platform.h"
#include "support/game_run.h"
#include "view/device_resources.h"
#include "view/texture_files.h"

TEST_F(GameRunTest, TheLoaderFillsEachSlotFromItsOwnFile) {
    StartWith();
    Texture* loadingScreen = InterfaceTextures[LoadingScreenSlot];
    // The loading screen is never opened again.
    std::filesystem::remove(LoadingScreenTextureFile());
    ASSERT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    const std::vector<Texture**> slots = TextureSlotsInLoadOrder();
    ASSERT_EQ(slots.size(), 30u);
    for (size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(PictureRedOf(*slots[k]), PictureRed(static_cast<int32_t>(k)))
            << TexturesInLoadOrder()[k];
    }
    EXPECT_EQ(InterfaceTextures[LoadingScreenSlot], loadingScreen);
}

namespace {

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
    for (uint32_t ms : {0u, 0u, 100u, 249u}) {
        sim::SetClock(ms);
        EXPECT_FALSE(LoadRemainingTextures(*CurrentDevice()));
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string(c.file) + ": file not found\n");
    const std::vector<Texture**> slots = TextureSlotsInLoadOrder();
    for (size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(*slots[k] != nullptr, k < c.loadedBefore) << TexturesInLoadOrder()[k];
    }
    EXPECT_EQ(textures.created, static_cast<int32_t>(1 + c.loadedBefore));

    // The file put back is taken by the next try, a quarter of a second after the last, which
    // loads only what is still missing.
    WriteGameFiles(folder_.Path(), {}, "0");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadRemainingTextures(*CurrentDevice()));
    sim::SetClock(250);
    EXPECT_TRUE(LoadRemainingTextures(*CurrentDevice()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(textures.created, 31);
    EXPECT_EQ(textures.Live(), 31);
}

INSTANTIATE_TEST_SUITE_P(Files, MissingTexture,
                         ::testing::Values(MissingCase{"Textures/interface/interface0.dds", 0},
                                           MissingCase{"Textures/interface/interface12.dds", 12},
                                           MissingCase{"Textures/backgrounds/background2.dds", 15},
                                           MissingCase{"Textures/bonuses/bonus0.dds", 24},
                                           MissingCase{"Textures/LETTERS_tex/ink.dds", 27},
                                           MissingCase{"Textures/LETTERS_tex/nitt.dds", 28},
                                           MissingCase{SettingsBackdropFile, 29}));
