// The name of what the game shows for its flags, as the probe reports it to the tests.
#pragma once

#include <cstdint>

// "loading", "menu", "best-score", "options", or the game view as "game", "paused",
// "leave-prompt" or "game-over".
const char* ShownScreen(uint32_t gameFlags);
