// Same-colour squares: the scan, its marks, the removal 300 ms later and the cascade after it.
#include "rules/squares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

// No game runs: only the timers the clearing arms.
class SquaresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        EnterPlay();
    }
};

// Reads the marks of the lowest rows of the field, one character per cell: the side of the square
// the cell belongs to, or a dot for no mark. With 24 field rows, asking for 3 starts at row 21.
std::vector<std::string> FloorMarks(int32_t left, int32_t rows, int32_t columns) {
    return PlaneText(GameState.Playfield.CellMark, FieldRows - rows, left, rows, columns);
}

}  // namespace

TEST_F(SquaresTest, AThreeByThreeIsMarkedThenRemovedWithTheColumnsAboveDroppingByThree) {
    // The blue square fills rows 21 to 23 of columns 0 to 2. Above it the red cube should fall
    // from row 19 to 22 and the orange one from 20 to 23, while the green column beside it stays.
    PlaceOnFloor(0, {
                        "R1......",
                        "..O2....",
                        "B1B2B3G0",
                        "B4B5B6G1",
                        "B7B0B1G2",
                    });
    // A known time, so that the start of the effect can be compared exactly.
    sim::SetClock(1000);

    // The scan removes nothing itself. It marks the cells, counts the square, raises the flag and
    // arms the timer that does the removal.
    EXPECT_TRUE(FindSquares());
    EXPECT_EQ(FloorMarks(0, 3, 4), (std::vector<std::string>{"333.", "333.", "333."}));
    EXPECT_EQ(GameState.SquareClears, 1);
    EXPECT_NE(GameState.GameFlags & CellsClearing, 0u);
    EXPECT_EQ(GameState.EffectStartTime, 1000u);
    EXPECT_EQ(ArmedInterval(SquareClearTimer), ClearDelay);

    Wait(299);
    EXPECT_EQ(GameState.Score, 0);
    Wait(1);
    // A cube is worth its letter digit plus one, and a square of side 3 pays 12 for each of those
    // points: here 12 x 38 = 456.
    EXPECT_EQ(GameState.Score, 12 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 1 + 2));
    EXPECT_EQ(FloorText(0, 5, 4), (std::vector<std::string>{
                                      "........",
                                      "........",
                                      "......G0",
                                      "R1....G1",
                                      "..O2..G2",
                                  }));
    // The removal clears its marks and scans again. As that scan finds nothing, the flag drops and
    // the timer stops.
    EXPECT_EQ(FloorMarks(0, 5, 4), std::vector<std::string>(5, "...."));
    EXPECT_EQ(GameState.GameFlags & CellsClearing, 0u);
    EXPECT_EQ(ArmedInterval(SquareClearTimer), -1);
}

TEST_F(SquaresTest, TheScanMarksOnlyTheLargestSideAndFirstInScanOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> floor;
        std::vector<std::string> marks;
    };
    // Squares of one scan share a side and do not overlap. In the 3 x 5 block the square at
    // columns 0 to 2 is taken first, which rules out those starting at columns 1 and 2, and the
    // two columns left over are too narrow for another.
    const Case cases[] = {
        {"a 4 x 4 is one square of side 4",
         {"B0B1B2B3", "B4B5B6B7", "B0B1B2B3", "B4B5B6B7"},
         {"4444", "4444", "4444", "4444"}},
        {"of a 3 x 5 block only the left end",
         {"G0G0G0G0G0", "G1G1G1G1G1", "G2G2G2G2G2"},
         {"333..", "333..", "333.."}},
        {"a side 4 and a side 3: only the side 4",
         {"B0B0B0B0R0R0R0", "B0B0B0B0R0R0R0", "B0B0B0B0R0R0R0", "B0B0B0B0...."},
         {"4444...", "4444...", "4444...", "4444..."}},
        {"one cube of another colour spoils it",
         {"B0B0B0", "B0Y0B0", "B0B0B0"},
         {"...", "...", "..."}},
        {"a 2 x 2 is too small", {"B0B0", "B0B0"}, {"..", ".."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRulesFromScratch();
        PlaceOnFloor(0, c.floor);
        const int32_t rows = static_cast<int32_t>(c.marks.size());
        const int32_t columns = static_cast<int32_t>(c.marks[0].size());
        // The top left mark stands for the whole case, so a case that expects a square must have
        // it start in that corner.
        const bool found = c.marks[0][0] != '.';
        EXPECT_EQ(FindSquares(), found);
        EXPECT_EQ(GameState.SquareClears, found ? 1 : 0);
        EXPECT_EQ(FloorMarks(0, rows, columns), c.marks);
    }
}

// A square of side 4 earns 16 x its letters; the side 3 waits for the scan after that removal.
TEST_F(SquaresTest, EachRemovalIsFollowedByTheScanForTheNextSide) {
    PlaceOnFloor(0, {
                        "B0B1B2B3R0R1R2",
                        "B4B5B6B7R3R4R5",
                        "B0B1B2B3R6R7R0",
                        "B4B5B6B7......",
                    });
    // Marks the blue square alone; the red one is smaller and is passed over this time.
    FindSquares();
    Wait(ClearDelay);
    // Letters 0 to 7 are worth 1 to 8 and occur twice each, which makes 72 and a score of 1152.
    const int32_t blueSum = 2 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8);
    EXPECT_EQ(GameState.Score, 16 * blueSum);
    // Already 2, because the removal ends with the scan that finds and counts the red square.
    EXPECT_EQ(GameState.SquareClears, 2);
    // The red cubes hang one row above the floor and stay there, since nothing was removed in
    // their columns.
    EXPECT_EQ(FloorMarks(4, 4, 3), (std::vector<std::string>{"333", "333", "333", "..."}));

    Wait(ClearDelay);
    // The red letters add up to 37, so this removal adds 444.
    EXPECT_EQ(GameState.Score, 16 * blueSum + 12 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 1));
    EXPECT_EQ(FloorText(0, 4, 7), std::vector<std::string>(4, std::string(14, '.')));
}

