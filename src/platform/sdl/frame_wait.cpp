// The framework's wait for a frame slot.
#include "platform/sdl/frame_wait.h"

#include <SDL_events.h>

#include <cmath>
#include <optional>

#include "platform/clock.h"
#include "platform/sdl/framework_state.h"
#include "platform/timer_table.h"

namespace {

// SDL wakes the wait for any event it queues; the event stays queued for TakeMessage.
bool WaitForEvent(uint32_t ms) {
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1;
}

// Time until the first timer falls due within `horizonMs`; 0 when one is due already.
std::optional<uint32_t> UntilNextTimerMs(uint32_t horizonMs) {
    const uint64_t now = UnwrappedMilliseconds();
    const std::optional<DueTimer> next = GameTimers().FirstDue(now + horizonMs);
    if (!next) {
        return std::nullopt;
    }
    // Within the horizon, so the wait fits its 32 bits.
    return next->due > now ? static_cast<uint32_t>(next->due - now) : 0u;
}

}  // namespace

bool WaitForFrameSlot(const FramePacer& pacer) {
    for (;;) {
        const double untilSlot = pacer.UntilNextSlotMs(FrameworkNowMs());
        if (untilSlot <= 0.0) {
            return true;
        }
        const std::optional<uint32_t> untilTimer =
            UntilNextTimerMs(static_cast<uint32_t>(std::ceil(untilSlot)));
        if (untilTimer == 0u) {
            return false;
        }
        if (WaitForEvent(SleepBeforeSlotMs(untilSlot, untilTimer))) {
            return false;
        }
    }
}
