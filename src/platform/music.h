// The music role: a loader that reads a track into a segment, a performance that plays it.
//
// Playing happens on the platform's own thread; none of these calls waits for it. Objects are
// released with Release() (see ReleaseObject in device.h).
#pragma once

#include <cstdint>

class MusicSegment {
  public:
    virtual void Release() = 0;

  protected:
    virtual ~MusicSegment() = default;
};

class MusicLoader {
  public:
    // Reads the track at `path`, the game's own file name, in which a backslash separates
    // folders. Null when the file is missing or not a track the engine can play.
    virtual MusicSegment* LoadSegment(const char* path) = 0;
    virtual void Release() = 0;

  protected:
    virtual ~MusicLoader() = default;
};

class MusicPerformance {
  public:
    // Opens audio output; false when there is none (the performance then stays silent).
    virtual bool InitAudio() = 0;
    // Plays `segment` from its beginning, looping without end, replacing whatever plays.
    virtual void PlayLooping(MusicSegment& segment) = 0;
    // Silences everything at once.
    virtual void StopAll() = 0;
    // The music's level from now on, as a percentage (0..100) of the track's own; 100 at first.
    virtual void SetVolume(int32_t percent) = 0;
    virtual void Release() = 0;

  protected:
    virtual ~MusicPerformance() = default;
};

// Null when the engine cannot be made.
MusicLoader* CreateMusicLoader();
MusicPerformance* CreateMusicPerformance();