// Cubes that score are removed, however many squares share their columns.
TEST_F(SquaresTest, SquaresOnTopOfEachOtherAreRemovedTogether) {
    // Row 14 leaves three empty rows between this cube and the blue block, which starts at row 18.
    // The gap must survive the drop.
    PlaceCells(14, 0, {"O3.."});
    PlaceOnFloor(0, std::vector<std::string>(6, "B1B1B1G0"));
    FindSquares();
    EXPECT_EQ(FloorMarks(0, 6, 4), std::vector<std::string>(6, "333."));

    Wait(ClearDelay);
    // Eighteen cubes with letter 1, worth 2 points each.
    EXPECT_EQ(GameState.Score, 12 * 18 * 2);
    std::vector<std::string> expected(6, "......G0");
    expected[2] = "O3....G0";  // dropped by the six cells removed under it
    EXPECT_EQ(FloorText(0, 6, 4), expected);
}

TEST_F(SquaresTest, ASquareOnRowZeroIsEmptiedInPlace) {
    // There is no row above the square to move down, so its cells must simply become empty. The
    // green cube below it shows that cells under a removal do not move.
    PlaceCells(0, 5, {"Y0Y0Y0", "Y0Y0Y0", "Y0Y0Y0", "G3...."});
    FindSquares();
    Wait(ClearDelay);
    EXPECT_EQ(CellsText(0, 5, 4, 3),
              (std::vector<std::string>{"......", "......", "......", "G3...."}));
    EXPECT_EQ(GameState.Score, 12 * 9);
}

TEST_F(SquaresTest, MarkedCubesAreNotFoundAgainEvenInALargerSquare) {
    PlaceOnFloor(0, {"B0B0B0..", "B0B0B0..", "B0B0B0..", "........"});
    FindSquares();
    PlaceOnFloor(0, {"......B0", "......B0", "......B0", "B0B0B0B0"});
    // A scan without a find returns false and leaves the count and the earlier marks alone.
    EXPECT_FALSE(FindSquares());
    EXPECT_EQ(GameState.SquareClears, 1);
    EXPECT_EQ(FloorMarks(0, 4, 4), (std::vector<std::string>{"333.", "333.", "333.", "...."}));
}

// A cube moved away by another removal leaves its mark behind: no points, but the column drops.
TEST_F(SquaresTest, AMarkedCellThatLostItsCubeScoresNothingButStillDropsItsColumn) {
    PlaceOnFloor(0, {"O5....", "R1R1R1", "R1R1R1", "R1R1R1"});
    FindSquares();
    // Two dots empty the cell at the top left of the red square, but its mark stays.
    PlaceCells(21, 0, {".."});

    // Called directly, without waiting for the timer.
    RemoveMarkedCells();

    // Eight cubes are left to score, each worth 2.
    EXPECT_EQ(GameState.Score, 12 * 2 * 8);
    // The orange cube falls from row 20 to 23: three rows for three marked cells, the empty one
    // included.
    EXPECT_EQ(FloorText(0, 4, 3),
              (std::vector<std::string>{"......", "......", "......", "O5...."}));
}

TEST_F(SquaresTest, ARemovalThatBringsAboutASquareCascadesToTheEnd) {
    // Three blue rows separate two red rows from a third. Once they are gone, the upper red rows
    // fall from 18 and 19 to 21 and 22 and complete a red square with row 23.
    PlaceOnFloor(0, {
                        "R0R1R2",
                        "R3R4R5",
                        "B0B0B0",
                        "B0B0B0",
                        "B0B0B0",
                        "R6R7R0",
                    });
    FindSquares();
    EXPECT_EQ(FloorMarks(0, 6, 3),
              (std::vector<std::string>{"...", "...", "333", "333", "333", "..."}));
    Wait(ClearDelay);  // the red cubes come together and are marked in turn
    EXPECT_EQ(FloorMarks(0, 3, 3), std::vector<std::string>(3, "333"));
    EXPECT_EQ(GameState.SquareClears, 2);

    Wait(ClearDelay);
    EXPECT_EQ(GameState.Score, 12 * 9 + 12 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 1));
    EXPECT_EQ(FloorText(0, 6, 3), std::vector<std::string>(6, "......"));
    // Play may go on only after the last removal of the chain. After the first one the follow-up
    // scan had marked the red square, so another removal was still due.
    EXPECT_EQ(GameState.GameFlags & CellsClearing, 0u);
    EXPECT_EQ(ArmedInterval(SquareClearTimer), -1);
}
