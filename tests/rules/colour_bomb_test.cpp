// The ColourBomb: points at once, the removal 300 ms later, and every column settled after it.
#include "rules/colour_bomb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/squares.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

// Plays the colour bomb against the simulated clock and compares score, marks, flags and timers
// before and after the removal. The fixture resets the rules, starts a game and lets play run, so
// a test can then overwrite the field and the falling piece. The first test lets a gravity tick
// land the bomb; the second detonates directly, because its marks have to meet those that a square
// search has just left.
class ColourBombTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
    }
};

}  // namespace

TEST_F(ColourBombTest, EveryCubeOfTheColourScoresAtOnceAndGoes300msLaterAsAllColumnsSettle) {
    PlaceOnFloor(0, {
                        "R0B1..G2",
                        "B3O4....",
                        "....B5..",
                        "G6B7O0..",
                    });
    PlaceCells(23, 30, {"B2"});  // far from the others, still the same colour
    GameState.CurrentPiece = BonusPiece(ColourBomb, 20, 1);  // its cube at (21, 2), over (22, 2)

    // The bomb already rests on B5, so the first gravity tick, at 250 ms, sets it off.
    Wait(250);
    EXPECT_EQ(GameState.Score, 2 + 4 + 6 + 8 + 3);
    EXPECT_EQ(PlaneText(GameState.Playfield.CellMark, 20, 0, 4, 4),
              (std::vector<std::string>{".1..", "1...", "..1.", ".1.."}));
    EXPECT_NE(GameState.GameFlags & CellsClearing, 0u);
    EXPECT_EQ(GameState.EffectStartTime, 250u);
    EXPECT_EQ(ArmedInterval(BombClearTimer), ClearDelay);

    Wait(299);
    EXPECT_EQ(FloorText(0, 4, 4)[3], "G6B7O0..");
    Wait(1);
    // G2 drops from row 20 to row 23 although its column lost no cube: the settling is not limited
    // to the columns that were bombed.
    EXPECT_EQ(FloorText(0, 4, 4), (std::vector<std::string>{
                                      "........",
                                      "........",
                                      "R0......",
                                      "G6O4O0G2",
                                  }));
    EXPECT_EQ(FloorText(30, 1, 1), (std::vector<std::string>{".."}));
    EXPECT_EQ(GameState.Score, 2 + 4 + 6 + 8 + 3);
    EXPECT_EQ(GameState.GameFlags & CellsClearing, 0u);
    EXPECT_EQ(ArmedInterval(BombClearTimer), -1);
}

// The square's removal, due first, takes the bombed cubes as marks of 1: 4 x their letters.
TEST_F(ColourBombTest, ItsMarkReplacesTheMarkOfAWaitingSquare) {
    PlaceOnFloor(0, {"R0R1R2..", "R3R4R5..", "R6R7R0R1"});
    FindSquares();
    DetonateColourBomb(ColourOf('R'));
    const int32_t letters = 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 1 + 2;
    EXPECT_EQ(GameState.Score, letters);
    EXPECT_EQ(PlaneText(GameState.Playfield.CellMark, 21, 0, 3, 4),
              (std::vector<std::string>{"111.", "111.", "1111"}));

    Wait(ClearDelay);
    // 39 + 4 x 39 = 195. Had the nine cubes of the square kept their marks of 3, each would have
    // brought three times as much here.
    EXPECT_EQ(GameState.Score, letters + 4 * letters);
    EXPECT_EQ(FloorText(0, 3, 4), std::vector<std::string>(3, "........"));
    EXPECT_EQ(GameState.GameFlags & CellsClearing, 0u);
    EXPECT_EQ(ArmedInterval(SquareClearTimer), -1);
    // The bomb's own clearing is over as well, and the score above shows that it added nothing.
    EXPECT_EQ(ArmedInterval(BombClearTimer), -1);
}
