// The simulated timer schedule: due times, order, floors, re-arming and dropped deliveries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/sim/sim_platform.h"
#include "platform/timer_table.h"
#include "platform/timers.h"

namespace {

std::vector<std::string> events;

void Record(const char* what) { events.push_back(std::to_string(Milliseconds()) + ":" + what); }
void ProcedureA() { Record("a"); }
void ProcedureB() { Record("b"); }
void StopsB() {
    Record("stop-b");
    StopTimer(1);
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

TEST_F(TimerSchedule, RunsOnThroughTheClockWrap) {
    sim::SetClock(0xFFFFFFF0u);
    ArmTimer(0, 20, ProcedureA);
    sim::AdvanceClock(30, OneIteration);
    EXPECT_EQ(events, (std::vector<std::string>{"4:a"}));
}
