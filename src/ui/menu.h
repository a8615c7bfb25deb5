// The menu's data and its work on each fast-drop tick while the menu is shown.
#pragma once

#include <cstdint>

extern int32_t MenuItemFlags[4];  // exactly one is 1: the selected item's
extern int32_t SelectedMenuItem;  // 0 New game, 1 Best score, 2 Options, 3 Quit
extern int32_t MenuKeyLatch;      // 1 after the selection moved, until a key-up in the menu
extern int32_t OptionValue;       // 10 or 11: the options picture shown
inline constexpr int32_t OptionMin = 10;
inline constexpr int32_t OptionMax = 12;  // OptionValue stays below it

// Back to the values at program start.
void ResetMenuToStart();

// The menu branch of the fast-drop timer.
void MenuFastDropTick();
