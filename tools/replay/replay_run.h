// Running a replay script: the real start-up and main loop on the simulated platform.
#pragma once

#include <cstdio>

#include "replay_script.h"

// Starts the game as the script's header says, runs its commands, printing each dump as a line
// on `dumps`, and tears the game down. The working directory must already be the files folder.
void RunReplayScript(const ReplayScript& script, FILE* dumps);
