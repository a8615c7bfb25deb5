// The framework's frame clock.
#include "platform/sdl/frame_clock.h"

void FrameClock::Advance(double nowSeconds) {
    elapsed_ = started_ ? static_cast<float>(nowSeconds - time_) : 0.0f;
    started_ = true;
    time_ = nowSeconds;
    ++framesInStretch_;
    // Refreshed about once a second, so the shown rate is steady enough to read.
    const double stretch = nowSeconds - rateSince_;
    if (stretch > 1.0) {
        framesPerSecond_ = static_cast<float>(framesInStretch_ / stretch);
        rateSince_ = nowSeconds;
        framesInStretch_ = 0;
    }
}
