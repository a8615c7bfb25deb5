// The framework: its start, one frame at a time, and its end.
#include <SDL.h>

#include "platform/callbacks.h"
#include "platform/framework.h"
#include "platform/sdl/frame_wait.h"
#include "platform/sdl/framework_state.h"
#include "platform/sdl/gl_device.h"
#include "platform/sdl/sdl_device.h"

void InitFramework() {
    FrameworkState& framework = Framework();
    framework.clockStart = SDL_GetPerformanceCounter();
    // The game is keyboard-only: the mouse must not wake the framework's waits.
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                              SDL_MOUSEWHEEL, SDL_TEXTINPUT, SDL_TEXTEDITING}) {
        SDL_EventState(type, SDL_IGNORE);
    }
}

void RenderOneFrame() {
    FrameworkState& framework = Framework();
    if (!framework.lifecycle.Usable()) {
        return;
    }
    const bool minimised =
        (SDL_GetWindowFlags(framework.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    const bool inBackground = minimised || !framework.input.active;
    FramePacer& pacer = inBackground ? framework.backgroundPacer : framework.pacer;
    const bool slotReached = WaitForFrameSlot(pacer);
    framework.idlePassPaced = true;
    if (!slotReached) {
        return;  // input or a timer came first; the frame keeps its slot
    }

    const double now = FrameworkNowMs();
    pacer.FrameStarted(now);
    if (minimised) {
        return;  // nothing would be seen
    }

    framework.clock.Advance(now / 1000.0);
    FrameRecorder& device = *framework.device;
    const FrameworkCallbacks& callbacks = RegisteredCallbacks();
    if (callbacks.frameTick != nullptr) {
        callbacks.frameTick(device, framework.clock.TimeSeconds(),
                            framework.clock.ElapsedSeconds());
    }
    if (callbacks.frameDraw != nullptr) {
        callbacks.frameDraw(device, framework.clock.TimeSeconds(),
                            framework.clock.ElapsedSeconds());
    }
    // A frame that repeats the picture on screen needs no presenting, unless the window lost it.
    const bool pictureChanged = device.SendFrame();
    if (!pictureChanged && !framework.repaintNeeded) {
        return;
    }
    framework.repaintNeeded = false;
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(framework.window, &drawableWidth, &drawableHeight);
    PresentGlDevice(*framework.glDevice, drawableWidth, drawableHeight);
    SDL_GL_SwapWindow(framework.window);
}

float FramesPerSecond() {
    return Framework().clock.FramesPerSecond();
}

int32_t ExitCode() {
    return Framework().exitCode;
}

void ShutdownFramework() {
    FrameworkState& framework = Framework();
    ClosePads(framework.pads);
    framework.padMessages.clear();
    DestroyDevice();
    if (framework.context != nullptr) {
        SDL_GL_DeleteContext(framework.context);
    }
    framework.context = nullptr;
    if (framework.window != nullptr) {
        SDL_DestroyWindow(framework.window);
    }
    framework.window = nullptr;
}
