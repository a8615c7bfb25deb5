// What the SDL framework keeps between calls.
#include "platform/sdl/framework_state.h"

#include <SDL_timer.h>

FrameworkState& Framework() {
    // Built on the first call, so it is ready whichever caller comes first.
    static FrameworkState state;
    return state;
}

double FrameworkNowMs() {
    // Subtracted as whole ticks before the conversion to double, so a large counter value costs no
    // precision.
    const uint64_t ticks = SDL_GetPerformanceCounter() - Framework().clockStart;
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}
