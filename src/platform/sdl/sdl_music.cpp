// The music engine over SDL2_mixer and its FluidSynth MIDI player: the loader and the performance.
//
// The mixer plays on SDL's audio thread; the calls here take only the mixer's own lock, which
// the audio thread holds for one buffer at a time, so the game's thread never waits longer.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/midi_file.h"
#include "platform/music.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_music_segment.h"
#include "platform/sound_effects.h"

namespace {

// The synthesiser plays the game's track with peaks at about 70 % of full scale. At half the
// mixer's music volume they stay under 35 %, which leaves room for EffectChannelCount effects at
// LoudestEffectPeak (16 % each) on top without clipping, and the effects stand out over it.
constexpr int FullMusicVolume = MIX_MAX_VOLUME / 2;

class SdlMusicLoader final : public MusicLoader {
  public:
    SdlMusicLoader() { HoldAudioOutput(); }

    MusicSegment* LoadSegment(const char* path) override {
        const std::string nativePath = NativeTrackPath(path);
        MidiFileContents track = ReadMidiFile(nativePath);
        if (!track.problem.empty()) {
            std::fprintf(stderr, "%s: %s\n", nativePath.c_str(), track.problem.c_str());
            return nullptr;
        }
        // Without audio the track is still the game's, only silent; the output has said why.
        SdlMusicSegment* segment = SdlMusicSegment::Create(std::move(track.bytes));
        if (segment == nullptr) {
            std::fprintf(stderr, "%s: the MIDI player refuses it (%s)\n", nativePath.c_str(),
                         Mix_GetError());
        }
        return segment;
    }

    void Release() override {
        delete this;
        LetGoOfAudioOutput();
    }
};

class SdlMusicPerformance final : public MusicPerformance {
  public:
    SdlMusicPerformance() { HoldAudioOutput(); }

    bool InitAudio() override {
        const bool open = OpenMusicOutput();
        SetVolume(volumePercent_);
        return open;
    }

    void PlayLooping(MusicSegment& segment) override {
        // Every segment in this backend is made by SdlMusicLoader.
        static_cast<SdlMusicSegment&>(segment).PlayLoopingFromTheStart();
    }

    void StopAll() override {
        if (MusicOutputIsOpen()) {
            Mix_HaltMusic();
        }
    }

    // The mixer keeps the music's volume across tracks and plays.
    void SetVolume(int32_t percent) override {
        volumePercent_ = std::clamp(percent, 0, 100);
        if (MusicOutputIsOpen()) {
            Mix_VolumeMusic(volumePercent_ * FullMusicVolume / 100);
        }
    }

    // Nothing plays without its performance.
    void Release() override {
        StopAll();
        delete this;
        LetGoOfAudioOutput();
    }

  private:
    int32_t volumePercent_ = 100;
};

}  // namespace

MusicLoader* CreateMusicLoader() {
    return new SdlMusicLoader;
}

MusicPerformance* CreateMusicPerformance() {
    return new SdlMusicPerformance;
}
