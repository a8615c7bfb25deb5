// Inspection of the simulated music engine: what the game asked it to load, play and stop.
//
// The engine counts the calls made to its performance: a play is a PlayLooping call, a stop a
// StopAll call. A request the game makes without an engine object never reaches it.
#pragma once

#include <cstdint>
#include <string>

namespace sim {

struct MusicRecord {
    int32_t plays = 0, stops = 0;
    // A loaded track sounds after the last play or stop: played on a performance whose audio
    // is open, not stopped since, and that performance not released.
    bool playing = false;
    int32_t loads = 0;            // LoadSegment calls, whether they found a track or not
    std::string lastLoadPath;     // the path opened, with '/' for the game's backslashes
    int32_t liveObjects = 0;      // loaders, performances and segments not released yet
    int32_t volumePercent = 100;  // as last set on a performance
};

const MusicRecord& Music();

// Back to the start: nothing counted, the engine available.
void ResetMusic();

// While unavailable, the engine cannot be made: both Create calls give null.
void SetMusicEngineAvailable(bool available);

}  // namespace sim
