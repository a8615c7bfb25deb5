// Starting and stopping SDL.
#include "platform/sdl/sdl_startup.h"

#include <SDL.h>

#include <string>

#include "platform/sdl/framework_errors.h"

bool StartSdl() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        ShowFailure(std::string("Could not start the video system: ") + SDL_GetError());
        return false;
    }
    return true;
}

void StopSdl() {
    SDL_Quit();
}
