// The simulated music engine: it checks a track as the real engine does, and records what it is
// asked to play instead of playing it.
#include "platform/sim/sim_music.h"

#include <cstdio>

#include "platform/midi_file.h"
#include "platform/music.h"

namespace {

// One record shared by the loaders, segments and performances below: they write each request
// straight into it, and sim::Music() hands it out.
struct MusicState {
    sim::MusicRecord record;
    bool engineAvailable = true;
    // Compared by address only, so that releasing some other performance leaves the record
    // playing.
    const MusicPerformance* sounding = nullptr;  // the performance playing a track, if any
};

MusicState& State() {
    static MusicState state;
    return state;
}

class SimSegment final : public MusicSegment {
  public:
    SimSegment() { ++State().record.liveObjects; }
    void Release() override {
        --State().record.liveObjects;
        delete this;
    }
};

class SimLoader final : public MusicLoader {
  public:
    SimLoader() { ++State().record.liveObjects; }

    // The count and path are recorded before the file is read, so a failed load still shows in
    // both. A null path is treated as an empty one. The parsed track serves only for its problem
    // text; the segment keeps nothing of it.
    MusicSegment* LoadSegment(const char* path) override {
        const std::string opened = NativeTrackPath(path != nullptr ? path : "");
        ++State().record.loads;
        State().record.lastLoadPath = opened;
        const MidiFileContents track = ReadMidiFile(opened);
        if (!track.problem.empty()) {
            std::fprintf(stderr, "%s: %s\n", opened.c_str(), track.problem.c_str());
            return nullptr;
        }
        return new SimSegment;
    }

    void Release() override {
        --State().record.liveObjects;
        delete this;
    }
};

class SimPerformance final : public MusicPerformance {
  public:
    SimPerformance() { ++State().record.liveObjects; }

    bool InitAudio() override {
        audioOpen_ = true;
        return true;
    }

    void PlayLooping(MusicSegment&) override {
        ++State().record.plays;
        // At most one performance sounds at a time: if A is playing and B, without InitAudio, is
        // asked to play, plays rises to 2 but playing turns false.
        State().sounding = audioOpen_ ? this : nullptr;
        State().record.playing = audioOpen_;
    }

    // Clears the shared state whichever performance was sounding, not just this one.
    void StopAll() override {
        ++State().record.stops;
        State().sounding = nullptr;
        State().record.playing = false;
    }

    void SetVolume(int32_t percent) override { State().record.volumePercent = percent; }

    void Release() override {
        if (State().sounding == this) {
            State().sounding = nullptr;
            State().record.playing = false;
        }
        --State().record.liveObjects;
        delete this;
    }

  private:
    bool audioOpen_ = false;
};

}  // namespace

MusicLoader* CreateMusicLoader() {
    return State().engineAvailable ? new SimLoader : nullptr;
}

MusicPerformance* CreateMusicPerformance() {
    return State().engineAvailable ? new SimPerformance : nullptr;
}

namespace sim {

const MusicRecord& Music() {
    return State().record;
}
// Live objects are not deleted, yet their count returns to 0: one released afterwards takes it to
// -1, so release them first.
void ResetMusic() {
    State() = MusicState{};
}
void SetMusicEngineAvailable(bool available) {
    State().engineAvailable = available;
}

}  // namespace sim
