// Frame slots, the sleep before them, and the frame clock's time and rate.
#include "platform/sdl/frame_pacing.h"

#include <gtest/gtest.h>

#include "platform/sdl/frame_clock.h"

TEST(FramePacing, PeriodFromTheRefreshRate) {
    EXPECT_NEAR(FramePeriodMs(60), 16.667, 0.001);
    EXPECT_NEAR(FramePeriodMs(144), 6.944, 0.001);
    // Xvfb and some drivers report no rate.
    EXPECT_NEAR(FramePeriodMs(0), 16.667, 0.001);
    EXPECT_NEAR(FramePeriodMs(-1), 16.667, 0.001);
}

TEST(FramePacing, SlotsKeepTheCadenceAndNeverBurst) {
    FramePacer pacer(10.0);
    EXPECT_LE(pacer.UntilNextSlotMs(5000.0), 0.0) << "the first frame is due at once";
    pacer.FrameStarted(5000.0);
    EXPECT_DOUBLE_EQ(pacer.UntilNextSlotMs(5004.0), 6.0);
    // A frame that starts a little late does not push the ones after it.
    pacer.FrameStarted(5011.5);
    EXPECT_DOUBLE_EQ(pacer.UntilNextSlotMs(5011.5), 8.5);
    // After a stall of several periods the slots start again from now, one period apart.
    pacer.FrameStarted(5075.0);
    EXPECT_DOUBLE_EQ(pacer.UntilNextSlotMs(5075.0), 10.0);
}

TEST(FramePacing, SleepUntilTheSlotOrTheTimerIfSooner) {
    struct Case {
        double untilSlot;
        std::optional<uint32_t> untilTimer;
        uint32_t expected;
    };
    const Case cases[] = {
        {6.2, std::nullopt, 7},  // rounded up: never woken before the slot
        {6.0, std::nullopt, 6},  {6.2, 3u, 3},  {6.2, 9u, 7}, {0.0, 5u, 0},
        {-3.0, std::nullopt, 0}, {16.7, 0u, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SleepBeforeSlotMs(c.untilSlot, c.untilTimer), c.expected)
            << c.untilSlot << " ms to the slot";
    }
}

TEST(FrameClock, TimeElapsedAndARateRefreshedAboutOnceASecond) {
    FrameClock clock;
    clock.Advance(0.25);
    EXPECT_DOUBLE_EQ(clock.TimeSeconds(), 0.25);
    EXPECT_FLOAT_EQ(clock.ElapsedSeconds(), 0.0f);

    // 16 frames a second (a step exact in binary) up to 1 s: no rate yet.
    constexpr double step = 0.0625;
    for (int frame = 1; frame <= 12; ++frame) {
        clock.Advance(0.25 + frame * step);
    }
    EXPECT_DOUBLE_EQ(clock.TimeSeconds(), 1.0);
    EXPECT_EQ(clock.FramesPerSecond(), 0.0f) << "no rate before a second has passed";
    // The frame that passes the second shows the 14 frames counted since the start.
    clock.Advance(1.0 + step);
    EXPECT_FLOAT_EQ(clock.FramesPerSecond(), 14.0f / 1.0625f);
    EXPECT_FLOAT_EQ(clock.ElapsedSeconds(), 0.0625f);

    // The rate then holds until the next second is over, whatever the frames do meanwhile.
    clock.Advance(2.0);
    EXPECT_FLOAT_EQ(clock.FramesPerSecond(), 14.0f / 1.0625f);
    clock.Advance(2.25);
    EXPECT_FLOAT_EQ(clock.FramesPerSecond(), 2.0f / 1.1875f);
}
