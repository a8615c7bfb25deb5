// What the rules tell the floors above: each event once, at its cause, with what it carries.
#include "rules/game_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/gravity.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

// GoogleTest finds this function by argument-dependent lookup, so it stays outside the unnamed
// namespace, in the same scope as GameEvent. The kind is cast because a scoped enum has no stream
// output of its own.
void PrintTo(const GameEvent& event, std::ostream* out) {
    *out << "{kind " << static_cast<int32_t>(event.kind) << ", count " << event.count << ", points "
         << event.points << ", area " << event.area.top << "," << event.area.left << ".."
         << event.area.bottom << "," << event.area.right << "}";
}

namespace {

// The hook's lambda captures nothing, so the log it appends to has to live at namespace scope.
std::vector<GameEvent> Told;

class GameEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
        // Cleared after the setup calls, so that nothing an earlier case or the setup itself
        // recorded counts against the test.
        Told.clear();
        GameEventHook = [](const GameEvent& event) { Told.push_back(event); };
    }
};

GameEvent Event(GameEventKind kind, int32_t count, int32_t points, CellArea area) {
    return {.kind = kind, .count = count, .points = points, .area = area};
}

// A cell takes two characters, so substr(6) in the first case drops three cells and leaves 29 of
// the 32.
const std::string FullOfOnes = RepeatCell("B1", FieldColumns);
// A cube counts its letter plus one, so a row of 32 cubes with letter 1 sums to 64.
constexpr int32_t OnesRowSum = FieldColumns * 2;
constexpr CellArea Nowhere{};

}  // namespace

