// The simulated sound-effect player: it checks each file as the real player does, and records
// what it is asked to play instead of playing it.
#include "platform/sim/sim_sound_effects.h"

#include <cstdio>
#include <utility>

#include "platform/clock.h"
#include "platform/midi_file.h"
#include "platform/sound_effects.h"
#include "platform/wave_file.h"

namespace {

// Kept apart from the players and samples, so the requests and counts can still be read after the
// game has released them.
struct EffectsState {
    sim::EffectsRecord record;
    bool playerAvailable = true;
};

EffectsState& State() {
    static EffectsState state;
    return state;
}

class SimSample final : public SoundSample {
  public:
    explicit SimSample(std::string path) : path_(std::move(path)) { ++State().record.liveObjects; }

    const std::string& Path() const { return path_; }

    void Release() override {
        --State().record.liveObjects;
        delete this;
    }

  private:
    // Private, so outside code has to end a sample through Release, which keeps the live count
    // right.
    ~SimSample() override = default;
    std::string path_;
};

class SimEffectPlayer final : public SoundEffectPlayer {
  public:
    SimEffectPlayer() { ++State().record.liveObjects; }

    bool InitAudio() override { return true; }

    SoundSample* LoadSample(const char* path) override {
        const std::string opened = NativeTrackPath(path != nullptr ? path : "");
        ++State().record.loads;
        // Read only to learn whether the file is acceptable; the sample keeps just its path, for
        // Play to report.
        const WaveFileContents effect = ReadWaveFile(opened);
        if (!effect.problem.empty()) {
            std::fprintf(stderr, "%s: %s\n", opened.c_str(), effect.problem.c_str());
            return nullptr;
        }
        return new SimSample(opened);
    }

    void Play(SoundSample& sample, int32_t volumePercent) override {
        // The cast is unchecked, so the sample must be a SimSample from LoadSample. The path is
        // copied, so the request outlives the sample, and the volume is stored unclamped: 150
        // stays 150.
        State().record.requests.push_back({.path = static_cast<SimSample&>(sample).Path(),
                                           .volumePercent = volumePercent,
                                           .time = Milliseconds()});
    }

    void StopAll() override { ++State().record.stops; }

    void Release() override {
        --State().record.liveObjects;
        delete this;
    }

  private:
    ~SimEffectPlayer() override = default;
};

}  // namespace

SoundEffectPlayer* CreateSoundEffectPlayer() {
    return State().playerAvailable ? new SimEffectPlayer : nullptr;
}

namespace sim {

const EffectsRecord& Effects() {
    return State().record;
}

std::vector<EffectRequest> TakeEffectRequests() {
    // Swaps in an empty list, so a second call at once gives nothing; loads, stops and liveObjects
    // are untouched.
    return std::exchange(State().record.requests, {});
}

void ResetEffects() {
    // Objects still alive are not deleted, only dropped from the count, so release them before
    // this or it falls below zero.
    State() = EffectsState{};
}

void SetEffectPlayerAvailable(bool available) {
    State().playerAvailable = available;
}

}  // namespace sim
