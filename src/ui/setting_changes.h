// A change of one of the player's settings: it takes effect at once and is kept.
#pragma once

#include <cstdint>

// Steps the setting of `row` (rules/settings_rows.h) to its next value, makes it act, and writes
// the settings file.
void ChangeSetting(int32_t row);

// Alt+Enter switched the window: the setting follows, and is kept.
void OnWindowModeSwitched(bool fullScreen);
