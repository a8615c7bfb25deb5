// The sound-effect role: short sounds loaded from files and played over the music.
//
// Effects mix on the platform's audio thread beside the music, on channels of their own: playing
// one never stops the music, and none of these calls waits for the sound. Objects are released
// with Release() (see ReleaseObject in device.h).
#pragma once

#include <cstdint>

class SoundSample {
  public:
    virtual void Release() = 0;

  protected:
    virtual ~SoundSample() = default;
};

class SoundEffectPlayer {
  public:
    // Opens audio output, shared with the music; false when there is none (the player then
    // stays silent, and the music has said why).
    virtual bool InitAudio() = 0;
    // Reads the effect at `path`, a game file name in which a backslash separates folders.
    // Null, with the file and its fault said on stderr, when it is missing or not a plain
    // 16-bit PCM WAVE file. Without audio output a good file still loads, to play silent.
    virtual SoundSample* LoadSample(const char* path) = 0;
    // Starts `sample` at once at `volumePercent` (0..100) of its recorded level. When every
    // effect channel is busy the sound that started first gives way.
    virtual void Play(SoundSample& sample, int32_t volumePercent) = 0;
    // Silences every effect; the music plays on.
    virtual void StopAll() = 0;
    virtual void Release() = 0;

  protected:
    virtual ~SoundEffectPlayer() = default;
};

// How many effects sound at once at most, and the highest peak any effect is recorded with, as a
// fraction of full scale. With the music's own level these keep the mix below full scale.
inline constexpr int32_t EffectChannelCount = 4;
inline constexpr float LoudestEffectPeak = 0.16f;

// Null when the engine cannot be made.
SoundEffectPlayer* CreateSoundEffectPlayer();
