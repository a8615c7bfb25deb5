// A track held by the SDL music engine: the checked file and the mixer's decoding of it.
#include "platform/sdl/sdl_music_segment.h"

#include <utility>

#include "platform/sdl/sdl_audio_output.h"

namespace {

// The decoding reads `bytes` while it lives, so they must outlive it.
Mix_Music* Decode(const std::vector<uint8_t>& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return Mix_LoadMUSType_RW(source, MUS_MID, SDL_TRUE);
}

}  // namespace

SdlMusicSegment* SdlMusicSegment::Create(std::vector<uint8_t> bytes) {
    if (!MusicOutputIsOpen()) {
        return new SdlMusicSegment(std::move(bytes), nullptr);
    }
    Mix_Music* music = Decode(bytes);
    // Moving a vector keeps its storage, so the decoding still reads valid bytes.
    return music != nullptr ? new SdlMusicSegment(std::move(bytes), music) : nullptr;
}

SdlMusicSegment::SdlMusicSegment(std::vector<uint8_t> bytes, Mix_Music* music)
    : bytes_(std::move(bytes)), music_(music) {
    HoldAudioOutput();
}

// The mixer's MIDI player, once played, resumes where it was halted whatever it is told, so
// every play after the first starts a fresh decoding. It is made while the old one still holds
// the soundfont, which the synthesiser then shares instead of reading again.
void SdlMusicSegment::PlayLoopingFromTheStart() {
    if (music_ == nullptr) {
        return;
    }
    if (played_) {
        if (Mix_Music* fresh = Decode(bytes_)) {
            Mix_PlayMusic(fresh, -1);  // halts the old decoding if it plays
            Mix_FreeMusic(music_);
            music_ = fresh;
            return;
        }
        // Without a fresh decoding the track goes on from where it stopped: better than none.
    }
    Mix_PlayMusic(music_, -1);
    played_ = true;
}

void SdlMusicSegment::Release() {
    // Freeing music that plays halts it first.
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
    }
    delete this;
    LetGoOfAudioOutput();
}
