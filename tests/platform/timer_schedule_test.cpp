// The simulated timer schedule: due times, order, floors, re-arming and dropped deliveries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/sim/sim_platform.h"
#include "platform/timer_table.h"
#include "platform/timers.h"

namespace {

std::vector<std::string> events;

void Record(const char* what) {
    events.push_back(std::to_string(Milliseconds()) + ":" + what);
}
void ProcedureA() {
    Record("a");
}
void ProcedureB() {
    Record("b");
}
void StopsB() {
    Record("stop-b");
    StopTimer(1);
}
// Once only: gives timer 1 a new schedule of 2^30 ms.
void ReArmsB() {
    Record("re-arm-b");
    StopTimer(0);
    ArmTimer(1, 1 << 30, ProcedureB);
}

void OneIteration() {
    Message message;
    if (TakeMessage(message)) {
        DispatchMessage(message);
    } else {
        Record("idle");
    }
}

class TimerSchedule : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        events.clear();
    }
};

}  // namespace

TEST_F(TimerSchedule, DeliversInTimeOrderThenById) {
    ArmTimer(1, 30, ProcedureB);
    ArmTimer(0, 20, ProcedureA);
    sim::AdvanceClock(60, OneIteration);
    EXPECT_EQ(events, (std::vector<std::string>{"20:a", "30:b", "40:a", "60:a", "60:b"}));
    EXPECT_EQ(Milliseconds(), 60u);
}

TEST_F(TimerSchedule, IntervalsBelowTenActAsTen) {
    ArmTimer(0, 3, ProcedureA);
    sim::AdvanceClock(25, OneIteration);
    EXPECT_EQ(events, (std::vector<std::string>{"10:a", "20:a"}));
    EXPECT_EQ(GameTimers().Slot(0)->requestedInterval, 3);
}

TEST_F(TimerSchedule, ReArmRestartsTheWait) {
    ArmTimer(0, 50, ProcedureA);
    sim::AdvanceClock(40, OneIteration);
    ArmTimer(0, 50, ProcedureA);
    sim::AdvanceClock(60, OneIteration);
    EXPECT_EQ(events, (std::vector<std::string>{"90:a"}));
}

TEST_F(TimerSchedule, AStoppedTimerLosesItsPostedMessage) {
    ArmTimer(0, 10, StopsB);
    ArmTimer(1, 10, ProcedureB);
    // Both fall due at 10; timer 0 goes first and stops timer 1, whose delivery is dropped.
    sim::AdvanceClock(10, OneIteration);
    EXPECT_EQ(events, (std::vector<std::string>{"10:stop-b"}));

    ArmTimer(1, 10, ProcedureB);
    ASSERT_TRUE(sim::PostTimerMessage(1));
    StopTimer(1);
    OneIteration();
    EXPECT_EQ(events.back(), "10:idle");
    EXPECT_FALSE(sim::PostTimerMessage(1));
}

TEST_F(TimerSchedule, LongWaitsDeliverEveryTimerOnTheWayThroughTheWrap) {
    // The longest interval there is keeps the deliveries of the longest waits few.
    constexpr int32_t longest = INT32_MAX;
    struct Arming {
        int32_t id, interval;
        TimerProcedure procedure;
    };
    struct Case {
        const char* what;
        uint32_t start;
        std::vector<Arming> timers;
        uint32_t wait;
        std::vector<std::string> deliveries;
    };
    const Case cases[] = {
        {"a short wait across the wrap", 0xFFFFFFF0u, {{0, 20, ProcedureA}}, 30, {"4:a"}},
        {"a wait of 2^31", 0, {{0, longest, ProcedureA}}, 0x80000000u, {"2147483647:a"}},
        {"a wait that ends on the due time",
         1,
         {{0, longest, ProcedureA}},
         0x80000000u - 1,
         {"2147483648:a"}},
        {"a wait of 2^32 - 1",
         0,
         {{0, longest, ProcedureA}},
         UINT32_MAX,
         {"2147483647:a", "4294967294:a"}},
        {"a wait of 2^32 - 1 across the wrap",
         0xFFFFFFF0u,
         {{0, longest, ProcedureA}},
         UINT32_MAX,
         {"2147483631:a", "4294967278:a"}},
        {"ties go by id",
         0,
         {{1, longest, ProcedureB}, {0, longest, ProcedureA}},
         UINT32_MAX,
         {"2147483647:a", "2147483647:b", "4294967294:a", "4294967294:b"}},
        {"a timer stopped on the way is not delivered",
         0,
         {{0, longest, StopsB}, {1, longest, ProcedureB}},
         UINT32_MAX,
         {"2147483647:stop-b", "4294967294:stop-b"}},
        {"a timer re-armed on the way keeps only its new schedule",
         0,
         {{0, 1 << 30, ReArmsB}, {1, longest, ProcedureB}},
         UINT32_MAX,
         {"1073741824:re-arm-b", "2147483648:b", "3221225472:b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Reset();
        events.clear();
        sim::SetClock(c.start);
        for (const Arming& timer : c.timers) {
            ArmTimer(timer.id, timer.interval, timer.procedure);
        }
        sim::AdvanceClock(c.wait, OneIteration);
        EXPECT_EQ(events, c.deliveries);
        EXPECT_EQ(Milliseconds(), c.start + c.wait);
    }
}

TEST_F(TimerSchedule, SettingTheClockKeepsSchedulesOnTheUnwrappedCount) {
    // A jump ahead of 2^31 ms or more leaves a timer overdue, not far off: it comes at once.
    ArmTimer(0, 50, ProcedureA);
    sim::SetClock(3000000000u);
    sim::AdvanceClock(0, OneIteration);
    EXPECT_EQ(events, (std::vector<std::string>{"3000000000:a"}));

    // After a wait across the wrap the clock is set within the same round: a timer armed
    // before the wrap still falls due 100 ms after it was armed.
    sim::Reset();
    events.clear();
    sim::SetClock(0xFFFFFFF0u);
    ArmTimer(0, 100, ProcedureA);
    sim::AdvanceClock(20, OneIteration);
    sim::SetClock(50);
    sim::AdvanceClock(40, OneIteration);
    EXPECT_EQ(events, (std::vector<std::string>{"84:a"}));
}
