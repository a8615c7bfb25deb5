// Runs the rules on the simulated platform the way the main loop runs them.
#pragma once

#include <cstdint>

// A clean start: the simulated platform reset, the state at program start (the camera at home
// among it), the generator seeded with `seed`, and no hooks.
void StartRulesFromScratch(unsigned seed = 1);
// Opens PlayGate as in play: the menu hidden and a key pressed since the new game.
void EnterPlay();
// One main-loop pass: GameClockTick, then one waiting message taken and dispatched.
void RunRulesIteration();
// Moves the simulated clock on by `ms`, each timer that falls due on the way one pass.
void Wait(uint32_t ms);
// The interval a timer was last armed with, or -1 when it is not armed.
int32_t ArmedInterval(int32_t timerId);
