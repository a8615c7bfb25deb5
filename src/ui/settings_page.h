// The settings page, the options screen's last page: its keys.
#pragma once

#include <cstdint>

// The settings page's part of a menu tick, given the keys pressed since the last one (InputFlags
// bits): Enter changes the chosen row's setting; otherwise Up and Down choose a row, stopping
// at the first and the last. One step per press: a key held on does nothing more.
void SettingsPageTick(uint32_t pressed);
