// Gamepads as keys: buttons, d-pad and stick as the pad keys, and pads plugged in and out.
#include "platform/sdl/gamepad_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace {

// The type and the state field say the same thing, as in SDL's own events. The pad is the
// joystick's instance id, which is how the tests play two pads at once.
SDL_Event Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

// The value is SDL's raw reading, from -32768 to 32767, with left and up negative.
SDL_Event Axis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

// For a removal SDL gives the instance id here, the same number the button and axis events carry,
// so what the pad held can be found by it.
SDL_Event Removed(SDL_JoystickID pad) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = pad;
    return event;
}

std::string Describe(const Message& message) {
    char text[16];
    std::snprintf(text, sizeof text, "%s %02X",
                  message.kind == MessageKind::KeyDown ? "down" : "up", message.key);
    return text;
}

// The messages each event makes, in order.
std::vector<std::string> TranslateAll(const std::vector<SDL_Event>& events) {
    // The tracking remembers what is held from one event to the next. An event may add no message,
    // one, or two, so the result does not line up with the events one by one.
    PadTracking tracking;
    std::deque<Message> messages;
    for (const SDL_Event& event : events) {
        TranslatePadEvent(event, tracking, messages);
    }
    std::vector<std::string> out;
    for (const Message& message : messages) {
        out.push_back(Describe(message));
    }
    return out;
}

}  // namespace

// X, the right stick and the trigger are moved as far as they go and still add nothing to the
// list.
TEST(GamepadInput, ButtonsAreThePadKeysAndTheOthersAreNothing) {
    EXPECT_EQ(
        TranslateAll(
            {Button(1, SDL_CONTROLLER_BUTTON_A, true), Button(1, SDL_CONTROLLER_BUTTON_B, true),
             Button(1, SDL_CONTROLLER_BUTTON_START, true), Button(1, SDL_CONTROLLER_BUTTON_X, true),
             Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
             Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false),
             Axis(1, SDL_CONTROLLER_AXIS_RIGHTX, -32768),
             Axis(1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)}),
        (std::vector<std::string>{"down C3", "down C4", "down CF", "down CD", "up CD"}));
}

// Pressing and releasing have different limits, so a stick resting near one of them does not
// chatter. In the second case -16000 presses, -12000 and -8001 keep the key down, and -7999
// releases it; -15999 from rest is not yet a press. In the last case -12000 ends the right key but
// is too little to press the left one.
TEST(GamepadInput, TheStickPressesBeyondItsThresholdAndReleasesNearTheCentre) {
    const struct {
        const char* story;
        std::vector<Sint16> leftX;
        std::vector<std::string> expected;
    } cases[] = {
        {"a lean inside the dead zone is nothing", {7000, -15999, 0}, {}},
        {"beyond the threshold presses, back near the centre releases",
         {-16000, -12000, -8001, -7999},
         {"down CD", "up CD"}},
        {"from one side straight to the other", {32767, -32768}, {"down CE", "up CE", "down CD"}},
        {"between the thresholds on the other side releases",
         {20000, -12000},
         {"down CE", "up CE"}},
    };
    for (const auto& c : cases) {
        std::vector<SDL_Event> events;
        for (const Sint16 x : c.leftX) {
            events.push_back(Axis(1, SDL_CONTROLLER_AXIS_LEFTX, x));
        }
        EXPECT_EQ(TranslateAll(events), c.expected) << c.story;
    }
    EXPECT_EQ(TranslateAll({Axis(1, SDL_CONTROLLER_AXIS_LEFTY, -20000),
                            Axis(1, SDL_CONTROLLER_AXIS_LEFTY, 20000)}),
              (std::vector<std::string>{"down CB", "up CB", "down CC"}))
        << "up is the stick's negative y";
}

// Three holders share the left key: pad 1's d-pad, its stick and pad 2's d-pad. Only the first
// press sends a message, and the release waits for the last holder, here pad 2.
TEST(GamepadInput, AKeyHeldByTheDpadTheStickOrTwoPadsGoesDownOnceAndUpOnce) {
    EXPECT_EQ(TranslateAll({Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
                            Axis(1, SDL_CONTROLLER_AXIS_LEFTX, -30000),
                            Button(2, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
                            Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false),
                            Axis(1, SDL_CONTROLLER_AXIS_LEFTX, 0),
                            Button(2, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false)}),
              (std::vector<std::string>{"down CD", "up CD"}));
}

// Removing pad 1 releases CC, which it alone held, but not C3, which goes up with pad 2. Pad 3
// held nothing, so its removal sends nothing.
TEST(GamepadInput, APadPulledOutLetsGoOfAllItHeld) {
    EXPECT_EQ(
        TranslateAll(
            {Button(1, SDL_CONTROLLER_BUTTON_A, true), Axis(1, SDL_CONTROLLER_AXIS_LEFTY, 30000),
             Button(2, SDL_CONTROLLER_BUTTON_A, true), Removed(1), Removed(2), Removed(3)}),
        (std::vector<std::string>{"down C3", "down CC", "up CC", "up C3"}))
        << "pad 2 still holds the south button when pad 1 goes";
}

// SDL's virtual joystick as a real pad would come: announced, opened, pressed, pulled out.
TEST(GamepadInput, AVirtualPadIsOpenedWhenPluggedInAndItsPressesArrive) {
    // Keeps the buttons named by their position, so that A is the south button whatever labels a
    // pad carries.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the counts taken from the controller enums, a controller's button or axis number serves
    // directly as the virtual joystick's index below.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();

    PadTracking tracking;
    std::deque<Message> messages;
    const auto takeEvents = [&] {
        // The virtual setters only store a state; this update turns the stored changes into events
        // for the poll below.
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {
            if (IsPadEvent(event)) {
                TranslatePadEvent(event, tracking, messages);
            }
        }
    };
    // The first pass takes the pad's announcement, on which the translation opens it and adds it
    // to the tracking.
    takeEvents();
    ASSERT_EQ(tracking.pads.size(), 1u);
    ASSERT_NE(tracking.pads[0].controller, nullptr);
    // The joystick belongs to the open controller, so it is not closed here and must not be used
    // once the pad is gone.
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(tracking.pads[0].controller);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    takeEvents();
    // The release needs a pass of its own: set before the press was taken, it would leave no
    // change to report.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    takeEvents();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    takeEvents();
    // The stick and Start are still held here, so their releases, CE and CF, can come only from
    // the removal.
    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex), 0);
    takeEvents();

    std::vector<std::string> seen;
    for (const Message& message : messages) {
        seen.push_back(Describe(message));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down CE", "down C3", "up C3", "down CF", "up CE",
                                              "up CF"}));
    EXPECT_TRUE(tracking.pads.empty());
    ClosePads(tracking);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
