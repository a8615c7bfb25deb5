// Starting and stopping SDL.
#include "platform/sdl/sdl_startup.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/sdl/framework_errors.h"

namespace {

// SDL falls back to these where there is no display; the game would then run unseen, and with
// no window to close. They are used only when asked for by name (SDL_VIDEODRIVER).
bool DrawsNowhere(const char* driver) {
    const std::string name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy";
}

bool VideoDriverNamed() {
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    return named != nullptr && *named != '\0';
}

}  // namespace

bool StartSdl() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        ShowFailure(std::string("Could not start the video system: ") + SDL_GetError());
        return false;
    }
    if (DrawsNowhere(SDL_GetCurrentVideoDriver()) && !VideoDriverNamed()) {
        // Stopped before the message box: SDL's box reads a null pointer while one of these
        // drivers is up and a display answers after all.
        SDL_Quit();
        ShowFailure(
            "There is no display to show the game on: start it in an X11 or Wayland "
            "session.");
        return false;
    }
    // The game reads a pad's face buttons by where they sit, not by the letters printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Pads come and go while the game runs; without them the keyboard still plays.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "morvek: no gamepads: %s\n", SDL_GetError());
    }
    return true;
}

void StopSdl() {
    SDL_Quit();
}
