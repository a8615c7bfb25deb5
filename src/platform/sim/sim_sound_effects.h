// Inspection of the simulated sound-effect player: every effect the game asked to hear.
//
// A request is a Play call on a player, with the file its sample was loaded from. A request the
// game makes without a player or without a loaded sample never reaches it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct EffectRequest {
    std::string path;           // the file, with '/' for the game's backslashes
    int32_t volumePercent = 0;  // as asked, before any limit
    uint32_t time = 0;          // the virtual clock when asked
    bool operator==(const EffectRequest&) const = default;
};

struct EffectsRecord {
    std::vector<EffectRequest> requests;  // in the order asked
    int32_t loads = 0;                    // LoadSample calls, whether they found a file or not
    int32_t stops = 0;                    // StopAll calls
    int32_t liveObjects = 0;              // players and samples not released yet
};

const EffectsRecord& Effects();

// The requests so far, leaving them out of the record from then on.
std::vector<EffectRequest> TakeEffectRequests();

// Back to the start: nothing recorded, the player available.
void ResetEffects();

// While unavailable, the player cannot be made: CreateSoundEffectPlayer gives null.
void SetEffectPlayerAvailable(bool available);

}  // namespace sim
