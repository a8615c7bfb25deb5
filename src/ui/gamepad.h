// The gamepad's keys as the keyboard's: the directions as the arrows, the buttons as the screen
// shown wants them.
#pragma once

#include <cstdint>

// True for the pad keys of platform/keys.h.
bool IsPadKey(uint32_t key);

// The keyboard key that a press of `padKey` stands for now: the directions are the arrows and
// the east button is Esc; in the menu the south button and Start are Enter, in a game the south
// button turns the piece (Up) and Start pauses (P). The key is kept for the release, so a press
// ends as the key it began as even if the screen changed meanwhile.
uint32_t KeyForPadPress(uint32_t padKey);
// The keyboard key that the press of `padKey` stood for, then forgotten; 0 when it was not down.
uint32_t KeyForPadRelease(uint32_t padKey);

// No pad key down; part of ResetInputToStart.
void ResetGamepadToStart();
