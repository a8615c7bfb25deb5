// The audio output the music and the sound effects share: opened once, closed with the last.
#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sound_effects.h"

namespace {

enum class OutputState { Closed, Open, Unavailable };
enum class SoundFontState { NotLooked, Named, Missing };

struct AudioOutput {
    int holders = 0;
    OutputState state = OutputState::Closed;
    SoundFontState soundFont = SoundFontState::NotLooked;
};

AudioOutput& Output() {
    static AudioOutput output;
    return output;
}

// Where Debian's soundfont packages put a General MIDI soundfont, best first: the system's
// chosen one (an alternatives link), then the packages' own files, then other distributions'.
constexpr const char* SoundFontPlaces[] = {
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/soundfonts/default.sf2",    "/usr/share/soundfonts/FluidR3_GM.sf2",
};

constexpr int SampleRate = 44100;
constexpr int ChannelCount = 2;
// About 12 ms of sound: an effect starts within the frame that asked for it, and a stop is
// heard at once.
constexpr int BufferFrames = 512;

void SayMusicOff(const std::string& why) {
    std::fprintf(stderr, "music: %s; the game plays without music\n", why.c_str());
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// True when one of the soundfonts in `list` (separated by semicolons) is there.
bool AnyFileIn(std::string_view list) {
    while (!list.empty()) {
        size_t end = list.find(';');
        if (IsFile(std::string(list.substr(0, end)))) {
            return true;
        }
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    }
    return false;
}

// Without a soundfont named, SDL2_mixer probes for one that is seldom installed. Soundfonts
// the user names in SDL_SOUNDFONTS are left for SDL2_mixer to read, once seen to be there.
bool NameSoundFont() {
    const char* named = SDL_getenv("SDL_SOUNDFONTS");
    if (named != nullptr && *named != '\0') {
        if (AnyFileIn(named)) {
            return true;
        }
        SayMusicOff(std::string("no soundfont of SDL_SOUNDFONTS is there (") + named + ")");
        return false;
    }
    std::string looked;
    for (const char* place : SoundFontPlaces) {
        if (IsFile(place)) {
            Mix_SetSoundFonts(place);
            return true;
        }
        looked += std::string(looked.empty() ? "" : ", ") + place;
    }
    SayMusicOff("no General MIDI soundfont (looked for " + looked + ")");
    return false;
}

bool OpenMixer() {
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, ChannelCount, BufferFrames) != 0) {
        return false;
    }
    Mix_AllocateChannels(EffectChannelCount);
    return true;
}

// Drivers never chosen on the user's behalf: one writes a file, the other plays to nobody
// while the synthesiser still works for it.
bool IsStandIn(std::string_view driver) {
    return driver == "disk" || driver == "dummy";
}

// Starts SDL audio and opens the mixer; false, with the first reason in `why`, when no driver
// opens. A driver the user names in SDL_AUDIODRIVER is the only one tried. Otherwise SDL starts
// the first driver that starts, often ALSA, which starts without a sound card and then fails
// to open; the other drivers get their turn then.
bool OpenAudio(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (OpenMixer()) {
        return true;
    }
    why = Mix_GetError();  // SDL's reasons name the driver
    const char* named = SDL_getenv("SDL_AUDIODRIVER");
    if (named == nullptr || *named == '\0') {
        const char* current = SDL_GetCurrentAudioDriver();
        const std::string failed = current != nullptr ? current : "";
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const char* driver = SDL_GetAudioDriver(i);
            if (driver == failed || IsStandIn(driver)) {
                continue;
            }
            if (SDL_AudioInit(driver) == 0 && OpenMixer()) {
                return true;
            }
        }
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

void HoldAudioOutput() {
    ++Output().holders;
}

void LetGoOfAudioOutput() {
    AudioOutput& output = Output();
    if (--output.holders > 0) {
        return;
    }
    if (output.state == OutputState::Open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    output = AudioOutput{};
}

bool OpenAudioOutput() {
    AudioOutput& output = Output();
    if (output.state == OutputState::Closed) {
        std::string why;
        if (OpenAudio(why)) {
            output.state = OutputState::Open;
        } else {
            std::fprintf(stderr,
                         "music: no audio device (%s); the game plays without music or sound "
                         "effects\n",
                         why.c_str());
            output.state = OutputState::Unavailable;
        }
    }
    return output.state == OutputState::Open;
}

bool OpenMusicOutput() {
    AudioOutput& output = Output();
    if (output.soundFont == SoundFontState::NotLooked) {
        output.soundFont = NameSoundFont() ? SoundFontState::Named : SoundFontState::Missing;
    }
    // Without a soundfont the device is left for the effects to open.
    return output.soundFont == SoundFontState::Named && OpenAudioOutput();
}

bool AudioOutputIsOpen() {
    return Output().state == OutputState::Open;
}

bool MusicOutputIsOpen() {
    return AudioOutputIsOpen() && Output().soundFont == SoundFontState::Named;
}
