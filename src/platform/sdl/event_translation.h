// SDL's events as the messages of the game's window, with the keys the framework keeps for itself.
#pragma once

#include <SDL_events.h>

#include "platform/messages.h"

// What the translation remembers from one event to the next.
struct InputTracking {
    bool active = true;         // the application has the focus; it starts with it
    bool altEnterDown = false;  // Alt+Enter is down: the game sees neither its press nor release
};

enum class EventAction {
    Ignore,            // nothing for the game
    Deliver,           // hand `message` to the game
    ToggleFullScreen,  // Alt+Enter: the framework switches between full screen and a window
    Repaint,           // the window was uncovered, resized or shown: its picture must be redrawn
};

struct TranslatedEvent {
    EventAction action = EventAction::Ignore;
    Message message;
};

// Key presses (held keys repeat as further presses, marked as repeats) and releases with their
// virtual-key codes; a change of focus as one activation message; the end of the session (the
// window closed, or SIGTERM or SIGINT, which SDL turns into the same event) as the quit message.
TranslatedEvent TranslateEvent(const SDL_Event& event, InputTracking& tracking);
