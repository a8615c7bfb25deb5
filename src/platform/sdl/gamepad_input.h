// Gamepads as keys: SDL's game-controller events as the key messages of platform/keys.h's pad
// keys, with the controllers opened as they are plugged in and closed as they go.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/messages.h"

// How far the left stick must lean (of 32767) to press a direction, and how near the centre it
// must come back to release it. The gap between them keeps a stick resting near the threshold
// from chattering.
inline constexpr int32_t StickPressAt = 16000;
inline constexpr int32_t StickReleaseAt = 8000;

// What the translation remembers of each pad: its SDL handle and which of its inputs are down.
struct PadTracking {
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr;  // null for a pad the tracking did not open
        uint32_t inputs = 0;                       // bits of the pad's inputs that are down
    };
    std::vector<Pad> pads;
    uint32_t keysDown = 0;  // bits of the pad keys the game has been told are down
};

// True for the events TranslatePadEvent takes: a controller plugged in or out, a button, an axis.
bool IsPadEvent(const SDL_Event& event);

// Takes one controller event: opens a controller that was plugged in, closes one pulled out, and
// appends to `messages` a key-down or key-up for every pad key that it presses or releases. A
// key is down while any input of any pad holds it (the d-pad and the stick both hold the
// directions), so it goes down once and up once however many hold it. A pad pulled out lets go
// of all it held.
void TranslatePadEvent(const SDL_Event& event, PadTracking& tracking,
                       std::deque<Message>& messages);

// Closes every controller still open; the keys they held are forgotten.
void ClosePads(PadTracking& tracking);