// Each case sets a field and a falling piece, lets the clock run, and lists what is told.
TEST_F(GameEventsTest, EachCauseIsToldOnceWithWhatItCarries) {
    const struct {
        const char* name;
        std::function<void()> setUp;
        // A resting piece lands on the gravity tick at 250 ms; cases that clear something add
        // ClearDelay to reach the removal as well.
        uint32_t waitMs;
        std::vector<GameEvent> told;
    } cases[] = {
        {"a landing that fills two rows, and their removal",
         [] {
             PlaceOnFloor(3, {FullOfOnes.substr(6), FullOfOnes.substr(6)});
             // The empty top frame row puts the six cubes in rows 22 and 23, columns 0 to 2,
             // exactly the gap left open on the floor.
             GameState.CurrentPiece = PieceFromText(21, 0, {"...", "111", "111"}, 'B');
         },
         250 + ClearDelay,
         {Event(GameEventKind::PieceLanded, 0, 0, {22, 0, 23, 2}),
          Event(GameEventKind::RowsStartClearing, 2, 0, {22, 0, 23, FieldColumns - 1}),
          Event(GameEventKind::RowsRemoved, 2, 2 * OnesRowSum * 2, {22, 0, 23, FieldColumns - 1})}},
        {"a landing that completes a square, and its removal",
         [] {
             PlaceOnFloor(0, {"R1R1R1", "R1R1R1"});
             // Frame row 2 lies at row 21, on top of the two placed rows, which makes a 3 x 3
             // square in rows 21 to 23.
             GameState.CurrentPiece = PieceFromText(19, 0, {"...", "...", "111"}, 'R');
         },
         250 + ClearDelay,
         {Event(GameEventKind::PieceLanded, 0, 0, {21, 0, 21, 2}),
          Event(GameEventKind::SquaresStartClearing, 3, 0, {21, 0, 23, 2}),
          // Each cube scores twice its letter's value times the side, and the sum counts twice.
          Event(GameEventKind::SquaresRemoved, 0, 2 * 9 * (2 * 3 * 2), {21, 0, 23, 2})}},
        {"a drill boring through one cube to the floor",
         [] {
             PlaceCells(22, 16, {"R2"});
             // A bonus piece is one cube in the frame's centre, here (21, 16). The ticks take it
             // through the cube at row 22, then to row 23, and the third settles it.
             GameState.CurrentPiece = BonusPiece(Drill, 20, 15);
         },
         3 * 250,
         {Event(GameEventKind::DrillDugCube, 0, 0, {22, 16, 22, 16}),
          Event(GameEventKind::DrillSettled, 0, 0, Nowhere)}},
        {"a paint on a region of two",
         [] {
             PlaceOnFloor(0, {"B1B2"});
             // Column -1 brings the centre cube to column 0, at (22, 0) above B1. The event's area
             // is that cell, while its count is the size of the region.
             GameState.CurrentPiece = BonusPiece(Paint, 21, -1);
         },
         250,
         {Event(GameEventKind::PaintLanded, 2, 0, {22, 0, 22, 0})}},
        {"a paint on the floor",
         [] { GameState.CurrentPiece = BonusPiece(Paint, 22, 4); },
         250,
         {Event(GameEventKind::PaintLanded, 0, 0, {23, 5, 23, 5})}},
        {"a colour bomb on two cubes of its colour",
         [] {
             // The cubes are in columns 0 and 2, so the expected area spans the empty cell between
             // them. Letters 3 and 5 give 4 + 6 points.
             PlaceOnFloor(0, {"G3..G5"});
             GameState.CurrentPiece = BonusPiece(ColourBomb, 21, -1);
         },
         250,
         {Event(GameEventKind::ColourBombDetonated, 2, 4 + 6, {23, 0, 23, 2})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test, not per table row, so it is called again to give
        // each case a fresh game and an empty log.
        SetUp();
        c.setUp();
        Wait(c.waitMs);
        EXPECT_EQ(Told, c.told);
    }
}

// Each step a held arrow's repeat takes is told; a repeat against the wall is not.
TEST_F(GameEventsTest, EachRepeatedStepSidewaysIsTold) {
    // The cubes stand in column 1, so the first left repeat reaches the wall and the second is
    // blocked and adds no event.
    GameState.CurrentPiece = PieceFromText(5, 1, {"1..", "1..", "..."});
    GameState.InputFlags |= LeftHeld;
    RepeatLeftTimerProcedure();
    RepeatLeftTimerProcedure();
    // Assigned rather than added: with both arrows held neither repeat would move the piece.
    GameState.InputFlags = RightHeld;
    RepeatRightTimerProcedure();
    const GameEvent stepped{.kind = GameEventKind::PieceSteppedSideways, .area = Nowhere};
    EXPECT_EQ(Told, (std::vector<GameEvent>{stepped, stepped}));
}

TEST_F(GameEventsTest, TheLevelRiseAndTheEndOfTheGameAreToldOnce) {
    // The score crosses two levels at once, which gives a single event with count 2. The second
    // iteration finds nothing new to tell.
    GameState.Score = 2 * LevelStep;
    RunRulesIteration();
    RunRulesIteration();
    EXPECT_EQ(
        Told,
        (std::vector<GameEvent>{{.kind = GameEventKind::LevelRose, .count = 2, .area = Nowhere}}));

    // A cube lands just below the next piece: no room for it.
    Told.clear();
    // The next piece would fill (0, 15) and (1, 15), and the landing cube takes (2, 15), directly
    // under it.
    GameState.PreviewQueue.Slots[0] = PieceFromText(0, 15, {"0..", "1..", "..."});
    GameState.CurrentPiece = PieceFromText(2, 15, {"0..", "...", "..."});
    LandPiece();
    EXPECT_EQ(Told, (std::vector<GameEvent>{Event(GameEventKind::PieceLanded, 0, 0, {2, 15, 2, 15}),
                                            Event(GameEventKind::GameEnded, 0, 0, Nowhere)}));
    Told.clear();
    // Four more gravity intervals pass, and a finished game must tell neither a landing nor its
    // end again.
    Wait(1000);
    EXPECT_TRUE(Told.empty());
}
