// The menu's state: the selected item, the options picture and the best score shown. The menu's
// keys and ticks change it; the screens draw it.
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
extern int32_t OptionValue;   // 10 or 11: which options picture is shown
inline constexpr int32_t OptionMin = 10;
inline constexpr int32_t OptionMax = 12;  // OptionValue stays below it

// The number last read for the best-score screen.
extern int32_t BestScoreShown;

// Back to the values at program start; part of ResetRulesToStart.
void ResetMenuToStart();
