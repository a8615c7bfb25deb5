// Gamepads as keys: buttons, d-pad and left stick as the pad keys, pads opened as they come.
#include "platform/sdl/gamepad_input.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform/keys.h"

namespace {

// The inputs of one pad that the game reads, one bit each.
enum PadInput : uint32_t {
    // The d-pad and the stick get bits of their own for the same direction, so letting go of one
    // leaves the key down while the other still holds it.
    DpadUp = 1u << 0,
    DpadDown = 1u << 1,
    DpadLeft = 1u << 2,
    DpadRight = 1u << 3,
    StickUp = 1u << 4,
    StickDown = 1u << 5,
    StickLeft = 1u << 6,
    StickRight = 1u << 7,
    SouthButton = 1u << 8,
    EastButton = 1u << 9,
    StartButton = 1u << 10,
};

// Each pad key and the inputs that hold it; a key's bit in keysDown is its row's index.
struct PadKeyRow {
    uint32_t key;
    uint32_t heldBy;
};
// Row order matters twice: row 0 is bit 0 of keysDown and row 6 is bit 6, and messages made by one
// event come out in this order within the releases and within the presses.
constexpr PadKeyRow PadKeyRows[] = {
    {KeyPadUp, DpadUp | StickUp},       {KeyPadDown, DpadDown | StickDown},
    {KeyPadLeft, DpadLeft | StickLeft}, {KeyPadRight, DpadRight | StickRight},
    {KeyPadSouth, SouthButton},         {KeyPadEast, EastButton},
    {KeyPadStart, StartButton},
};

// A button the game does not read gives 0, which changes nothing whether the caller sets the bit
// or clears it.
uint32_t InputOfButton(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return SouthButton;
        case SDL_CONTROLLER_BUTTON_B:
            return EastButton;
        case SDL_CONTROLLER_BUTTON_START:
            return StartButton;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return DpadRight;
        default:
            return 0;
    }
}

// The stick's direction on one axis: pressed beyond StickPressAt, released inside
// StickReleaseAt, and in between as it was, on the side the stick leans to.
uint32_t LeanOf(int32_t value, uint32_t negative, uint32_t positive, uint32_t wasDown) {
    if (value <= -StickPressAt) {
        return negative;
    }
    if (value >= StickPressAt) {
        return positive;
    }
    if (value > -StickReleaseAt && value < StickReleaseAt) {
        return 0;
    }
    // Between the two thresholds the old bit survives only on the side the stick is on now. At
    // 12000, a stick that had pressed right stays pressed, while one coming from rest stays
    // released. A jump from 20000 to -12000 gives 0: right is let go and left is not pressed yet.
    return wasDown & (value < 0 ? negative : positive);
}

// Only the left stick's two axes count; for any other axis `inputs` stays as it was. Each event
// carries one axis, so a diagonal builds up from two events.
void ApplyAxis(const SDL_ControllerAxisEvent& axis, uint32_t& inputs) {
    uint32_t negative = 0, positive = 0;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = StickLeft;
        positive = StickRight;
    } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's y grows downwards.
        negative = StickUp;
        positive = StickDown;
    } else {
        return;
    }
    const uint32_t lean = LeanOf(axis.value, negative, positive, inputs);
    // Both directions of this axis are cleared before the new one is set, so a stick never holds
    // left and right together. The other axis and the buttons keep their bits.
    inputs = (inputs & ~(negative | positive)) | lean;
}

// The pad with SDL's id `id`, tracked from now on if it was not yet.
PadTracking::Pad& PadOf(SDL_JoystickID id, PadTracking& tracking) {
    for (PadTracking::Pad& pad : tracking.pads) {
        if (pad.id == id) {
            return pad;
        }
    }
    // An event from a pad that was never opened here still gets an entry, with a null controller.
    // The returned reference points into the vector, so it is good only until a pad is next added
    // or erased.
    tracking.pads.push_back({.id = id, .controller = nullptr, .inputs = 0});
    return tracking.pads.back();
}

