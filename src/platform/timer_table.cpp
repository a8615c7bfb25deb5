// The schedule of the window timers.
#include "platform/timer_table.h"

#include <algorithm>

namespace {

// Keeps timers in a fixed array indexed by id and holds no clock, so callers pass in the time. Arm
// sets a due time and FirstDue finds the earliest without changing anything. Delivered must then
// move that timer on, or FirstDue reports it again.
bool ValidId(int32_t id) {
    return id >= 0 && id < TimerSlotCount;
}

}  // namespace

void TimerTable::Arm(int32_t id, int32_t intervalMs, TimerProcedure procedure, uint64_t now) {
    if (!ValidId(id)) {
        return;
    }
    TimerSlot& slot = slots_[id];
    slot.armed = true;
    slot.requestedInterval = intervalMs;
    slot.interval = std::max(intervalMs, MinimumTimerInterval);
    slot.due = now + static_cast<uint64_t>(slot.interval);
    slot.procedure = procedure;
    // Changes even when the id was already armed, so a generation noted earlier no longer matches.
    ++slot.generation;
}

void TimerTable::Stop(int32_t id) {
    if (!ValidId(id) || !slots_[id].armed) {
        return;
    }
    slots_[id].armed = false;
    ++slots_[id].generation;
}

void TimerTable::StopAll() {
    for (int32_t id = 0; id < TimerSlotCount; ++id) {
        Stop(id);
    }
}

const TimerSlot* TimerTable::Slot(int32_t id) const {
    return ValidId(id) ? &slots_[id] : nullptr;
}

std::optional<DueTimer> TimerTable::FirstDue(uint64_t until) const {
    std::optional<DueTimer> first;
    for (int32_t id = 0; id < TimerSlotCount; ++id) {
        const TimerSlot& slot = slots_[id];
        if (!slot.armed || slot.due > until) {
            continue;
        }
        if (!first || slot.due < first->due) {
            first = DueTimer{id, slot.due};
        }
    }
    return first;
}

void TimerTable::Delivered(int32_t id, uint64_t now) {
    if (!ValidId(id) || !slots_[id].armed) {
        return;
    }
    // Counted from the delivery, not the old due time: interval 50, due at 100 but delivered at
    // 170, gives 220.
    slots_[id].due = now + static_cast<uint64_t>(slots_[id].interval);
}

TimerTable& GameTimers() {
    static TimerTable table;
    return table;
}
