// The background music: one track, looping while the menu is up.
#pragma once

#include "platform/music.h"

// The engine's objects, null until made; released by ReleaseMusic when the device goes.
extern MusicLoader* TrackLoader;       // reads the track's file
extern MusicPerformance* TrackPlayer;  // plays it
extern MusicSegment* BackgroundTrack;  // the track, once loaded

// The track, relative to the working directory; the platform reads the backslash as a folder
// separator.
inline constexpr const char* MusicFile = "Sounds\\background.mid";

// Makes the loader and the player and opens audio.
void StartMusicEngine();
// Loads the track; false when it cannot be loaded (the game then runs silent).
bool LoadMusicSegment();
// Plays the track from its beginning, looping without end, replacing what plays.
void PlayMusic();
// Silences everything at once.
void StopMusic();
// The music's level, as a percentage of the track's own, from now on.
void SetMusicVolume(int32_t percent);
// Releases the loader, the player and the track, in this order.
void ReleaseMusic();
// Back to program start: no engine, no track. What is still held is left to ReleaseMusic.
void ResetMusicToStart();
