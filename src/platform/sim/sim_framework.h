// Control and inspection of the simulated framework, for the replay tool and the tests.
//
// The simulated framework makes a RecordingDevice for the game, calls the game's callbacks in
// the order the SDL framework does, and never waits: where that one pauses 50 ms before a frame
// (application inactive, device lost), this one counts the pause and leaves the clock alone.
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework.h"
#include "platform/sim/recording_device.h"

namespace sim {

struct FrameworkRecord {
    bool initialised = false;
    bool cursorShown = true;     // in full screen, as the game last set it
    std::string windowTitle;     // empty until a window is made
    bool fullScreen = true;      // false after SetFullScreen(false)
    int32_t devicesCreated = 0;  // creations that succeeded
    BackBufferDesc backBuffer;   // of the last device
    int32_t framesRendered = 0;
    int32_t waits = 0;         // the 50 ms pauses the real framework would have made
    int32_t deviceResets = 0;  // restorations of a lost device that succeeded
    int32_t errorsShown = 0;   // the framework's own error messages, written to stderr
    // Device objects the game still held when the framework last destroyed a device.
    int32_t objectsLeftAtDestruction = 0;
    bool shutDown = false;
};

const FrameworkRecord& Framework();

// Back to the start: no window, no device (destroyed without callbacks), active, 60 frames a
// second, no forwarding, the full log.
void ResetFramework();

// The application's activation, as the replay tool's `activate` and `deactivate` set it.
void SetActive(bool active);
void SetFramesPerSecond(float framesPerSecond);

// The device the game accepted is lost; the next RenderOneFrame restores it (the lost, then the
// reset callback) before it draws.
void LoseDevice();

// The device made last, even one the game refused; null when there is none.
RecordingDevice* FrameworkDevice();

// For devices made from now on: hand every call on to `inner` as well (see
// RecordingDevice::SetForwardDevice).
void ForwardDeviceCallsTo(Device* inner);
// For the current device and those made later: keep only the last frame's log.
void KeepLastFrameOnly(bool on);

}  // namespace sim
