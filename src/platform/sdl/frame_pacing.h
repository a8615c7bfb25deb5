// Frame slots at the display's cadence, and how long the loop may sleep before the next one.
#pragma once

#include <cstdint>
#include <optional>

// One frame at the display's refresh rate, in ms; displays that report no rate count as 60 Hz.
double FramePeriodMs(int32_t refreshRateHz);

class FramePacer {
  public:
    explicit FramePacer(double periodMs) : periodMs_(periodMs) {}

    double PeriodMs() const { return periodMs_; }
    // Time until the next frame slot, in ms; zero or less once it is due.
    double UntilNextSlotMs(double nowMs) const { return nextSlotMs_ - nowMs; }
    // A frame starts now. The next slot keeps the cadence of the display; a loop that has fallen
    // a whole period behind starts afresh from now instead of drawing a burst to catch up.
    void FrameStarted(double nowMs);

  private:
    double periodMs_;
    double nextSlotMs_ = 0.0;  // the first frame is due at once
};

// How long to sleep before looking again: until the frame slot, or the next timer if that is
// sooner. Rounded up to whole ms, so the wake never comes before the slot.
uint32_t SleepBeforeSlotMs(double untilSlotMs, std::optional<uint32_t> untilTimerMs);
