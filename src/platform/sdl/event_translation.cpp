// SDL's events as the messages of the game's window.
#include "platform/sdl/event_translation.h"

#include "platform/keys.h"
#include "platform/sdl/key_codes.h"

namespace {

TranslatedEvent Deliver(const Message& message) {
    return {EventAction::Deliver, message};
}

TranslatedEvent KeyMessage(MessageKind kind, const SDL_KeyboardEvent& key) {
    Message message;
    message.kind = kind;
    message.key = VirtualKeyOf(key.keysym);
    message.repeat = kind == MessageKind::KeyDown && key.repeat != 0;
    return Deliver(message);
}

// Passes on changes only: a second loss in a row yields nothing, nor does a gain at startup, when
// `active` is already true.
TranslatedEvent ActivationChange(bool active, InputTracking& tracking) {
    if (tracking.active == active) {
        return {};
    }
    tracking.active = active;
    Message message;
    message.kind = MessageKind::Activation;
    message.active = active;
    return Deliver(message);
}

TranslatedEvent TranslateKeyDown(const SDL_KeyboardEvent& key, InputTracking& tracking) {
    // Alt+Enter held and then released gives one toggle: the press sets `altEnterDown`, repeats
    // are dropped while it is set, and the release clears it in TranslateKeyUp. Alt's own press
    // and release still reach the game.
    if (VirtualKeyOf(key.keysym) == KeyEnter) {
        // The repeats of a held Alt+Enter are the framework's too, even once Alt is let go.
        if (tracking.altEnterDown) {
            return {};
        }
        // A fresh press only: Enter already held for the game stays the game's when Alt joins.
        if ((key.keysym.mod & KMOD_ALT) != 0 && key.repeat == 0) {
            tracking.altEnterDown = true;
            return {EventAction::ToggleFullScreen, {}};
        }
    }
    return KeyMessage(MessageKind::KeyDown, key);
}

TranslatedEvent TranslateKeyUp(const SDL_KeyboardEvent& key, InputTracking& tracking) {
    // Alt is not checked, since it may be let go before Enter. An Enter whose press went to the
    // game finds the flag clear, so its release goes there too.
    if (tracking.altEnterDown && VirtualKeyOf(key.keysym) == KeyEnter) {
        tracking.altEnterDown = false;
        return {};
    }
    return KeyMessage(MessageKind::KeyUp, key);
}

TranslatedEvent TranslateWindowEvent(const SDL_WindowEvent& window, InputTracking& tracking) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return ActivationChange(false, tracking);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return ActivationChange(true, tracking);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            // These tell the framework to redraw and carry no message, so `message` keeps its
            // defaults.
            return {EventAction::Repaint, {}};
        default:
            return {};
    }
}

}  // namespace

// Both the focus and the Alt+Enter state live in `tracking`, so pass the same one for each event,
// once and in the order they arrived.
TranslatedEvent TranslateEvent(const SDL_Event& event, InputTracking& tracking) {
    switch (event.type) {
        case SDL_QUIT: {
            Message message;
            message.kind = MessageKind::Quit;
            return Deliver(message);
        }
        case SDL_KEYDOWN:
            return TranslateKeyDown(event.key, tracking);
        case SDL_KEYUP:
            return TranslateKeyUp(event.key, tracking);
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event.window, tracking);
        default:
            return {};
    }
}
