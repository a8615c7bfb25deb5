// The millisecond clock and the desktop size, from SDL.
#include <SDL_timer.h>
#include <SDL_video.h>

#include "platform/clock.h"

namespace {

// The game's window opens on the first display, so that is the desktop it is sized for.
constexpr int GameDisplay = 0;

SDL_DisplayMode DesktopMode() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(GameDisplay, &mode) != 0) {
        return SDL_DisplayMode{};
    }
    return mode;
}

}  // namespace

uint64_t UnwrappedMilliseconds() {
    return SDL_GetTicks64();
}

int32_t DesktopWidth() {
    return DesktopMode().w;
}
int32_t DesktopHeight() {
    return DesktopMode().h;
}
