// The message queue of the game's window: SDL's events first, then the timer that falls due first.
#include <SDL_events.h>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/sdl/event_translation.h"
#include "platform/sdl/frame_wait.h"
#include "platform/sdl/framework_state.h"
#include "platform/sdl/full_screen.h"
#include "platform/sdl/gamepad_input.h"
#include "platform/timer_table.h"

namespace {

// Events that are nothing to the game are used up here, so they cannot keep waking the waits.
bool TakePadMessage(Message& message) {
    std::deque<Message>& waiting = Framework().padMessages;
    if (waiting.empty()) {
        return false;
    }
    message = waiting.front();
    waiting.pop_front();
    return true;
}

bool TakeInput(Message& message) {
    FrameworkState& framework = Framework();
    if (TakePadMessage(message)) {
        return true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        if (IsPadEvent(event)) {
            TranslatePadEvent(event, framework.pads, framework.padMessages);
            if (TakePadMessage(message)) {
                return true;
            }
            continue;
        }
        const TranslatedEvent translated = TranslateEvent(event, framework.input);
        if (translated.action == EventAction::ToggleFullScreen) {
            ToggleFullScreen();
        }
        if (translated.action == EventAction::Repaint) {
            framework.repaintNeeded = true;
        }
        if (translated.action == EventAction::Deliver) {
            message = translated.message;
            return true;
        }
    }
    return false;
}

// One message per due timer however late the loop comes to it: the delivery sets its next fall
// one interval from now rather than from when it was due.
bool TakeDueTimer(Message& message) {
    const uint64_t now = UnwrappedMilliseconds();
    const std::optional<DueTimer> due = GameTimers().FirstDue(now);
    if (!due) {
        return false;
    }
    GameTimers().Delivered(due->id, now);
    message = Message{};
    message.kind = MessageKind::Timer;
    message.timerId = due->id;
    return true;
}

bool TakeWaitingMessage(Message& message) {
    return TakeInput(message) || TakeDueTimer(message);
}

}  // namespace

bool TakeMessage(Message& message) {
    FrameworkState& framework = Framework();
    if (framework.quitPending) {
        message = Message{};
        message.kind = MessageKind::Quit;
        return true;
    }
    if (TakeWaitingMessage(message)) {
        return true;
    }
    // The loop's idle work is a frame, or a try at loading the textures. A try that renders
    // nothing would make the next pass come at once, so the pass waits for a frame slot here as
    // a frame would: the loop never spins, and input and timers still wake it.
    if (!framework.idlePassPaced) {
        while (!WaitForFrameSlot(framework.pacer)) {
            if (TakeWaitingMessage(message)) {
                return true;
            }
        }
        framework.pacer.FrameStarted(FrameworkNowMs());
    }
    framework.idlePassPaced = false;
    return false;
}
