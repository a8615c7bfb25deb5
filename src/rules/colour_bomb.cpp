// The ColourBomb's detonation, its clearing timer procedure and the removal of bombed cubes.
#include "rules/colour_bomb.h"

#include "platform/clock.h"
#include "platform/timers.h"
#include "rules/drill.h"
#include "rules/full_rows.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/piece_frame.h"
#include "rules/piece_generator.h"
#include "rules/playfield.h"
#include "rules/squares.h"

namespace {

// Squares mark the same CellMark plane with their side, 3 or more, so 1 stays distinct from those.
constexpr int32_t BombMark = 1;

}  // namespace

// The marked cubes stay Occupied until BombClearTimerProcedure runs, so they still count as cubes
// in the meantime.
void DetonateColourBomb(uint32_t colour) {
    PlayfieldPlanes& field = GameState.Playfield;
    int32_t cubes = 0, points = 0;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            // An empty cell can keep a stale colour, and its letter may be -1, which must not
            // index LetterValues.
            if (field.Occupied[row][column] == 0 || field.CellColour[row][column] != colour) {
                continue;
            }
            // Cubes with letters 0, 2 and 7 add 1 + 3 + 8 = 12 points.
            points += LetterValues[field.CellLetter[row][column]];
            ++cubes;
            field.CellMark[row][column] = BombMark;
        }
    }
    GameState.Score += points;
    GameState.GameFlags |= CellsClearing;
    GameState.EffectStartTime = Milliseconds();
    ArmTimer(BombClearTimer, ClearDelay, BombClearTimerProcedure);
    ReportGameEvent({.kind = GameEventKind::ColourBombDetonated,
                     .count = cubes,
                     .points = points,
                     .area = MarkedCellsArea()});
}

// Every empty cell is hit, so closing up drops each column's cubes to the floor in their order;
// a drill's dug cells, should one be under way, close with them.
void RemoveBombedCells() {
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (field.CellMark[row][column] == BombMark) {
                field.Occupied[row][column] = 0;
                field.CellLetter[row][column] = -1;
                field.CellMark[row][column] = 0;
                field.CellHit[row][column] = 0;
            }
            // Tested after the removal above, not as its else, so a cell emptied in this pass is
            // hit too. A cube in row 20 over empty rows 21 to 23 then drops once for each and ends
            // in row 23.
            if (field.Occupied[row][column] == 0) {
                field.CellHit[row][column] = 1;
            }
        }
    }
    CloseUpHitCells();
}

// While the gate is closed the marks, CellsClearing and the timer are all left as they are.
void BombClearTimerProcedure() {
    if (!PlayGate()) {
        return;
    }
    RemoveBombedCells();
    GameState.GameFlags &= ~CellsClearing;
    StopTimer(BombClearTimer);
    // The cubes that dropped may have completed rows or squares, so both scans run on the settled
    // field.
    DetectFullRows();
    FindSquares();
}

void EndColourBomb() {
    // Read before AdvanceQueue puts another piece in CurrentPiece.
    const CellPosition landing = BonusLandingCell(GameState.CurrentPiece);
    // With no cube there nothing is scored or armed, yet the queue still advances.
    if (HoldsCube(landing.Row, landing.Column)) {
        DetonateColourBomb(GameState.Playfield.CellColour[landing.Row][landing.Column]);
    }
    AdvanceQueue();
    DetectFullRows();
    FindSquares();
}
