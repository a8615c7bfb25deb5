// Replay scripts: the header and the commands of a script, read and checked before anything runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ReplayCommandKind {
    // Events: one main-loop iteration each.
    KeyDown,  // value: the virtual-key code
    KeyUp,    // value: the virtual-key code
    Timer,    // value: the timer id
    Deactivate,
    Activate,
    Idle,
    Close,
    // Other commands: no iteration of their own.
    At,      // value: the clock
    Wait,    // value: milliseconds
    Frames,  // value: the number of idle iterations
    Dump,
    Sounds,  // the sound effects asked for since the last `sounds`
    Shot,    // file: the PNG to write
};

struct ReplayCommand {
    ReplayCommandKind kind;
    int32_t line;  // in the script, from 1
    uint32_t value = 0;
    std::string file;
};

struct ReplayScript {
    uint32_t seed = 1;
    int32_t screenWidth = 1024, screenHeight = 768;
    std::string filesFolder;  // empty: the tool's working directory
    int32_t filesLine = 0;    // the line of `files`, for errors found when entering the folder
    uint32_t startClock = 0;
    std::vector<ReplayCommand> commands;
};

struct ReplayScriptError {
    int32_t line = 0;
    std::string what;
};

// Reads a whole script; false on the first error, described in `error`. `shotsAllowed` says
// whether the tool draws with the OpenGL device, which `shot` needs.
bool ParseReplayScript(const std::string& text, bool shotsAllowed, ReplayScript& script,
                       ReplayScriptError& error);
