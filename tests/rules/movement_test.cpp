// The collision tests, the quarter turn with its three tries, and the sideways auto-repeat.
#include "rules/movement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timers.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

// Enters play without NewGame, because each test puts its own falling piece in place.
class MovementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        EnterPlay();
    }
};

// The row comes first, so {6, 9} in the tables is row 6, column 9.
struct FixedCube {
    int32_t row, column;
};

// Places the cubes one by one because they need not be neighbours; the colour and letter are
// arbitrary.
void PlaceFixedCubes(const std::vector<FixedCube>& cubes) {
    for (const FixedCube cube : cubes) {
        PlaceCells(cube.row, cube.column, {"R0"});
    }
}

}  // namespace

TEST_F(MovementTest, CollisionTestsStopAtEdgesAndFixedCubes) {
    struct Case {
        const char* name;
        int32_t row, column;
        std::vector<std::string> frame;
        std::vector<FixedCube> fixed;
        // True means that the move is allowed.
        bool down, left, right;
    };
    // Row and column give the frame's top left corner, and a cube's cell is that corner plus its
    // place in the frame. Column 29 with frame column 2 is therefore column 31, the right edge,
    // and column -2 with frame column 2 is column 0. The frame itself may hang over an edge; only
    // its cubes count.
    const Case cases[] = {
        {"free in the middle", 5, 10, {"01.", "2..", "..."}, {}, true, true, true},
        {"cube in column 0", 5, 0, {"0..", "1..", "..."}, {}, true, false, true},
        {"cube in column 31", 5, 29, {"..0", "..1", "..."}, {}, true, true, false},
        {"cube in row 23", 21, 10, {"...", "...", "01."}, {}, false, true, true},
        {"cubes of frame column 2 at column -2",
         5,
         -2,
         {"..0", "..1", "..."},
         {},
         true,
         false,
         true},
        // One blocked cube blocks the whole move.
        {"fixed cube left of the lower cube",
         5,
         10,
         {"0..", "1..", "..."},
         {{6, 9}},
         true,
         false,
         true},
        {"fixed cube right of the upper cube",
         5,
         10,
         {"0..", "1..", "..."},
         {{5, 11}},
         true,
         true,
         false},
        {"fixed cube under the lower cube",
         5,
         10,
         {"01.", "2..", "..."},
         {{7, 10}},
         false,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRulesFromScratch();
        // Comes after the restart, so that only this case's cubes are on the field.
        PlaceFixedCubes(c.fixed);
        GameState.CurrentPiece = PieceFromText(c.row, c.column, c.frame);
        EXPECT_EQ(CanMoveDown(), c.down);
        EXPECT_EQ(CanMoveLeft(), c.left);
        EXPECT_EQ(CanMoveRight(), c.right);
    }
}

TEST_F(MovementTest, RotationTurnsClockwiseWithItsLettersAndTriesThreeColumns) {
    struct Case {
        const char* name;
        int32_t row, column;
        std::vector<std::string> before;
        std::vector<FixedCube> fixed;
        std::vector<std::string> after;
        int32_t columnAfter;
    };
    // The tries run in place, one column left, one column right, and the first that fits wins.
    // With a cube at (6, 10), a flat line in row 6 covers columns 10 to 12 in place and 9 to 11 on
    // the left, both blocked, but 11 to 13 on the right is free. A second cube at (6, 13) blocks
    // that too, and the piece stays as it was.
    const Case cases[] = {
        {"a 2 x 2 square turns in place",
         5,
         10,
         {"01.", "23.", "..."},
         {},
         {"20.", "31.", "..."},
         10},
        {"a column 0 line becomes a row 0 line",
         5,
         10,
         {"0..", "1..", "2.."},
         {},
         {"210", "...", "..."},
         10},
        {"a row 0 line becomes a column 2 line",
         5,
         10,
         {"210", "...", "..."},
         {},
         {"..2", "..1", "..0"},
         10},
        {"at the right wall the left try is used",
         5,
         30,
         {"0..", "1..", "2.."},
         {},
         {"210", "...", "..."},
         29},
        {"in place and left blocked: one column right",
         5,
         10,
         {".0.", ".1.", ".2."},
         {{6, 10}},
         {"...", "210", "..."},
         11},
        {"all three tries blocked",
         5,
         10,
         {".0.", ".1.", ".2."},
         {{6, 10}, {6, 13}},
         {".0.", ".1.", ".2."},
         10},
        {"the left try may leave Column at -1",
         5,
         0,
         {"..0", ".1.", "..."},
         {{7, 2}},
         {"...", ".1.", "..0"},
         -1},
        {"a single cube never turns", 5, 10, {"...", ".4.", "..."}, {}, {"...", ".4.", "..."}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRulesFromScratch();
        PlaceFixedCubes(c.fixed);
        GameState.CurrentPiece = PieceFromText(c.row, c.column, c.before);
        RotatePiece();
        // Compares letters as well as cells, so a turn that moved the shape but not its letters
        // would fail.
        EXPECT_EQ(FrameText(GameState.CurrentPiece), c.after);
        EXPECT_EQ(GameState.CurrentPiece.Column, c.columnAfter);
        // None of the tries changes the row.
        EXPECT_EQ(GameState.CurrentPiece.Row, c.row);
    }
}

TEST_F(MovementTest, NothingTurnsWhilePaused) {
    // Added to the flags of a running game, so the pause bit alone is what stops the turn.
    GameState.GameFlags |= Paused;
    GameState.CurrentPiece = PieceFromText(5, 10, {"0..", "1..", "2.."});
    RotatePiece();
    EXPECT_EQ(FrameText(GameState.CurrentPiece), (std::vector<std::string>{"0..", "1..", "2.."}));
}

TEST_F(MovementTest, AHeldArrowSlidesOneColumnPerIntervalUntilTheWall) {
    // Cubes in frame column 2 let the frame go two columns past the left edge.
    GameState.CurrentPiece = PieceFromText(5, 3, {"..0", "..1", "..."});
    GameState.InputFlags = LeftHeld;
    // At level 0 the interval is 50 ms, which the waits of 49 and 1 below pin down to the
    // millisecond.
    ArmTimer(RepeatLeftTimer, RepeatInterval(RepeatLeftBase), RepeatLeftTimerProcedure);

    Wait(49);
    EXPECT_EQ(GameState.CurrentPiece.Column, 3);
    Wait(1);
    EXPECT_EQ(GameState.CurrentPiece.Column, 2);
    // Time enough for ten steps, but four bring the cubes to column 0 with the frame at -2, and
    // the rest are blocked.
    Wait(500);
    EXPECT_EQ(GameState.CurrentPiece.Column, -2);

    // Replaces the left flag, because holding both arrows would stop the slide. The two steps in
    // 100 ms then lead from -2 to 0.
    GameState.InputFlags = RightHeld;
    ArmTimer(RepeatRightTimer, RepeatInterval(RepeatRightBase), RepeatRightTimerProcedure);
    Wait(100);
    EXPECT_EQ(GameState.CurrentPiece.Column, 0);
}

// Each case breaks one condition of the repeat: a single arrow held, the menu closed, the game
// started, no pause.
TEST_F(MovementTest, RepeatTimersStandStillWhenBothArrowsAreHeldInTheMenuOrWhenPaused) {
    const struct {
        const char* name;
        uint32_t flags;
        uint32_t held;
    } cases[] = {
        {"both held", Started, LeftHeld | RightHeld},
        {"in the menu", MenuShown, LeftHeld},
        {"paused", Started | Paused, LeftHeld},
        {"not started", 0, LeftHeld},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartRulesFromScratch();
        GameState.GameFlags = c.flags;
        GameState.InputFlags = c.held;
        // Column 10 has free cells on both sides, so no wall or cube can be what keeps the piece
        // still.
        GameState.CurrentPiece = PieceFromText(5, 10, {"0..", "...", "..."});
        ArmTimer(RepeatLeftTimer, 50, RepeatLeftTimerProcedure);
        ArmTimer(RepeatRightTimer, 50, RepeatRightTimerProcedure);
        // Each timer comes due four times in this wait.
        Wait(200);
        EXPECT_EQ(GameState.CurrentPiece.Column, 10);
    }
}

TEST(RepeatIntervalTest, ShrinksByOneEveryTwoLevelsDownToTheTimerMinimum) {
    // The interval is 50 minus half the level, rounded down, and at least 10. Level 1 still gives
    // 50 and level 60 gives 20; level 80 reaches the minimum. Levels 100 and 102 are here because
    // the subtraction alone would give 0 and -1, which must not become an interval.
    const struct {
        int32_t level, interval;
    } cases[] = {{0, 50},  {1, 50},  {2, 49},   {4, 48},  {60, 20},
                 {80, 10}, {99, 10}, {100, 10}, {102, 10}};
    for (const auto& c : cases) {
        // The level is the only state set here, so no fixture is needed.
        GameState.Level = c.level;
        EXPECT_EQ(RepeatInterval(RepeatLeftBase), c.interval) << "level " << c.level;
        EXPECT_EQ(RepeatInterval(RepeatRightBase), c.interval) << "level " << c.level;
    }
}
