// A track held by the SDL music engine: the checked file and the mixer's decoding of it.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "platform/music.h"

class SdlMusicSegment final : public MusicSegment {
  public:
    // A segment of `bytes`, a checked MIDI file, decoded at once while the music output is
    // open and silent without one. Null when the mixer refuses it (the reason is in
    // Mix_GetError()).
    static SdlMusicSegment* Create(std::vector<uint8_t> bytes);

    // Starts the track from its beginning, looping without end, in place of whatever plays.
    void PlayLoopingFromTheStart();

    void Release() override;

  private:
    SdlMusicSegment(std::vector<uint8_t> bytes, Mix_Music* music);
    ~SdlMusicSegment() override = default;

    std::vector<uint8_t> bytes_;
    Mix_Music* music_;  // null while there is no output
    bool played_ = false;
};
