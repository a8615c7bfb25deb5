// The game's entry point and main loop, the same for the real program and the replay tool.
#pragma once

#include <cstdint>

// Every floor back to its state at program start, as a fresh process has it. StartGame begins
// with it; a harness that runs parts of the game without starting it calls it first.
void ResetProgramToStart();

// Start-up: the program's start state, layout, callbacks, seed, background, framework, window,
// device, music, the first frame, the first new game. The random generator is seeded from the
// millisecond clock.
void StartGame();
// The same start-up with the generator seeded from `seed`, for runs that must repeat exactly.
void StartGame(uint32_t seed);
// One pass of the main loop; false once the loop has ended (quit requested or window closed).
bool RunMainLoopIteration();
// After the loop: returns the framework's exit code.
int32_t FinishGame();
// StartGame, the loop, FinishGame: the real program's main.
int32_t GameMain();
