// The menu's state: the selected item, the options page, the settings row and the best score
// shown. The menu's keys and ticks change it; the screens draw it.
#pragma once

#include <cstdint>

// The menu's items, top to bottom.
inline constexpr int32_t NewGameItem = 0;
inline constexpr int32_t BestScoreItem = 1;
inline constexpr int32_t OptionsItem = 2;
inline constexpr int32_t QuitItem = 3;
inline constexpr int32_t MenuItemCount = 4;

extern int32_t MenuItemFlags[MenuItemCount];  // exactly one is 1: the selected item's
extern int32_t SelectedMenuItem;
extern int32_t MenuKeyLatch;  // 1 after the selection moved, until a key-up in the menu
extern int32_t OptionValue;   // the options page shown: 10 or 11 a help picture, 12 the settings
inline constexpr int32_t OptionMin = 10;
inline constexpr int32_t SettingsPage = 12;  // the last page: the player's settings
inline constexpr int32_t OptionMax = 13;     // OptionValue stays below it

// The settings page's chosen row (rules/settings_rows.h), from the top.
extern int32_t SelectedSettingRow;

// The number last read for the best-score screen.
extern int32_t BestScoreShown;

// Back to the values at program start; part of ResetRulesToStart.
void ResetMenuToStart();
