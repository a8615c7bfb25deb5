// A change of one of the player's settings: it takes effect at once and is kept.
#include "ui/setting_changes.h"

#include "audio/background_music.h"
#include "platform/framework.h"
#include "rules/player_settings.h"
#include "rules/settings_rows.h"
#include "ui/player_settings_file.h"

namespace {

// The settings that act through another floor act at once; the others are read where they
// matter (the key repeat, the effects, the frame-rate line, the landing shadow).
void ApplySetting(int32_t row) {
    if (row == MusicVolumeRow) {
        SetMusicVolume(PlayerSettings.MusicVolumePercent);
    }
    if (row == FullScreenRow) {
        SetFullScreen(PlayerSettings.FullScreen);
    }
}

}  // namespace

void ChangeSetting(int32_t row) {
    StepSetting(SettingRows[row]);
    ApplySetting(row);
    SavePlayerSettings();
}

void OnWindowModeSwitched(bool fullScreen) {
    if (PlayerSettings.FullScreen == fullScreen) {
        return;
    }
    PlayerSettings.FullScreen = fullScreen;
    SavePlayerSettings();
}
