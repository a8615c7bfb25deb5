// Frame slots at the display's cadence.
#include "platform/sdl/frame_pacing.h"

#include <algorithm>
#include <cmath>

double FramePeriodMs(int32_t refreshRateHz) {
    constexpr int32_t assumedRate = 60;
    return 1000.0 / static_cast<double>(refreshRateHz > 0 ? refreshRateHz : assumedRate);
}

// With a period of 20 and a slot at 100, a start at 105 puts the next slot at 120; a start at 125
// puts it at 145.
void FramePacer::FrameStarted(double nowMs) {
    nextSlotMs_ += periodMs_;
    if (nextSlotMs_ <= nowMs) {
        nextSlotMs_ = nowMs + periodMs_;
    }
}

uint32_t SleepBeforeSlotMs(double untilSlotMs, std::optional<uint32_t> untilTimerMs) {
    // An overdue slot counts as 0, because converting a negative double to unsigned is undefined.
    const uint32_t untilSlot =
        untilSlotMs > 0.0 ? static_cast<uint32_t>(std::ceil(untilSlotMs)) : 0;
    return untilTimerMs ? std::min(untilSlot, *untilTimerMs) : untilSlot;
}
