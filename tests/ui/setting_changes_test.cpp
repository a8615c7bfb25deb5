// A changed setting acts at once through the floor it belongs to, and is kept; Alt+Enter's
// switch is kept too.
#include "ui/setting_changes.h"

#include "audio/background_music.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "rules/settings_rows.h"
#include "settings_files.h"

namespace {

// Calls ChangeSetting for one row at a time and checks both ends of the change: what the simulated
// music player or window shows, and what the settings file then says. The fixture lets its base
// class reset the platform and provide a settings folder, then clears the music and window
// simulations and starts the music engine, which TearDown releases. The tests compare the file's
// text, so its key names and line ends matter.
class SettingChanges : public PlayerSettingsTest {
  protected:
    void SetUp() override {
        PlayerSettingsTest::SetUp();
        sim::ResetMusic();
        sim::ResetFramework();
        StartMusicEngine();
    }
    void TearDown() override {
        ReleaseMusic();
        PlayerSettingsTest::TearDown();
    }
};

}  // namespace

TEST_F(SettingChanges, MusicVolumeReachesThePlayerAndEveryChangeIsWritten) {
    // The volume starts at 100, so the first change goes round to 0 and the second steps up to 25.
    ChangeSetting(MusicVolumeRow);
    EXPECT_EQ(sim::Music().volumePercent, 0);
    EXPECT_NE(SettingsText().find("music_volume = 0\n"), std::string::npos) << SettingsText();
    ChangeSetting(MusicVolumeRow);
    EXPECT_EQ(sim::Music().volumePercent, 25);
    EXPECT_NE(SettingsText().find("music_volume = 25\n"), std::string::npos) << SettingsText();
}

TEST_F(SettingChanges, TheScreenRowSwitchesTheWindowAndAltEnterIsKept) {
    ChangeSetting(FullScreenRow);
    EXPECT_FALSE(sim::Framework().fullScreen);
    EXPECT_NE(SettingsText().find("screen = window\n"), std::string::npos) << SettingsText();

    // The screen is a window by now, so both the value and the file have to change back.
    OnWindowModeSwitched(true);
    EXPECT_TRUE(PlayerSettings.FullScreen);
    EXPECT_NE(SettingsText().find("screen = full-screen\n"), std::string::npos) << SettingsText();
}

TEST_F(SettingChanges, SettingsReadElsewhereChangeOnlyTheirValueAndTheFile) {
    for (const int32_t row :
         {EffectsVolumeRow, KeyRepeatDelayRow, FrameRateRow, LandingShadowRow}) {
        ChangeSetting(row);
    }
    EXPECT_EQ(sim::Music().volumePercent, 100);
    EXPECT_TRUE(sim::Framework().fullScreen);
    EXPECT_EQ(SettingsText(),
              "# Morvek's settings, written by the game when one changes on its page.\n"
              "music_volume = 100\neffects_volume = 0\nkey_repeat_delay = 200\n"
              "screen = full-screen\nframe_rate = hidden\nlanding_shadow = shown\n");
}
