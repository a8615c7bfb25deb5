// Full-row detection, the row-clearing timer procedure and the removal of full rows.
#include "rules/full_rows.h"

#include "platform/clock.h"
#include "platform/timers.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/playfield.h"
#include "rules/squares.h"

namespace {

bool RowIsFull(int32_t row) {
    for (int32_t column = 0; column < FieldColumns; ++column) {
        if (GameState.Playfield.Occupied[row][column] == 0) {
            return false;
        }
    }
    return true;
}

int32_t FlaggedRowCount() {
    int32_t flagged = 0;
    for (const int32_t full : GameState.Playfield.RowFull) {
        flagged += full != 0 ? 1 : 0;
    }
    return flagged;
}

int32_t RowLetterPoints(int32_t row) {
    int32_t sum = 0;
    for (const int32_t letter : GameState.Playfield.CellLetter[row]) {
        sum += LetterValues[letter];
    }
    return sum;
}

// The rows above drop by one; row 0 is emptied in place, its colours and letters left stale.
void RemoveRow(int32_t row) {
    for (int32_t column = 0; column < FieldColumns; ++column) {
        for (int32_t i = row; i >= 1; --i) {
            TakeCellFromAbove(i, column, 1);
        }
        GameState.Playfield.Occupied[0][column] = 0;
    }
}

}  // namespace

void DetectFullRows() {
    int32_t found = 0;
    for (int32_t row = FieldRows - 1; row >= 0; --row) {
        if (!RowIsFull(row)) {
            continue;
        }
        GameState.Playfield.RowFull[row] = 1;
        ++GameState.RowsCleared;
        ++found;
    }
    if (found == 0) {
        return;
    }
    GameState.GameFlags |= RowsClearing;
    GameState.EffectStartTime = Milliseconds();
    ArmTimer(RowClearTimer, ClearDelay, RowClearTimerProcedure);
    ReportGameEvent(
        {.kind = GameEventKind::RowsStartClearing, .count = found, .area = FlaggedRowsArea()});
}

// The flags give only the multiplier: a flagged row that lost a cube stays and still counts.
void RemoveFullRows() {
    const int32_t flagged = FlaggedRowCount();
    const CellArea area = FlaggedRowsArea();
    int32_t sum = 0;
    // After a removal the same row is looked at again: the row above has dropped into it, and
    // the rows below were not full and have not changed.
    int32_t row = FieldRows - 1;
    while (row >= 0) {
        if (RowIsFull(row)) {
            sum += RowLetterPoints(row);
            RemoveRow(row);
        } else {
            --row;
        }
    }
    GameState.Score += sum * flagged;
    ReportGameEvent({.kind = GameEventKind::RowsRemoved,
                     .count = flagged,
                     .points = sum * flagged,
                     .area = area});
}

void RowClearTimerProcedure() {
    if (!PlayGate()) {
        return;
    }
    RemoveFullRows();
    for (int32_t& full : GameState.Playfield.RowFull) {
        full = 0;
    }
    GameState.GameFlags &= ~RowsClearing;
    StopTimer(RowClearTimer);
    FindSquares();
}
