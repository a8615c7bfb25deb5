// The game's callbacks as registered with the framework; both backends call them from here.
#pragma once

#include "platform/framework.h"

struct FrameworkCallbacks {
    DeviceCreatedCallback deviceCreated = nullptr;
    DeviceResetCallback deviceReset = nullptr;
    DeviceLostCallback deviceLost = nullptr;
    DeviceDestroyedCallback deviceDestroyed = nullptr;
    WindowMessageCallback windowMessage = nullptr;
    FrameCallback frameDraw = nullptr;
    FrameCallback frameTick = nullptr;
    WindowModeCallback windowMode = nullptr;
};

FrameworkCallbacks& RegisteredCallbacks();
