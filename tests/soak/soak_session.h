// One soak session: the game started on the simulated platform and played at random, with the
// invariants checked after every main-loop iteration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SessionLimits {
    int32_t gameOvers = 3;  // the session closes the window after this many games ended
    int32_t steps = 1500;   // or after this many steps of play
};

struct SessionResult {
    int64_t iterations = 0;
    int32_t gameOvers = 0;
    int32_t newGames = 0;             // restarts with R and new games from the menu
    int32_t menuTrips = 0;            // times the menu opened over the game
    bool quitByMenu = false;          // the menu's Quit ended the session
    std::vector<std::string> faults;  // what failed at the first failing iteration
    std::string script;               // the session as a replay script, up to that iteration
    std::string lastDump;             // the replay tool's dump of the state at the end
};

// Plays the session of `seed` in the working directory, which must hold the game files. The
// best-score file is written with `record` first; at the end it must hold the best of it and
// every score the session reached at game over.
SessionResult PlaySoakSession(uint32_t seed, int32_t record, const SessionLimits& limits);
