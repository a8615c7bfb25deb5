// Running a replay script: the real start-up and main loop on the simulated platform.
#pragma once

#include <cstdio>
#include <filesystem>

#include "replay_script.h"

class Device;

// Starts the game as the script's header says, runs its commands, printing each dump as a line
// on `dumps`, and tears the game down. The working directory must already be the files folder.
// With `drawWith`, a real device of the screen's size, every frame is drawn on it as well, and
// `shot` writes its picture; a relative file name is taken from `shotFolder`. False when a shot
// could not be written.
bool RunReplayScript(const ReplayScript& script, FILE* dumps, Device* drawWith,
                     const std::filesystem::path& shotFolder);
