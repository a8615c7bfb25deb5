// The schedule of the window timers.
#include "platform/timer_table.h"

#include <algorithm>

namespace {

bool ValidId(int32_t id) { return id >= 0 && id < TimerSlotCount; }

}  // namespace

void TimerTable::Arm(int32_t id, int32_t intervalMs, TimerProcedure procedure, uint32_t now) {
    if (!ValidId(id)) return;
    TimerSlot& slot = slots_[id];
    slot.armed = true;
    slot.requestedInterval = intervalMs;
    slot.interval = std::max(intervalMs, MinimumTimerInterval);
    slot.due = now + static_cast<uint32_t>(slot.interval);
    slot.procedure = procedure;
    ++slot.generation;
}

void TimerTable::Stop(int32_t id) {
    if (!ValidId(id) || !slots_[id].armed) return;
    slots_[id].armed = false;
    ++slots_[id].generation;
}

void TimerTable::StopAll() {
    for (int32_t id = 0; id < TimerSlotCount; ++id) Stop(id);
}

const TimerSlot* TimerTable::Slot(int32_t id) const {
    return ValidId(id) ? &slots_[id] : nullptr;
}

std::optional<DueTimer> TimerTable::FirstDue(uint32_t now, uint32_t until) const {
    // Times are compared as signed distances from `now`, so schedules run on through the
    // clock's wrap; a timer already overdue counts as due at once.
    const int64_t window = static_cast<int32_t>(until - now);
    std::optional<DueTimer> first;
    int64_t firstOffset = 0;
    for (int32_t id = 0; id < TimerSlotCount; ++id) {
        const TimerSlot& slot = slots_[id];
        if (!slot.armed) continue;
        const int64_t offset = static_cast<int32_t>(slot.due - now);
        if (offset > window) continue;
        if (!first || offset < firstOffset) {
            first = DueTimer{id, slot.due};
            firstOffset = offset;
        }
    }
    return first;
}

void TimerTable::Delivered(int32_t id, uint32_t now) {
    if (!ValidId(id) || !slots_[id].armed) return;
    slots_[id].due = now + static_cast<uint32_t>(slots_[id].interval);
}

TimerTable& GameTimers() {
    static TimerTable table;
    return table;
}
