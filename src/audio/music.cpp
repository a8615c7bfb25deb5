// The background music: the four operations over the platform's music engine.
#include "audio/music.h"

#include "platform/device.h"

class MusicLoader* MusicLoader = nullptr;
class MusicPerformance* MusicPerformance = nullptr;
class MusicSegment* MusicSegment = nullptr;

void StartMusicEngine() {
    MusicLoader = CreateMusicLoader();
    MusicPerformance = CreateMusicPerformance();
    if (MusicPerformance != nullptr) MusicPerformance->InitAudio();
}

bool LoadMusicSegment() {
    if (MusicLoader == nullptr) return false;
    ReleaseObject(MusicSegment);
    // The loader names a track it refuses, and why.
    MusicSegment = MusicLoader->LoadSegment(MusicFile);
    return MusicSegment != nullptr;
}

void PlayMusic() {
    // A missing engine or track leaves the game silent and changes nothing else.
    if (MusicPerformance != nullptr && MusicSegment != nullptr) {
        MusicPerformance->PlayLooping(*MusicSegment);
    }
}

void StopMusic() {
    if (MusicPerformance != nullptr) MusicPerformance->StopAll();
}

void ReleaseMusic() {
    ReleaseObject(MusicLoader);
    ReleaseObject(MusicPerformance);
    ReleaseObject(MusicSegment);
}

void ResetMusicToStart() {
    MusicLoader = nullptr;
    MusicPerformance = nullptr;
    MusicSegment = nullptr;
}
