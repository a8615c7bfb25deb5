// The dump: the game's state as one line of JSON, keys in a fixed order.
#pragma once

#include <cstdint>
#include <string>

struct ReplayMusicCounts {
    int32_t plays = 0, stops = 0;
    bool playing = false;
};

// `iteration` counts the main-loop passes run so far, start-up excluded.
std::string DumpState(int64_t iteration, bool ended, const ReplayMusicCounts& music);
