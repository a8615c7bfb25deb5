// The simulated clock, desktop and message queue.
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <deque>

#include "platform/clock.h"
#include "platform/sim/sim_config_folder.h"
#include "platform/timer_table.h"

namespace {

struct QueuedMessage {
    Message message;
    uint32_t timerGeneration = 0;  // for timer messages: the schedule it was posted from
};

struct SimState {
    uint64_t clock = 0;  // unwrapped: the game reads its low 32 bits
    int32_t desktopWidth = 1024, desktopHeight = 768;
    std::deque<QueuedMessage> queue;
};

SimState& State() {
    static SimState state;
    return state;
}

}  // namespace

uint64_t UnwrappedMilliseconds() {
    return State().clock;
}
int32_t DesktopWidth() {
    return State().desktopWidth;
}
int32_t DesktopHeight() {
    return State().desktopHeight;
}

bool TakeMessage(Message& message) {
    auto& queue = State().queue;
    if (queue.empty()) {
        return false;
    }
    const QueuedMessage queued = queue.front();
    queue.pop_front();
    if (queued.message.kind == MessageKind::Timer) {
        const TimerSlot* slot = GameTimers().Slot(queued.message.timerId);
        // A timer stopped or re-armed since its message was posted has lost that delivery.
        if (slot == nullptr || !slot->armed || slot->generation != queued.timerGeneration) {
            return false;
        }
        GameTimers().Delivered(queued.message.timerId, State().clock);
    }
    message = queued.message;
    return true;
}

namespace sim {

void Reset() {
    State() = SimState{};
    GameTimers().StopAll();
    SetConfigFolder("");
}

void SetClock(uint32_t ms) {
    constexpr uint64_t wraps = ~uint64_t{UINT32_MAX};
    State().clock = (State().clock & wraps) | ms;
}

void SetDesktopSize(int32_t width, int32_t height) {
    State().desktopWidth = width;
    State().desktopHeight = height;
}

void PostMessage(const Message& message) {
    State().queue.push_back({message, 0});
}

bool PostTimerMessage(int32_t id) {
    const TimerSlot* slot = GameTimers().Slot(id);
    if (slot == nullptr || !slot->armed) {
        return false;
    }
    Message message;
    message.kind = MessageKind::Timer;
    message.timerId = id;
    State().queue.push_back({message, slot->generation});
    return true;
}

bool HasWaitingMessage() {
    return !State().queue.empty();
}

void AdvanceClock(uint32_t ms, Iteration iteration) {
    SimState& state = State();
    const uint64_t target = state.clock + ms;
    while (auto due = GameTimers().FirstDue(target)) {
        // An overdue timer is delivered now rather than in the past.
        state.clock = std::max(state.clock, due->due);
        PostTimerMessage(due->id);
        iteration();
        // A loop that has ended takes no more messages; its timers are delivered no more.
        if (HasWaitingMessage()) {
            state.queue.clear();
            break;
        }
    }
    state.clock = target;
}

}  // namespace sim