// SDL names a pad by its device index when it is plugged in and by its instance id in every later
// event, so the id is looked up from the opened controller before tracking it.
void OpenPad(int32_t deviceIndex, PadTracking& tracking) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        std::fprintf(stderr, "morvek: a gamepad was plugged in but cannot be opened: %s\n",
                     SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    PadTracking::Pad& pad = PadOf(id, tracking);
    if (pad.controller != nullptr) {
        // Announced twice: SDL counts the opens, so this one is given back.
        SDL_GameControllerClose(controller);
        return;
    }
    pad.controller = controller;
}

void ClosePad(SDL_JoystickID id, PadTracking& tracking) {
    const auto found = std::find_if(tracking.pads.begin(), tracking.pads.end(),
                                    [id](const PadTracking::Pad& pad) { return pad.id == id; });
    if (found == tracking.pads.end()) {
        return;
    }
    if (found->controller != nullptr) {
        SDL_GameControllerClose(found->controller);
    }
    // Erasing the entry drops the pad's inputs, so the ReportKeyChanges that follows sends key-ups
    // for keys that no other pad holds.
    tracking.pads.erase(found);
}

Message KeyMessage(MessageKind kind, uint32_t key) {
    Message message;
    message.kind = kind;
    message.key = key;
    return message;
}

// Tells the game of every pad key whose state the last event changed: releases first.
void ReportKeyChanges(PadTracking& tracking, std::deque<Message>& messages) {
    // The key state is rebuilt from all pads each time. With up on one pad's d-pad and on
    // another's stick, bit 0 stays set when either lets go, and no message is sent.
    uint32_t keysNow = 0;
    for (const PadTracking::Pad& pad : tracking.pads) {
        for (uint32_t row = 0; row < std::size(PadKeyRows); ++row) {
            if ((pad.inputs & PadKeyRows[row].heldBy) != 0) {
                keysNow |= 1u << row;
            }
        }
    }
    // One axis event can swing the stick from right to left; releasing first means the game sees
    // right go up before left goes down.
    for (uint32_t row = 0; row < std::size(PadKeyRows); ++row) {
        const uint32_t bit = 1u << row;
        if ((tracking.keysDown & bit) != 0 && (keysNow & bit) == 0) {
            messages.push_back(KeyMessage(MessageKind::KeyUp, PadKeyRows[row].key));
        }
    }
    for (uint32_t row = 0; row < std::size(PadKeyRows); ++row) {
        const uint32_t bit = 1u << row;
        if ((tracking.keysDown & bit) == 0 && (keysNow & bit) != 0) {
            messages.push_back(KeyMessage(MessageKind::KeyDown, PadKeyRows[row].key));
        }
    }
    // Stored last, since both loops above compare against the state the game was told before.
    tracking.keysDown = keysNow;
}

}  // namespace

bool IsPadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            return true;
        default:
            return false;
    }
}

void TranslatePadEvent(const SDL_Event& event, PadTracking& tracking,
                       std::deque<Message>& messages) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(event.cdevice.which, tracking);
            // A pad just opened has no new inputs to report, so the key comparison is skipped.
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(event.cdevice.which, tracking);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            PadOf(event.cbutton.which, tracking).inputs |= InputOfButton(event.cbutton.button);
            break;
        case SDL_CONTROLLERBUTTONUP:
            PadOf(event.cbutton.which, tracking).inputs &= ~InputOfButton(event.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            ApplyAxis(event.caxis, PadOf(event.caxis.which, tracking).inputs);
            break;
        default:
            return;
    }
    ReportKeyChanges(tracking, messages);
}

// No key-up messages are made here. Clearing keysDown along with the pads lets a later press be
// reported as new.
void ClosePads(PadTracking& tracking) {
    for (const PadTracking::Pad& pad : tracking.pads) {
        if (pad.controller != nullptr) {
            SDL_GameControllerClose(pad.controller);
        }
    }
    tracking.pads.clear();
    tracking.keysDown = 0;
}
