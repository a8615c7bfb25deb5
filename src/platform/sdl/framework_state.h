// What the SDL framework keeps between calls: window, context, device, pacing, input tracking.
#pragma once

#include <SDL_video.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/device_lifecycle.h"
#include "platform/frame_recorder.h"
#include "platform/framework.h"
#include "platform/sdl/event_translation.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/gamepad_input.h"

struct FrameworkState {
    std::string title;  // the window's, also the caption of the framework's error boxes
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool cursorShownInFullScreen = true;

    Device* glDevice = nullptr;
    std::unique_ptr<FrameRecorder> device;  // the game draws through it onto glDevice
    DeviceLifecycle lifecycle;              // of `device`, as the game's callbacks see it

    FramePacer pacer{FramePeriodMs(0)};
    // In the background a frame every 50 ms keeps the game going unseen without spinning a
    // core.
    FramePacer backgroundPacer{50.0};
    FrameClock clock;
    uint64_t clockStart = 0;    // performance counter at InitFramework
    bool idlePassPaced = true;  // the last idle pass waited for its frame slot or presented

    InputTracking input;
    PadTracking pads;
    // One pad event may make several messages: they are taken before any further event.
    std::deque<Message> padMessages;
    bool repaintNeeded = false;  // the window lost its picture: present it again
    bool quitPending = false;    // after a failure the framework cannot recover from
    int32_t exitCode = 0;
};

FrameworkState& Framework();

// Milliseconds since InitFramework, from the high-resolution counter the frame clock runs on.
double FrameworkNowMs();
