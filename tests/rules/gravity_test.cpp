// The gravity and fast-drop ticks, the landing with its two game-over tests, and the timer gate.
#include "rules/gravity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

class GravityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
    }
};

int menuTicks = 0;
void CountMenuTick() {
    ++menuTicks;
}

}  // namespace

TEST_F(GravityTest, APieceOnTheFloorLandsOnTheNextGravityTick) {
    GameState.CurrentPiece = PieceFromText(21, 4, {"25.", "6..", "..."}, 'G');
    const std::string next = DescribePiece(GameState.PreviewQueue.Slots[0]);

    Wait(250);
    EXPECT_EQ(GameState.CurrentPiece.Row, 22);  // its lower cube now on row 23
    EXPECT_EQ(GameState.PiecesPlaced, 0);
    Wait(250);

    EXPECT_EQ(GameState.PiecesPlaced, 1);
    EXPECT_EQ(FloorText(4, 2, 2), (std::vector<std::string>{"G2G5", "G6.."}));
    EXPECT_EQ(DescribePiece(GameState.CurrentPiece), next);
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_EQ(GameState.GameFlags & GameOver, 0u);
}

TEST_F(GravityTest, DownHeldAddsAFastDropEveryFiftyMsButOnlyGravityLands) {
    GameState.CurrentPiece = PieceFromText(0, 4, {"0..", "...", "..."});
    GameState.InputFlags = DownHeld;
    Wait(250);
    EXPECT_EQ(GameState.CurrentPiece.Row, 6);  // five fast drops and one gravity step

    GameState.CurrentPiece = PieceFromText(20, 4, {"0..", "...", "..."});
    Wait(150);  // at 300, 350, 400: down to row 23
    EXPECT_EQ(GameState.CurrentPiece.Row, 23);
    Wait(99);  // the fast drop at 450 finds it blocked and waits
    EXPECT_EQ(GameState.PiecesPlaced, 0);
    Wait(1);
    EXPECT_EQ(GameState.PiecesPlaced, 1);
}

TEST_F(GravityTest, ALandingEndsTheGameWhenTheNextPieceHasNoRoom) {
    struct Case {
        const char* name;
        std::vector<std::string> nextFrame;  // the next piece, at row 0, column 15
        int32_t stackTop;                    // column 16 holds cubes from this row down
        int32_t landingRow, landingColumn;   // then a single cube lands here
        bool gameOver;
    };
    const std::vector<std::string> twoHigh = {"0..", "1..", "..."};
    const std::vector<std::string> loneCentre = {"...", ".0.", "..."};
    const Case cases[] = {
        {"room to spare", twoHigh, FieldRows, 23, 15, false},
        {"a cube lands just below the next piece", twoHigh, FieldRows, 2, 15, true},
        {"a cube lands on a cell of the next piece", twoHigh, FieldRows, 1, 15, true},
        {"column 16 filled to row 2 under a lone centre", loneCentre, 3, 2, 16, true},
        {"column 16 filled to row 3 under a lone centre", loneCentre, 4, 3, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
        for (int32_t row = c.stackTop; row < FieldRows; ++row) {
            PlaceCells(row, 16, {"B0"});
        }
        GameState.PreviewQueue.Slots[0] = PieceFromText(0, 15, c.nextFrame);
        GameState.CurrentPiece =
            PieceFromText(c.landingRow, c.landingColumn, {"0..", "...", "..."});
        LandPiece();
        EXPECT_EQ((GameState.GameFlags & GameOver) != 0, c.gameOver);
    }
}

TEST_F(GravityTest, GameOverKeepsTheClearingThatTheSameLandingStarted) {
    PlaceOnFloor(0, {RepeatCell("O1", 15) + ".." + RepeatCell("O1", 16)});
    PlaceCells(2, 15, {"R0"});
    GameState.PreviewQueue.Slots[0] = PieceFromText(0, 15, {"0..", "1..", "..."});
    GameState.CurrentPiece = PieceFromText(23, 15, {"0..", "...", "..."});
    LandPiece();
    EXPECT_EQ(GameState.GameFlags & (GameOver | RowsClearing), GameOver | RowsClearing);
}

// The stack reaching the spawn cells does not end the game at a bonus piece's end; the ordinary
// piece after it lands where it stands, over the fixed cubes, and the tests look at the next one.
TEST_F(GravityTest, ABonusPieceEndsWithoutTheGameOverTests) {
    PlaceCells(2, 15, std::vector<std::string>(22, "B0B0"));
    PlaceCells(1, 16, {"G7"});
    GameState.CurrentPiece = BonusPiece(Paint, 0, 15);
    GameState.PreviewQueue.Slots[0] = PieceFromText(0, 15, {"0..", "12.", "..."}, 'Y');
    GameState.PreviewQueue.Slots[1] = PieceFromText(0, 15, {"0..", "...", "..."});

    Wait(250);
    EXPECT_EQ(GameState.CurrentPiece.PieceKind, Ordinary);
    EXPECT_EQ(GameState.GameFlags & GameOver, 0u);

    Wait(250);
    EXPECT_EQ(GameState.PiecesPlaced, 1);
    EXPECT_EQ(CellsText(0, 15, 2, 2), (std::vector<std::string>{"Y0..", "Y1Y2"}));
    EXPECT_NE(GameState.GameFlags & GameOver, 0u);
}

TEST_F(GravityTest, TheGateOpensInTheMenuOrInAStartedUnpausedGame) {
    const struct {
        uint32_t flags;
        bool runs;
    } cases[] = {
        {MenuShown, true}, {MenuShown | Paused, true},
        {Started, true},   {Started | Paused, false},
        {0, false},        {Paused, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        StartRulesFromScratch();
        NewGame();
        GameState.GameFlags = c.flags;
        GameState.CurrentPiece = PieceFromText(0, 4, {"0..", "...", "..."});
        EXPECT_EQ(PlayGate(), c.runs);
        Wait(250);
        EXPECT_EQ(GameState.CurrentPiece.Row, c.runs ? 1 : 0);
    }
}

TEST_F(GravityTest, InTheMenuTheFastDropTimerDoesTheMenusWorkInstead) {
    GameState.GameFlags = MenuShown;
    GameState.InputFlags = DownHeld;
    GameState.CurrentPiece = PieceFromText(0, 4, {"0..", "...", "..."});
    Wait(200);
    EXPECT_EQ(GameState.CurrentPiece.Row, 0);  // no hook set: nothing happens

    menuTicks = 0;
    MenuBranchOfFastDrop = CountMenuTick;
    Wait(200);
    EXPECT_EQ(menuTicks, 4);
    EXPECT_EQ(GameState.CurrentPiece.Row, 1);  // gravity goes on under the menu
}
