// The auto-repeat of a held arrow: the key repeat delay before the first repeat, then the
// interval the press found.
#include "rules/sideways_repeat.h"

#include <gtest/gtest.h>

#include "platform/timers.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/player_settings.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

class SidewaysRepeatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        EnterPlay();
        GameState.CurrentPiece = PieceFromText(5, 20, {"0..", "...", "..."});
    }

    // Left held for `heldMs` from a fresh press: the columns its repeats moved the piece.
    static int32_t RepeatsWhileHeld(int32_t heldMs) {
        const int32_t column = GameState.CurrentPiece.Column;
        GameState.InputFlags = LeftHeld;
        StartRepeatLeft();
        Wait(static_cast<uint32_t>(heldMs));
        GameState.InputFlags = 0;
        StopTimer(RepeatLeftTimer);
        return column - GameState.CurrentPiece.Column;
    }
};

}  // namespace

TEST_F(SidewaysRepeatTest, TheFirstRepeatWaitsForTheDelayThenTheIntervalFollows) {
    const struct {
        int32_t delayMs, heldMs, repeats;
    } cases[] = {
        {150, 110, 0},  // a tap: only the press itself moves
        {150, 149, 0}, {150, 150, 1}, {150, 199, 1}, {150, 200, 2}, {150, 300, 4}, {100, 99, 0},
        {100, 100, 1}, {200, 250, 2}, {0, 49, 0},    {0, 50, 1},    {0, 110, 2},  // classic:
                                                                                  // repeats from
                                                                                  // the press on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delayMs << ", held " << c.heldMs);
        PlayerSettings.KeyRepeatDelayMs = c.delayMs;
        EXPECT_EQ(RepeatsWhileHeld(c.heldMs), c.repeats);
    }
}

TEST_F(SidewaysRepeatTest, AfterTheDelayTheIntervalIsTheOneThePressFound) {
    GameState.Level = 40;
    GameState.InputFlags = RightHeld;
    StartRepeatRight();
    EXPECT_EQ(ArmedInterval(RepeatRightTimer), 150);
    GameState.Level = 80;  // a level rise while the key is held
    Wait(150);
    EXPECT_EQ(ArmedInterval(RepeatRightTimer), 30);
    EXPECT_EQ(GameState.CurrentPiece.Column, 21);
}

TEST_F(SidewaysRepeatTest, ADelayThatEndsDuringAPauseStillGivesWayToTheInterval) {
    GameState.InputFlags = LeftHeld;
    StartRepeatLeft();
    GameState.GameFlags |= Paused;
    Wait(200);
    EXPECT_EQ(GameState.CurrentPiece.Column, 20);
    GameState.GameFlags &= ~Paused;
    Wait(50);
    EXPECT_EQ(GameState.CurrentPiece.Column, 19);
}
