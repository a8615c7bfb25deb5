// Full rows: detection after a landing, the wait, the removal and its multiplier.
#include "rules/full_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

// Play is entered without NewGame, since most tests lay out cubes and call DetectFullRows
// themselves. The test that lets gravity land a piece starts a new game first.
class FullRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        EnterPlay();
    }
};

// A full row of cubes with letter 1 holds 32 x 2 points of letters.
const std::string FullOfOnes = RepeatCell("B1", FieldColumns);
// A cube scores its letter plus one, so letter 1 gives 2 points and a row of 32 gives 64.
constexpr int32_t OnesRowSum = FieldColumns * 2;

}  // namespace

TEST_F(FullRowsTest, TheLandingThatFillsARowFlagsItAndItGoes300msLater) {
    NewGame();
    EnterPlay();
    // Two characters stand for one cell: row 23 lacks columns 0 to 2, and the R5 in row 22 sits at
    // column 5. The bottom line of the piece, placed from row 21, is already in row 23 and fills
    // that gap.
    PlaceOnFloor(0, {"..........R5", "......" + RepeatCell("O3", FieldColumns - 3)});
    GameState.CurrentPiece = PieceFromText(21, 0, {"...", "...", "012"}, 'G');

    Wait(250);  // the gravity tick lands it on the floor
    EXPECT_EQ(GameState.PiecesPlaced, 1);
    // The row is counted when it is detected; its points come only with the removal.
    EXPECT_EQ(GameState.RowsCleared, 1);
    EXPECT_EQ(GameState.Playfield.RowFull[23], 1);
    EXPECT_NE(GameState.GameFlags & RowsClearing, 0u);
    EXPECT_EQ(GameState.EffectStartTime, 250u);
    EXPECT_EQ(ArmedInterval(RowClearTimer), ClearDelay);

    Wait(299);
    EXPECT_EQ(GameState.Score, 0);
    Wait(1);
    // Letters 0, 1 and 2 of the piece and 29 cubes of letter 3 make 122, times one flagged row.
    EXPECT_EQ(GameState.Score, 1 + 2 + 3 + 29 * 4);
    EXPECT_EQ(FloorText(0, 2, 6), (std::vector<std::string>{"............", "..........R5"}));
    EXPECT_EQ(GameState.Playfield.RowFull[23], 0);
    EXPECT_EQ(GameState.GameFlags & RowsClearing, 0u);
    EXPECT_EQ(ArmedInterval(RowClearTimer), -1);
}

// Removal takes what is full when it runs; the flags only count toward the multiplier.
TEST_F(FullRowsTest, RemovalTakesEveryRowFullNowTimesTheRowsFlagged) {
    struct Change {
        int32_t row, column;
        std::string cells;
    };
    // The score is the letter sum of the rows removed times the number flagged. Three full rows
    // give 3 x 64 x 3 = 576. With one row flagged and another filled later, it is (64 + 128) x 1 =
    // 192; with two flagged and one broken, 64 x 2 = 128.
    struct Case {
        const char* name;
        int32_t top;
        std::vector<std::string> before;  // from row `top`, then DetectFullRows
        std::vector<Change> changes;      // made while the clearing waits
        int32_t rowsCleared, score;
        std::vector<std::string> after;  // columns 0..1 from row `top`
    };
    const Case cases[] = {
        {"two full rows",
         21,
         {"Y2", FullOfOnes, FullOfOnes},
         {},
         2,
         2 * 2 * OnesRowSum,
         {"....", "....", "Y2.."}},
        {"three full rows, one apart from the others",
         19,
         {FullOfOnes, "R0", FullOfOnes, FullOfOnes, "..G3"},
         {},
         3,
         3 * 3 * OnesRowSum,
         {"....", "....", "....", "R0..", "..G3"}},
        {"a row filled after the detection goes too but adds nothing to k",
         21,
         {"Y2", "R3", FullOfOnes},
         {{22, 1, RepeatCell("R3", FieldColumns - 1)}},
         1,
         OnesRowSum + FieldColumns * 4,
         {"....", "....", "Y2.."}},
        {"a flagged row that lost a cube stays and still counts",
         22,
         {FullOfOnes, FullOfOnes},
         {{22, 0, ".."}},
         2,
         2 * OnesRowSum,
         {"....", "..B1"}},
        {"a full row 0 is emptied in place",
         0,
         {FullOfOnes, "G4"},
         {},
         1,
         OnesRowSum,
         {"....", "G4.."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRulesFromScratch();
        EnterPlay();
        PlaceCells(c.top, 0, c.before);
        DetectFullRows();
        // These edits must fall between detection and removal: earlier they would change which
        // rows are flagged, later they would miss the removal.
        for (const Change& change : c.changes) {
            PlaceCells(change.row, change.column, {change.cells});
        }
        Wait(ClearDelay);
        EXPECT_EQ(GameState.RowsCleared, c.rowsCleared);
        EXPECT_EQ(GameState.Score, c.score);
        EXPECT_EQ(CellsText(c.top, 0, static_cast<int32_t>(c.after.size()), 2), c.after);
    }
}

// Emptying row 0 clears only its occupancy here, so a letter or colour means something only where
// Occupied is set.
TEST_F(FullRowsTest, ARowEmptiedInRowZeroKeepsItsStaleLetters) {
    PlaceCells(0, 0, {FullOfOnes});
    DetectFullRows();
    Wait(ClearDelay);
    EXPECT_EQ(GameState.Playfield.Occupied[0][7], 0);
    EXPECT_EQ(GameState.Playfield.CellLetter[0][7], 1);
    EXPECT_EQ(GameState.Playfield.CellColour[0][7], ColourOf('B'));
}

TEST_F(FullRowsTest, ADetectionWithinTheWaitCountsTheRowAgainAndRestartsTheWait) {
    PlaceOnFloor(0, {FullOfOnes});
    DetectFullRows();
    Wait(200);
    DetectFullRows();  // as after a landing that completes no row
    // RowsCleared counts the same row twice, yet the score below is 64 and not 128: the multiplier
    // doesn't come from this counter.
    EXPECT_EQ(GameState.RowsCleared, 2);
    EXPECT_EQ(GameState.EffectStartTime, 200u);

    // The second detection moves the removal from 300 to 200 + 300 = 500 ms; this wait ends at
    // 499.
    Wait(299);
    EXPECT_EQ(GameState.Score, 0);
    Wait(1);
    EXPECT_EQ(GameState.Score, OnesRowSum);
}
