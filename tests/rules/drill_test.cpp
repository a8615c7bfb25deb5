// The Drill: its moves through cubes, the digging, and how the field settles at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timers.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

class DrillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
    }
};

// Runs the game on until the drill has ended, one fast-drop interval at a time.
void WaitUntilTheDrillEnds() {
    for (int step = 0; step < 200 && GameState.CurrentPiece.PieceKind == Drill; ++step) {
        Wait(50);
    }
    ASSERT_NE(GameState.CurrentPiece.PieceKind, Drill);
}

std::vector<std::string> ColumnText(int32_t column) {
    return CellsText(0, column, FieldRows, 1);
}

bool NoCellHit() {
    for (const auto& row : GameState.Playfield.CellHit) {
        for (const int32_t hit : row) {
            if (hit != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST_F(DrillTest, LeftAloneItDigsItsStartCellAndFallsARowPerGravityTick) {
    GameState.CurrentPiece = BonusPiece(Drill, 0, 15);
    PlaceCells(1, 16, {"R2"});
    const std::string next = DescribePiece(GameState.PreviewQueue.Slots[0]);

    Wait(50);  // the first fast-drop tick digs the cell under its cube
    EXPECT_EQ(GameState.Playfield.Occupied[1][16], 0);
    EXPECT_EQ(GameState.Playfield.CellHit[1][16], 1);
    Wait(200);
    EXPECT_EQ(GameState.CurrentPiece.Row, 1);

    Wait(21 * 250);  // its cube reaches row 23
    EXPECT_EQ(GameState.CurrentPiece.PieceKind, Drill);
    EXPECT_EQ(GameState.CurrentPiece.Row, 22);
    Wait(250);
    EXPECT_EQ(DescribePiece(GameState.CurrentPiece), next);
    EXPECT_EQ(ColumnText(16), std::vector<std::string>(FieldRows, ".."));
    EXPECT_TRUE(NoCellHit());
}

TEST_F(DrillTest, StraightDownThroughATowerItEmptiesThePathAndNothingSettles) {
    PlaceCells(10, 16, std::vector<std::string>(14, "Y1"));
    PlaceOnFloor(17, {"G0"});
    GameState.CurrentPiece = BonusPiece(Drill, 0, 15);
    GameState.InputFlags = DownHeld;

    WaitUntilTheDrillEnds();

    EXPECT_EQ(ColumnText(16), std::vector<std::string>(FieldRows, ".."));
    EXPECT_EQ(FloorText(17, 1, 1), (std::vector<std::string>{"G0"}));
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_TRUE(NoCellHit());
}

// The cells it passed on the way in held no cube, but the run of empty cells that holds its
// dug cells reaches up to them, so the cubes above drop all the way.
TEST_F(DrillTest, EnteringBelowCubesFromTheSideTheCubesAboveCloseTheWholeRun) {
    PlaceCells(4, 20, {"R3", "O6"});
    PlaceCells(18, 20, std::vector<std::string>(6, "G1"));
    GameState.CurrentPiece = BonusPiece(Drill, 9, 18);  // its cube at (10, 19)
    GameState.InputFlags = RightHeld;
    ArmTimer(RepeatRightTimer, RepeatInterval(RepeatRightBase), RepeatRightTimerProcedure);
    Wait(50);
    EXPECT_EQ(GameState.CurrentPiece.Column, 19);
    GameState.InputFlags = DownHeld;
    StopTimer(RepeatRightTimer);

    WaitUntilTheDrillEnds();

    std::vector<std::string> settled(FieldRows, "..");
    settled[22] = "R3";
    settled[23] = "O6";
    EXPECT_EQ(ColumnText(20), settled);
    EXPECT_EQ(ColumnText(19), std::vector<std::string>(FieldRows, ".."));
    EXPECT_TRUE(NoCellHit());
}

TEST_F(DrillTest, RepeatStepsStopOnlyAtTheSideWallsAndDigWhereTheyGo) {
    struct Case {
        const char* name;
        int32_t column;
        uint32_t held;
        int32_t columnAfter;
    };
    const Case cases[] = {
        {"at column 0", -1, LeftHeld, -1},
        {"one from the left wall", 0, LeftHeld, -1},
        {"at column 31", 30, RightHeld, 30},
        {"through cubes to the left", 8, LeftHeld, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRulesFromScratch();
        EnterPlay();
        PlaceCells(10, 5, {"B0B0B0B0"});
        GameState.CurrentPiece = BonusPiece(Drill, 9, c.column);
        GameState.InputFlags = c.held;
        ArmTimer(RepeatLeftTimer, 50, RepeatLeftTimerProcedure);
        ArmTimer(RepeatRightTimer, 50, RepeatRightTimerProcedure);
        Wait(200);
        EXPECT_EQ(GameState.CurrentPiece.Column, c.columnAfter);
    }
    // The last case passed over the four cubes of row 10 from column 8 to column 5.
    EXPECT_EQ(CellsText(10, 5, 1, 4), (std::vector<std::string>{"........"}));
    EXPECT_EQ(PlaneText(GameState.Playfield.CellHit, 10, 5, 1, 4),
              (std::vector<std::string>{"1111"}));
}
