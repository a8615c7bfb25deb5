// The game's device objects through a reset, as the framework calls them back.
#include "platform/sdl/device_lifecycle.h"

#include "platform/callbacks.h"
#include "platform/sdl/framework_errors.h"
#include "platform/sdl/framework_state.h"

// Pairs lost callbacks with resets through the shared resetCallbackRan flag: a reset sets it, and
// a loss clears it before calling out, so a second loss in a row does nothing.
void LoseDeviceObjects() {
    FrameworkState& framework = Framework();
    if (!framework.resetCallbackRan) return;
    framework.resetCallbackRan = false;
    if (RegisteredCallbacks().deviceLost != nullptr) RegisteredCallbacks().deviceLost();
}

bool ResetDeviceObjects() {
    FrameworkState& framework = Framework();
    const FrameworkCallbacks& callbacks = RegisteredCallbacks();
    // Set before the callback runs, so even a reset the game refuses is followed by the lost
    // callback at the next loss.
    framework.resetCallbackRan = true;
    if (callbacks.deviceReset != nullptr &&
        !callbacks.deviceReset(*framework.device, framework.backBuffer)) {
        framework.deviceUsable = false;
        FailFramework("Could not reset the device objects.");
        return false;
    }
    return true;
}
