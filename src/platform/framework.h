// The framework that owns the window, the device and the frame pacing, and calls the game back.
#pragma once

#include <cstdint>
#include <string>

#include "platform/messages.h"

class Device;

struct BackBufferDesc {
    int32_t width = 0, height = 0;
};

// One candidate setting the framework considers while it chooses a device.
struct DeviceCandidate {
    uint32_t adapterFormat = 0, backBufferFormat = 0;
    bool windowed = false;
};

struct DeviceSettings {
    int32_t width = 0, height = 0;
    bool windowed = false;
    int32_t multisampleCount = 0;
};

using DeviceFormatAcceptor = bool (*)(const DeviceCandidate& candidate);
using DeviceSettingsAdjuster = bool (*)(DeviceSettings& settings);
// Returns false when the game cannot use the device (its creation then fails), saying why in
// `why` for the framework's error message.
using DeviceCreatedCallback = bool (*)(Device& device, const BackBufferDesc& backBuffer,
                                       std::string& why);
using DeviceResetCallback = bool (*)(Device& device, const BackBufferDesc& backBuffer);
using DeviceLostCallback = void (*)();
using DeviceDestroyedCallback = void (*)();
using WindowMessageCallback = void (*)(const Message& message);
using FrameCallback = void (*)(Device& device, double timeSeconds, float elapsedSeconds);

void SetDeviceCreatedCallback(DeviceCreatedCallback callback);
void SetDeviceResetCallback(DeviceResetCallback callback);
void SetDeviceLostCallback(DeviceLostCallback callback);
void SetDeviceDestroyedCallback(DeviceDestroyedCallback callback);
void SetWindowMessageCallback(WindowMessageCallback callback);
void SetFrameDrawCallback(FrameCallback callback);
void SetFrameTickCallback(FrameCallback callback);

// Starts the framework: no command line, its own hotkeys off, message boxes on errors,
// Alt+Enter toggling full screen and a window.
void InitFramework();
void SetCursorInFullScreen(bool shown, bool clipped);
bool CreateGameWindow(const char* title);
// Asks for a full-screen device of the given size; calls the created and reset callbacks.
bool CreateFullScreenDevice(int32_t width, int32_t height, DeviceFormatAcceptor accept,
                            DeviceSettingsAdjuster adjust);
// Whether textures in the candidate's back-buffer format can be blended (the acceptance test).
bool CanBlendTextureFormat(const DeviceCandidate& candidate);

// One frame: waits 50 ms while inactive, restores a lost device, then the tick and draw
// callbacks, then presents.
void RenderOneFrame();
Device* CurrentDevice();
float FramesPerSecond();
// The multisample count of the current back buffer; 0 when not multisampled.
int32_t MultisampleCount();
int32_t ExitCode();
// Tears the framework down: the lost and destroyed callbacks, then the window.
void ShutdownFramework();
