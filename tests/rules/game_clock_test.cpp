// The per-loop game tick: speed levels from the score, game over, and the camera sway.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/sim/sim_platform.h"
#include "platform/timer_table.h"
#include "platform/timers.h"
#include "rules/full_rows.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

class GameClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
    }
};

// The due time shows a re-arm that the interval can't: arming again with an equal interval still
// moves it.
uint64_t GravityDue() {
    return GameTimers().Slot(GravityTimer)->due;
}

// The list outlives a single test, so a test that installs the recorder has to clear it first.
std::vector<int32_t> scoresSeenByBestScoreUpdate;
void RecordBestScoreUpdate(int32_t score) {
    scoresSeenByBestScoreUpdate.push_back(score);
}

}  // namespace

TEST_F(GameClockTest, ALevelRiseReArmsGravityAndFastDropOnceWithItsIntervals) {
    struct Case {
        int32_t scoreBefore, score;
        int32_t level, gravity, fastDrop;
        bool reArmed;
    };
    // In these rows the level is the score divided by 5000, rounded down. Gravity loses 10 ms per
    // level until it stays at 50, and fast drop loses 1 ms per two levels: level 19 gives 250 -
    // 190 = 60 and 50 - 9 = 41. From level 20 to 21 both intervals stay the same, but the timers
    // are armed again all the same.
    const Case cases[] = {
        {0, 4999, 0, 250, 50, false},       {0, 5000, 1, 240, 50, true},
        {0, 10000, 2, 230, 49, true},       {4000, 12000, 2, 230, 49, true},
        {0, 95000, 19, 60, 41, true},       {0, 100000, 20, 50, 40, true},
        {100000, 105000, 21, 50, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
        GameState.Score = c.scoreBefore;
        // This tick brings the level in line with the earlier score, so that the second one sees
        // only the rise under test.
        GameClockTick();
        // A later clock makes a re-arm visible: at level 21 gravity is due at 30 + 50 = 80.
        sim::SetClock(30);
        const uint64_t dueBefore = GravityDue();
        // Taken before the score rises, so the check further down compares with the interval the
        // repeat was started with.
        const int32_t repeat = RepeatInterval(RepeatLeftBase);
        ArmTimer(RepeatLeftTimer, repeat, RepeatLeftTimerProcedure);

        GameState.Score = c.score;
        GameClockTick();

        EXPECT_EQ(GameState.Level, c.level);
        EXPECT_EQ(ArmedInterval(GravityTimer), c.gravity);
        EXPECT_EQ(ArmedInterval(FastDropTimer), c.fastDrop);
        EXPECT_EQ(GravityDue(), c.reArmed ? 30u + c.gravity : dueBefore);
        EXPECT_EQ(ArmedInterval(RepeatLeftTimer), repeat);  // a running repeat keeps its interval

        const uint64_t dueAfter = GravityDue();
        sim::SetClock(40);
        GameClockTick();  // the same score again re-arms nothing
        EXPECT_EQ(GravityDue(), dueAfter);
    }
}

TEST_F(GameClockTest, StopPlayTimersActsOnlyWhenTheGameIsOverOrQuitting) {
    const struct {
        uint32_t flags;
        bool stops;
    } cases[] = {{Started, false}, {Started | GameOver, true}, {MenuShown | QuitRequested, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        StartRulesFromScratch();
        NewGame();
        // The flags are replaced whole, so the last case shows that quitting from the menu stops
        // the timers without GameOver.
        GameState.GameFlags = c.flags;
        StopPlayTimers();
        EXPECT_EQ(ArmedInterval(GravityTimer), c.stops ? -1 : 250);
        EXPECT_EQ(ArmedInterval(SwayTimer), c.stops ? -1 : SwayInterval);
        EXPECT_EQ(ArmedInterval(FastDropTimer), 50);
    }
}

// Points of a clearing that was still waiting when the game ended reach the best score too.
TEST_F(GameClockTest, GameOverStopsGravityAndSwayAndUpdatesTheBestScoreOnEveryPass) {
    scoresSeenByBestScoreUpdate.clear();
    UpdateBestScoreHook = RecordBestScoreUpdate;
    PlaceOnFloor(0, {RepeatCell("B0", FieldColumns)});
    // Detection comes before the game-over flag so that a clearing is already waiting; its timer
    // must still fire after the game has ended.
    DetectFullRows();
    GameState.GameFlags |= GameOver;
    const float sway = SwayOffset;
    const int32_t row = GameState.CurrentPiece.Row;

    RunRulesIteration();
    RunRulesIteration();
    EXPECT_EQ(scoresSeenByBestScoreUpdate, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(ArmedInterval(GravityTimer), -1);
    EXPECT_EQ(ArmedInterval(SwayTimer), -1);
    EXPECT_EQ(ArmedInterval(FastDropTimer), 50);

    // Six fast-drop ticks and the row clearing, one pass each; each pass ticks before its
    // message, so the points show from the pass after the clearing.
    Wait(300);
    // Two passes above, six fast-drop ticks and one clearing make nine calls, all with score 0.
    // The next pass reports 32, one point for each letter 0.
    EXPECT_EQ(scoresSeenByBestScoreUpdate, std::vector<int32_t>(9, 0));
    RunRulesIteration();
    EXPECT_EQ(scoresSeenByBestScoreUpdate.back(), FieldColumns);
    EXPECT_EQ(GameState.CurrentPiece.Row, row);
    EXPECT_EQ(SwayOffset, sway);
}

TEST(CameraSwayTest, TheSwayTurnsOneUnitPastItsRangeOnEitherSide) {
    StartRulesFromScratch();
    EnterPlay();
    // No new game is started here, so the sway timer is armed by hand.
    ArmTimer(SwayTimer, SwayInterval, SwayTimerProcedure);
    Wait(250 * SwayInterval);
    // Direction 1 lowers the offset by one per tick and 0 raises it. The turn comes only once the
    // offset is beyond 250, so a swing is 251 down, 502 up and 251 back.
    EXPECT_EQ(SwayOffset, -250.0f);
    EXPECT_EQ(SwayDirection, 1);
    Wait(SwayInterval);
    EXPECT_EQ(SwayOffset, -251.0f);
    EXPECT_EQ(SwayDirection, 0);

    Wait(502 * SwayInterval);
    EXPECT_EQ(SwayOffset, 251.0f);
    EXPECT_EQ(SwayDirection, 1);
    Wait(251 * SwayInterval);  // 1004 ticks make the whole swing
    EXPECT_EQ(SwayOffset, 0.0f);

    Wait(10 * SwayInterval);
    NewGame();  // a new game leaves the camera where it is
    EXPECT_EQ(SwayOffset, -10.0f);
    EXPECT_EQ(SwayDirection, 1);
}

TEST_F(GameClockTest, PausedPlayStandsStillTheSwayIncluded) {
    GameState.GameFlags |= Paused;
    const float sway = SwayOffset;
    const int32_t row = GameState.CurrentPiece.Row;
    // Unpaused, this would be time for four gravity ticks at the starting interval of 250 ms.
    Wait(1000);
    EXPECT_EQ(SwayOffset, sway);
    EXPECT_EQ(GameState.CurrentPiece.Row, row);
}
