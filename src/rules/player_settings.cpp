// The player's settings, at their defaults until the settings file or the page changes them.
#include "rules/player_settings.h"

PlayerSettingsRecord PlayerSettings;

void ResetPlayerSettingsToStart() {
    PlayerSettings = PlayerSettingsRecord{};
}
