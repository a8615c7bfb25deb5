// The game's device: a GL 3.3 core context on the window, the GL device over it, the callbacks.
#include <SDL_video.h>

#include <string>

#include "platform/callbacks.h"
#include "platform/framework.h"
#include "platform/sdl/device_lifecycle.h"
#include "platform/sdl/framework_errors.h"
#include "platform/sdl/framework_state.h"
#include "platform/sdl/full_screen.h"
#include "platform/sdl/gl_device.h"

namespace {

// The formats a candidate names, by the codes of the system the game was made for. The GL device
// keeps the picture in 8-bit RGBA and blends it, so it offers the desktop's 32-bit format.
constexpr uint32_t FormatX8R8G8B8 = 22;
constexpr uint32_t FormatA8R8G8B8 = 21;

bool Is32BitFormat(uint32_t format) {
    return format == FormatX8R8G8B8 || format == FormatA8R8G8B8;
}

int32_t RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) != 0) return 0;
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

bool CanBlendTextureFormat(const DeviceCandidate& candidate) {
    return Is32BitFormat(candidate.adapterFormat) && Is32BitFormat(candidate.backBufferFormat);
}

bool CreateFullScreenDevice(int32_t width, int32_t height, DeviceFormatAcceptor accept,
                            DeviceSettingsAdjuster adjust) {
    FrameworkState& framework = Framework();
    if (framework.window == nullptr) {
        FailFramework("Could not create the device: there is no window.");
        return false;
    }
    if (framework.glDevice != nullptr) DestroyDevice();

    const DeviceCandidate candidate{FormatX8R8G8B8, FormatX8R8G8B8, false};
    if (accept != nullptr && !accept(candidate)) {
        FailFramework("Could not create the device: the display offers no format the game takes.");
        return false;
    }
    DeviceSettings settings{width, height, false, 0};
    if (adjust != nullptr && !adjust(settings)) {
        FailFramework("Could not create the device: the game refused its settings.");
        return false;
    }
    if (settings.width <= 0 || settings.height <= 0) {
        FailFramework("Could not create the device: the desktop size is unknown.");
        return false;
    }
    if (settings.windowed) SwitchWindowMode(false);

    if (framework.context == nullptr && !MakeContext(framework)) return false;
    framework.glDevice = CreateGlDevice(settings.width, settings.height);
    if (framework.glDevice == nullptr) {
        FailFramework("Could not create the device: the OpenGL driver lacks what it needs.");
        return false;
    }
    framework.device = std::make_unique<FrameRecorder>(*framework.glDevice);
    framework.backBuffer = BackBufferDesc{settings.width, settings.height};

    const FrameworkCallbacks& callbacks = RegisteredCallbacks();
    framework.createdCallbackRan = true;
    std::string why;
    if (callbacks.deviceCreated != nullptr &&
        !callbacks.deviceCreated(*framework.device, framework.backBuffer, why)) {
        // The device stays until shutdown, so that whatever the game made on it is released
        // by its own callbacks, in its order.
        FailFramework("Could not create the device objects" + (why.empty() ? "" : ": " + why) +
                      ".");
        return false;
    }
    framework.deviceUsable = true;
    return ResetDeviceObjects();
}

Device* CurrentDevice() {
    return Framework().deviceUsable ? Framework().device.get() : nullptr;
}

// The GL device renders without multisampling.
int32_t MultisampleCount() {
    return 0;
}

void DestroyDevice() {
    FrameworkState& framework = Framework();
    LoseDeviceObjects();
    if (framework.createdCallbackRan && RegisteredCallbacks().deviceDestroyed != nullptr) {
        RegisteredCallbacks().deviceDestroyed();
    }
    framework.createdCallbackRan = false;
    framework.deviceUsable = false;
    framework.device.reset();
    if (framework.glDevice != nullptr) DestroyGlDevice(framework.glDevice);
    framework.glDevice = nullptr;
}
