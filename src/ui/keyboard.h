// The keyboard and activation: the window-message callback and the two key handlers.
#pragma once

#include <cstdint>

struct Message;

// Every window message comes here before the framework's own handling.
void OnWindowMessage(const Message& message);
// `key` is a virtual-key code (platform/keys.h).
void OnKeyDown(uint32_t key);
void OnKeyUp(uint32_t key);
