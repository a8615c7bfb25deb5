// The keyboard and activation: the window-message callback and the two key handlers.
#pragma once

#include <cstdint>

struct Message;

// Every window message comes here before the framework's own handling. A gamepad's keys come as
// the keyboard keys they stand for (ui/gamepad.h).
void OnWindowMessage(const Message& message);
// `key` is a virtual-key code (platform/keys.h). OnKeyDown takes a fresh press, OnKeyRepeat a
// key-down that the platform's auto-repeat sent for a held key: the same, but P toggles the pause
// only on a fresh press.
void OnKeyDown(uint32_t key);
void OnKeyRepeat(uint32_t key);
void OnKeyUp(uint32_t key);

// What the keys remember between messages, back to program start; part of ResetProgramToStart.
void ResetInputToStart();
