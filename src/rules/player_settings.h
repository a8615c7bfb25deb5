// The player's settings: what the settings page shows and changes, the settings file keeps, and
// the floors that sound, draw or take keys follow. Plain values, read in place.
#pragma once

#include <cstdint>

struct PlayerSettingsRecord {
    int32_t MusicVolumePercent = 100;    // 0, 25, 50, 75 or 100
    int32_t EffectsVolumePercent = 100;  // 0, 25, 50, 75 or 100
    int32_t KeyRepeatDelayMs = 150;      // before a held arrow's first repeat; 0: at once
    bool FullScreen = true;              // false: in a window
    bool FrameRateShown = true;          // the frame-rate line in the corner
    bool LandingShadowShown = false;     // where the falling piece would land
    bool operator==(const PlayerSettingsRecord&) const = default;
};

extern PlayerSettingsRecord PlayerSettings;

// Back to the defaults; part of ResetRulesToStart.
void ResetPlayerSettingsToStart();
