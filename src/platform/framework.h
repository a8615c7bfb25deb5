// The framework that owns the window, the device and the frame pacing, and calls the game back.
#pragma once

#include <cstdint>
#include <string>

#include "platform/messages.h"

class Device;

// The picture the device draws into, in pixels; it keeps its size while the window changes.
struct BackBufferDesc {
    int32_t width = 0, height = 0;
};

// Returns false when the game cannot use the device (its creation then fails), saying why in
// `why` for the framework's error message.
using DeviceCreatedCallback = bool (*)(Device& device, const BackBufferDesc& backBuffer,
                                       std::string& why);
using DeviceResetCallback = bool (*)(Device& device, const BackBufferDesc& backBuffer);
using DeviceLostCallback = void (*)();
using DeviceDestroyedCallback = void (*)();
using WindowMessageCallback = void (*)(const Message& message);
using FrameCallback = void (*)(Device& device, double timeSeconds, float elapsedSeconds);
// After Alt+Enter switched the window, with the mode it is in now.
using WindowModeCallback = void (*)(bool fullScreen);

void SetDeviceCreatedCallback(DeviceCreatedCallback callback);
void SetDeviceResetCallback(DeviceResetCallback callback);
void SetDeviceLostCallback(DeviceLostCallback callback);
void SetDeviceDestroyedCallback(DeviceDestroyedCallback callback);
void SetWindowMessageCallback(WindowMessageCallback callback);
void SetFrameDrawCallback(FrameCallback callback);
void SetFrameTickCallback(FrameCallback callback);
void SetWindowModeCallback(WindowModeCallback callback);

// Starts the framework: its failures are told in an error box, and Alt+Enter switches between
// full screen and a window.
void InitFramework();
// Whether the mouse cursor shows over the window while it is full screen.
void SetCursorInFullScreen(bool shown);
bool CreateGameWindow(const char* title);
// Makes a full-screen device drawing `width` x `height` pixels; calls the created and reset
// callbacks. A device the game refuses draws no frame and is kept until ShutdownFramework, whose
// lost and destroyed callbacks release what the game made on it.
bool CreateFullScreenDevice(int32_t width, int32_t height);
// Full screen at the desktop size, or a window: the switch Alt+Enter makes, for the game to make
// itself. Nothing happens when the window is in that mode already, or there is no window.
void SetFullScreen(bool fullScreen);

// One frame: waits 50 ms while inactive, restores a lost device, then the tick and draw
// callbacks, then presents.
void RenderOneFrame();
// The device the game accepted; null while there is none.
Device* CurrentDevice();
float FramesPerSecond();
int32_t ExitCode();
// Tears the framework down: the lost and destroyed callbacks, then the window.
void ShutdownFramework();
