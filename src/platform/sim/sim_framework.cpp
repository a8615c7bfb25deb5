// The simulated framework: the window, a recording device with the game's callbacks around it,
// frames on the virtual clock, and teardown.
#include "platform/sim/sim_framework.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/callbacks.h"
#include "platform/clock.h"
#include "platform/device_lifecycle.h"

namespace {

struct FrameworkState {
    sim::FrameworkRecord record;
    std::unique_ptr<RecordingDevice> device;
    DeviceLifecycle lifecycle;  // of `device`, as the game's callbacks see it
    bool active = true, lost = false;
    float framesPerSecond = 60.0f;
    uint32_t startTime = 0, lastFrameTime = 0;
    // False until a first frame gets as far as its callbacks. That frame is given an elapsed time
    // of 0, because lastFrameTime holds no earlier frame to measure from.
    bool framed = false;
    Device* forwardTo = nullptr;
    bool keepLastFrameOnly = false;
};

FrameworkState& State() {
    static FrameworkState state;
    return state;
}

// The SDL framework's error box, captioned with the window title.
void ShowError(const std::string& text) {
    const std::string& caption = State().record.windowTitle;
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    ++State().record.errorsShown;
}

// The game lets go of the device, refused or not: the callbacks it is owed, then the device goes.
void DestroyDevice() {
    FrameworkState& state = State();
    if (!state.device) {
        return;
    }
    state.lifecycle.End();
    state.record.objectsLeftAtDestruction = state.device->LiveObjects();
    state.device.reset();
    state.lost = false;
}

// The lost device is reset; it stays lost, to be tried again next frame, if the game refuses.
bool RestoreDevice() {
    FrameworkState& state = State();
    state.lifecycle.Lose();
    std::string failure;
    if (!state.lifecycle.Reset(failure)) {
        ShowError(failure);
        return false;
    }
    state.lost = false;
    ++state.record.deviceResets;
    return true;
}

}  // namespace

void InitFramework() {
    State().record.initialised = true;
    State().startTime = Milliseconds();
}

void SetCursorInFullScreen(bool shown) {
    State().record.cursorShown = shown;
}

bool CreateGameWindow(const char* title) {
    State().record.windowTitle = title != nullptr ? title : "";
    return true;
}

bool CreateFullScreenDevice(int32_t width, int32_t height) {
    FrameworkState& state = State();
    DestroyDevice();
    if (width <= 0 || height <= 0) {
        ShowError("Could not create the device: the desktop size is unknown.");
        return false;
    }
    state.record.backBuffer = BackBufferDesc{width, height};
    state.device = std::make_unique<RecordingDevice>(width, height);
    state.device->SetForwardDevice(state.forwardTo);
    state.device->KeepLastFrameOnly(state.keepLastFrameOnly);

    std::string failure;
    if (!state.lifecycle.Begin(*state.device, BackBufferDesc{width, height}, failure)) {
        ShowError(failure);
        return false;
    }
    ++state.record.devicesCreated;
    return true;
}

void SetFullScreen(bool fullScreen) {
    State().record.fullScreen = fullScreen;
}

void RenderOneFrame() {
    FrameworkState& state = State();
    if (!state.lifecycle.Usable() && !state.lost) {
        return;
    }
    if (!state.active || state.lost) {
        ++state.record.waits;
    }
    if (state.lost && !RestoreDevice()) {
        return;
    }

    const uint32_t now = Milliseconds();
    const double time = static_cast<uint32_t>(now - state.startTime) / 1000.0;
    const float elapsed =
        state.framed ? static_cast<float>(static_cast<uint32_t>(now - state.lastFrameTime) / 1000.0)
                     : 0.0f;
    state.framed = true;
    state.lastFrameTime = now;
    if (RegisteredCallbacks().frameTick != nullptr) {
        RegisteredCallbacks().frameTick(*state.device, time, elapsed);
    }
    if (RegisteredCallbacks().frameDraw != nullptr) {
        RegisteredCallbacks().frameDraw(*state.device, time, elapsed);
    }
    state.device->Present();
    ++state.record.framesRendered;
}

Device* CurrentDevice() {
    return State().lifecycle.Usable() ? State().device.get() : nullptr;
}
float FramesPerSecond() {
    return State().framesPerSecond;
}

// Like the real framework, a run in which it had to show an error does not end with success.
int32_t ExitCode() {
    return State().record.errorsShown > 0 ? 1 : 0;
}

void ShutdownFramework() {
    DestroyDevice();
    State().record.shutDown = true;
}

namespace sim {

const FrameworkRecord& Framework() {
    return State().record;
}

void ResetFramework() {
    State() = FrameworkState{};
}

void SetActive(bool active) {
    State().active = active;
}
void SetFramesPerSecond(float framesPerSecond) {
    State().framesPerSecond = framesPerSecond;
}
void LoseDevice() {
    State().lost = State().lost || State().lifecycle.Usable();
}
RecordingDevice* FrameworkDevice() {
    return State().device.get();
}
void ForwardDeviceCallsTo(Device* inner) {
    State().forwardTo = inner;
}
void KeepLastFrameOnly(bool on) {
    State().keepLastFrameOnly = on;
    if (State().device) {
        State().device->KeepLastFrameOnly(on);
    }
}

}  // namespace sim
