// Control of the simulated platform, for the replay tool and the tests.
//
// The clock stands still until told to move; messages arrive only when posted; timers fall due
// on the virtual clock and are delivered by AdvanceClock, one main-loop iteration each.
#pragma once

#include <cstdint>

#include "platform/messages.h"

namespace sim {

// Back to the start: clock 0, desktop 1024 x 768, no message waiting, no timer armed, no
// settings folder.
void Reset();

// Sets the clock's low 32 bits, the value the game reads. The count of wraps above them stays,
// so after a wait across the wrap the schedule armed before still lies just ahead.
void SetClock(uint32_t ms);
void SetDesktopSize(int32_t width, int32_t height);

// Queues an input, activation or quit message for the next TakeMessage.
void PostMessage(const Message& message);
// Queues the timer message of `id` as of its current schedule; false when it is not armed.
// Taking it later finds it dropped if the timer was stopped or re-armed in between.
bool PostTimerMessage(int32_t id);
bool HasWaitingMessage();

using Iteration = void (*)();
// Moves the clock forward by `ms`, delivering every timer that falls due on the way (at or
// before the new time) in time order, ties by id: for each, the clock is set to its due time,
// its message posted and `iteration` run once. The clock ends at the new time.
void AdvanceClock(uint32_t ms, Iteration iteration);

}  // namespace sim
