// The game's device: a GL 3.3 core context on the window, the GL device over it, the callbacks.
#include "platform/sdl/sdl_device.h"

#include <SDL_video.h>

#include <string>

#include "platform/framework.h"
#include "platform/sdl/framework_errors.h"
#include "platform/sdl/framework_state.h"
#include "platform/sdl/gl_device.h"

namespace {

int32_t RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

bool MakeContext(FrameworkState& framework) {
    framework.context = SDL_GL_CreateContext(framework.window);
    if (framework.context == nullptr) {
        FailFramework(std::string("Could not create an OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(framework.window, framework.context);
    // Where the display cannot wait for its refresh (Xvfb, some drivers) the pacer keeps the
    // display's cadence. Where it can, presenting waits for it, and a pacer a little quicker
    // than the display only stops a driver that ignores the request from spinning.
    const double period = FramePeriodMs(RefreshRate(framework.window));
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    framework.pacer = FramePacer(vsync ? period * 0.75 : period);
    return true;
}

}  // namespace

bool CreateFullScreenDevice(int32_t width, int32_t height) {
    FrameworkState& framework = Framework();
    if (framework.window == nullptr) {
        FailFramework("Could not create the device: there is no window.");
        return false;
    }
    if (framework.glDevice != nullptr) {
        DestroyDevice();
    }

    if (width <= 0 || height <= 0) {
        FailFramework("Could not create the device: the desktop size is unknown.");
        return false;
    }

    if (framework.context == nullptr && !MakeContext(framework)) {
        return false;
    }
    framework.glDevice = CreateGlDevice(width, height);
    if (framework.glDevice == nullptr) {
        FailFramework("Could not create the device: the OpenGL driver lacks what it needs.");
        return false;
    }
    framework.device = std::make_unique<FrameRecorder>(*framework.glDevice);

    std::string failure;
    if (!framework.lifecycle.Begin(*framework.device, BackBufferDesc{width, height}, failure)) {
        FailFramework(failure);
        return false;
    }
    return true;
}

Device* CurrentDevice() {
    return Framework().lifecycle.Usable() ? Framework().device.get() : nullptr;
}

void DestroyDevice() {
    FrameworkState& framework = Framework();
    framework.lifecycle.End();
    framework.device.reset();
    if (framework.glDevice != nullptr) {
        DestroyGlDevice(framework.glDevice);
    }
    framework.glDevice = nullptr;
}
