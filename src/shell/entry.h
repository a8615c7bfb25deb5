// The game's entry point and main loop, the same for the real program and the replay tool.
#pragma once

#include <cstdint>

// Start-up: callbacks, cursor, texture slots, seed, background, framework, window, device,
// music, the first frame, the first new game.
void StartGame();
// One pass of the main loop; false once the loop has ended (quit requested or window closed).
bool RunMainLoopIteration();
// After the loop: returns the framework's exit code.
int32_t FinishGame();
// StartGame, the loop, FinishGame: the real program's main.
int32_t GameMain();
