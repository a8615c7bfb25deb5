// The key codes of platform/keys.h for SDL's keys.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

// No key of the game's has this code; every key without a code of its own is passed as it.
inline constexpr uint32_t KeyWithoutCode = 0xFF;

// The code of a key: Enter (main or keypad), Esc, the arrows, and the letters A to Z by the
// letter the layout gives, so P and R whatever Shift or Caps Lock; on a layout without Latin
// letters a letter key goes by its place on a US keyboard, so that P and R still work.
uint32_t VirtualKeyOf(const SDL_Keysym& key);
