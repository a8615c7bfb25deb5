// The background music: the four operations over the platform's music engine.
#include "shell/music.h"

#include <algorithm>
#include <cstdio>
#include <string>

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
    MusicSegment = MusicLoader->LoadSegment(MusicFile);
    if (MusicSegment == nullptr) {
        // Named as the player finds it on this system.
        std::string path = MusicFile;
        std::replace(path.begin(), path.end(), '\\', '/');
        std::fprintf(stderr, "%s: cannot be loaded; the game plays without music\n", path.c_str());
        return false;
    }
    return true;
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
