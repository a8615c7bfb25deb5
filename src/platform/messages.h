// The message queue of the game's window: taken without waiting, dispatched one at a time.
#pragma once

#include <cstdint>

enum class MessageKind {
    KeyDown,     // `key` holds the virtual-key code; held keys repeat as further key-downs
    KeyUp,       // `key` holds the virtual-key code
    Activation,  // `active` says whether the application gained or lost activation
    Timer,       // `timerId` fell due
    Quit,        // the window was closed: the main loop ends after taking it
};

struct Message {
    MessageKind kind = MessageKind::Quit;
    uint32_t key = 0;
    bool repeat = false;  // a key-down that the keyboard's auto-repeat sent for a held key
    bool active = false;
    int32_t timerId = -1;
};

// Takes the next waiting message, if any, without waiting. Input goes before timers; a timer
// message is made only when the timer is due and still armed.
bool TakeMessage(Message& message);

// Runs a message: a timer's procedure for a timer message, the window-message callback of the
// framework for the others.
void DispatchMessage(const Message& message);
