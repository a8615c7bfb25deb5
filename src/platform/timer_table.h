// The schedule of the window timers, kept on the backend's unwrapped millisecond count.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/timers.h"

inline constexpr int32_t TimerSlotCount = 16;
inline constexpr int32_t MinimumTimerInterval = 10;

struct TimerSlot {
    bool armed = false;
    int32_t requestedInterval = 0;  // as the game asked for it
    int32_t interval = 0;           // what the schedule uses: at least MinimumTimerInterval
    uint64_t due = 0;               // unwrapped clock value at which it next falls due
    uint32_t generation = 0;        // changes on every arm and stop
    TimerProcedure procedure = nullptr;
};

struct DueTimer {
    int32_t id;
    uint64_t due;
};

class TimerTable {
  public:
    // Times are on the unwrapped clock (UnwrappedMilliseconds).
    void Arm(int32_t id, int32_t intervalMs, TimerProcedure procedure, uint64_t now);
    void Stop(int32_t id);
    void StopAll();
    // The slot of `id`, or null for an id outside the table.
    const TimerSlot* Slot(int32_t id) const;
    // The armed timer that falls due first at or before `until`, an overdue one included; ties
    // go to the lower id.
    std::optional<DueTimer> FirstDue(uint64_t until) const;
    // Records a delivery of `id` at `now`: it falls due again one interval later.
    void Delivered(int32_t id, uint64_t now);

  private:
    std::array<TimerSlot, TimerSlotCount> slots_{};
};

// The one table the game's timers live in.
TimerTable& GameTimers();
