// The sound-effect player over SDL2_mixer's channels, beside the music's own stream.
//
// Each effect is checked by the game's WAVE reader, then decoded once into the output's format.
// A play takes the mixer's lock for as long as it takes to start a channel.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/midi_file.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sound_effects.h"
#include "platform/wave_file.h"

namespace {

class SdlSoundSample final : public SoundSample {
  public:
    // Null `chunk`: there is no output, and the sample plays silent.
    explicit SdlSoundSample(Mix_Chunk* chunk) : chunk_(chunk) { HoldAudioOutput(); }

    Mix_Chunk* Chunk() const { return chunk_; }

    // Freeing a chunk halts every channel that plays it.
    void Release() override {
        if (chunk_ != nullptr) {
            Mix_FreeChunk(chunk_);
        }
        delete this;
        LetGoOfAudioOutput();
    }

  private:
    ~SdlSoundSample() override = default;
    Mix_Chunk* chunk_;
};

int MixerVolume(int32_t percent) {
    return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
}

class SdlSoundEffectPlayer final : public SoundEffectPlayer {
  public:
    SdlSoundEffectPlayer() { HoldAudioOutput(); }

    bool InitAudio() override { return OpenAudioOutput(); }

    SoundSample* LoadSample(const char* path) override {
        const std::string nativePath = NativeTrackPath(path);
        const WaveFileContents effect = ReadWaveFile(nativePath);
        if (!effect.problem.empty()) {
            std::fprintf(stderr, "%s: %s\n", nativePath.c_str(), effect.problem.c_str());
            return nullptr;
        }
        if (!AudioOutputIsOpen()) {
            return new SdlSoundSample(nullptr);
        }
        SDL_RWops* source = SDL_RWFromConstMem(effect.bytes.data(), int(effect.bytes.size()));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(source, SDL_TRUE);
        if (chunk == nullptr) {
            std::fprintf(stderr, "%s: the mixer refuses it (%s)\n", nativePath.c_str(),
                         Mix_GetError());
            return nullptr;
        }
        return new SdlSoundSample(chunk);
    }

    void Play(SoundSample& sample, int32_t volumePercent) override {
        // Every sample in this backend is made by this player.
        Mix_Chunk* chunk = static_cast<SdlSoundSample&>(sample).Chunk();
        if (chunk == nullptr || volumePercent <= 0) {
            return;
        }
        Mix_VolumeChunk(chunk, MixerVolume(volumePercent));
        if (Mix_PlayChannel(-1, chunk, 0) >= 0) {
            return;
        }
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            Mix_PlayChannel(oldest, chunk, 0);
        }
    }

    void StopAll() override {
        if (AudioOutputIsOpen()) {
            Mix_HaltChannel(-1);
        }
    }

    void Release() override {
        StopAll();
        delete this;
        LetGoOfAudioOutput();
    }

  private:
    ~SdlSoundEffectPlayer() override = default;
};

}  // namespace

SoundEffectPlayer* CreateSoundEffectPlayer() {
    return new SdlSoundEffectPlayer;
}
