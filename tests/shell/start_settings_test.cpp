// Start-up with the player's settings: read before the window and the music are made, and never
// from the player's real settings on the simulated platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "rules/player_settings.h"
#include "store/settings_file.h"
#include "support/game_run.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    // An ofstream does not create missing folders and reports no failure here, so the parent
    // folders must exist first. The stream is a temporary, so the file is flushed and closed when
    // the statement ends.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST_F(GameRunTest, StartUpTakesTheSettingsFileForTheWindowAndTheMusic) {
    // Folder and file must both be in place before StartWith, because the settings are read during
    // start-up.
    configFolder_ = (folder_.Path() / "config").string();
    WriteFile(SettingsFileIn(configFolder_), "music_volume = 25\nscreen = window\n");
    ::testing::internal::CaptureStderr();
    StartWith();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PlayerSettings.MusicVolumePercent, 25);
    EXPECT_EQ(sim::Music().volumePercent, 25);
    EXPECT_FALSE(sim::Framework().fullScreen);
    EXPECT_TRUE(sim::Music().playing);
}

TEST_F(GameRunTest, TheSimulatedGameNeverTouchesThePlayersRealSettings) {
    const fs::path home = folder_.Path() / "home";
    // Volume 0 in both places makes a stray read visible: either file would turn the expected 100
    // below into 0.
    WriteFile(home / ".config/morvek/settings.ini", "music_volume = 0\n");
    WriteFile(home / "xdg/morvek/settings.ini", "music_volume = 0\n");
    const char* savedHome = std::getenv("HOME");
    // Copied into a string because the setenv call below may invalidate the pointer getenv
    // returned.
    const std::string oldHome = savedHome != nullptr ? savedHome : "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "xdg").c_str(), 1);
    StartWith();
    // The environment is put back before the expectations, so a failing one leaves no changed HOME
    // to later tests.
    unsetenv("XDG_CONFIG_HOME");
    if (savedHome != nullptr) {
        setenv("HOME", oldHome.c_str(), 1);
    }
    EXPECT_EQ(PlayerSettings, PlayerSettingsRecord{});
    EXPECT_EQ(sim::Music().volumePercent, 100);
}
