// The background music: the four operations over the platform's music engine.
#include "audio/background_music.h"

#include "platform/device.h"

MusicLoader* TrackLoader = nullptr;
MusicPerformance* TrackPlayer = nullptr;
MusicSegment* BackgroundTrack = nullptr;

void StartMusicEngine() {
    TrackLoader = CreateMusicLoader();
    TrackPlayer = CreateMusicPerformance();
    if (TrackPlayer != nullptr) {
        TrackPlayer->InitAudio();
    }
}

bool LoadMusicSegment() {
    if (TrackLoader == nullptr) {
        return false;
    }
    ReleaseObject(BackgroundTrack);
    // The loader names a track it refuses, and why.
    BackgroundTrack = TrackLoader->LoadSegment(MusicFile);
    return BackgroundTrack != nullptr;
}

void PlayMusic() {
    // A missing engine or track leaves the game silent and changes nothing else.
    if (TrackPlayer != nullptr && BackgroundTrack != nullptr) {
        TrackPlayer->PlayLooping(*BackgroundTrack);
    }
}

void StopMusic() {
    if (TrackPlayer != nullptr) {
        TrackPlayer->StopAll();
    }
}

void SetMusicVolume(int32_t percent) {
    if (TrackPlayer != nullptr) {
        TrackPlayer->SetVolume(percent);
    }
}

void ReleaseMusic() {
    ReleaseObject(TrackLoader);
    ReleaseObject(TrackPlayer);
    ReleaseObject(BackgroundTrack);
}

void ResetMusicToStart() {
    TrackLoader = nullptr;
    TrackPlayer = nullptr;
    BackgroundTrack = nullptr;
}
