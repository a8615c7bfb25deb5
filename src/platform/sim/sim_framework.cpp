// The simulated framework: the window, a recording device with the game's callbacks around it,
// frames on the virtual clock, and teardown.
#include "platform/sim/sim_framework.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/callbacks.h"
#include "platform/clock.h"

namespace {

struct FrameworkState {
    sim::FrameworkRecord record;
    std::unique_ptr<RecordingDevice> device;
    bool active = true, lost = false;
    float framesPerSecond = 60.0f;
    uint32_t startTime = 0, lastFrameTime = 0;
    bool framed = false;
    Device* forwardTo = nullptr;
    bool keepLastFrameOnly = false;
};

FrameworkState& State() {
    static FrameworkState state;
    return state;
}

// The real framework's message box, captioned with the window title.
void ShowError(const std::string& text) {
    const std::string& caption = State().record.windowTitle;
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    ++State().record.errorsShown;
}

BackBufferDesc BackBuffer() {
    return {State().device->Width(), State().device->Height()};
}

// The game lets go of the device: the lost and destroyed callbacks, then the device goes.
void DestroyDevice() {
    FrameworkState& state = State();
    if (!state.device) return;
    if (RegisteredCallbacks().deviceLost != nullptr) RegisteredCallbacks().deviceLost();
    if (RegisteredCallbacks().deviceDestroyed != nullptr) RegisteredCallbacks().deviceDestroyed();
    state.record.objectsLeftAtDestruction = state.device->LiveObjects();
    state.device.reset();
    state.lost = false;
}

bool ResetCallbackAccepts() {
    const DeviceResetCallback reset = RegisteredCallbacks().deviceReset;
    return reset == nullptr || reset(*State().device, BackBuffer());
}

// The lost device is reset; it stays lost, to be tried again next frame, if the game refuses.
bool RestoreDevice() {
    if (RegisteredCallbacks().deviceLost != nullptr) RegisteredCallbacks().deviceLost();
    if (!ResetCallbackAccepts()) {
        ShowError("could not reset the device objects");
        return false;
    }
    State().lost = false;
    ++State().record.deviceResets;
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
        ShowError("cannot make a device of no size");
        return false;
    }
    state.record.backBuffer = BackBufferDesc{width, height};
    state.device = std::make_unique<RecordingDevice>(width, height);
    state.device->SetForwardDevice(state.forwardTo);
    state.device->KeepLastFrameOnly(state.keepLastFrameOnly);

    const DeviceCreatedCallback created = RegisteredCallbacks().deviceCreated;
    std::string why;
    if (created != nullptr && !created(*state.device, BackBuffer(), why)) {
        state.device.reset();
        ShowError("could not create the device objects" + (why.empty() ? "" : ": " + why));
        return false;
    }
    if (!ResetCallbackAccepts()) {
        DestroyDevice();
        ShowError("could not reset the device objects");
        return false;
    }
    ++state.record.devicesCreated;
    return true;
}

void RenderOneFrame() {
    FrameworkState& state = State();
    if (!state.device) return;
    if (!state.active || state.lost) ++state.record.waits;
    if (state.lost && !RestoreDevice()) return;

    const uint32_t now = Milliseconds();
    const double time = static_cast<uint32_t>(now - state.startTime) / 1000.0;
    const float elapsed =
        state.framed ? static_cast<float>(static_cast<uint32_t>(now - state.lastFrameTime) / 1000.0)
                     : 0.0f;
    state.framed = true;
    state.lastFrameTime = now;
    if (RegisteredCallbacks().frameTick != nullptr)
        RegisteredCallbacks().frameTick(*state.device, time, elapsed);
    if (RegisteredCallbacks().frameDraw != nullptr)
        RegisteredCallbacks().frameDraw(*state.device, time, elapsed);
    state.device->Present();
    ++state.record.framesRendered;
}

Device* CurrentDevice() {
    return State().device.get();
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
    State().lost = State().device != nullptr;
}
RecordingDevice* FrameworkDevice() {
    return State().device.get();
}
void ForwardDeviceCallsTo(Device* inner) {
    State().forwardTo = inner;
}
void KeepLastFrameOnly(bool on) {
    State().keepLastFrameOnly = on;
    if (State().device) State().device->KeepLastFrameOnly(on);
}

}  // namespace sim
