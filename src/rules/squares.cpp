// The square scan, the square-clearing timer procedure and the removal of marked cells.
#include "rules/squares.h"

#include "platform/clock.h"
#include "platform/timers.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/playfield.h"

namespace {

constexpr int32_t SmallestSquareSide = 3;

bool UnmarkedCube(int32_t row, int32_t column) {
    const PlayfieldPlanes& field = GameState.Playfield;
    return field.Occupied[row][column] != 0 && field.CellMark[row][column] == 0;
}

// Cells already marked, by this scan or an earlier one, never take part in another square.
bool SquareFits(int32_t top, int32_t left, int32_t side) {
    const PlayfieldPlanes& field = GameState.Playfield;
    const uint32_t colour = field.CellColour[top][left];
    for (int32_t row = top; row < top + side; ++row) {
        for (int32_t column = left; column < left + side; ++column) {
            if (!UnmarkedCube(row, column) || field.CellColour[row][column] != colour) {
                return false;
            }
        }
    }
    return true;
}

void MarkSquare(int32_t top, int32_t left, int32_t side) {
    for (int32_t row = top; row < top + side; ++row) {
        for (int32_t column = left; column < left + side; ++column) {
            GameState.Playfield.CellMark[row][column] = side;
        }
    }
}

// Marks every square of `side`, first in the order rows then columns; true when it marked any.
bool MarkSquaresOfSide(int32_t side) {
    bool marked = false;
    for (int32_t top = 0; top <= FieldRows - side; ++top) {
        for (int32_t left = 0; left <= FieldColumns - side; ++left) {
            if (UnmarkedCube(top, left) && SquareFits(top, left, side)) {
                MarkSquare(top, left, side);
                marked = true;
            }
        }
    }
    return marked;
}

int32_t MarkedCubePoints() {
    const PlayfieldPlanes& field = GameState.Playfield;
    int32_t sum = 0;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            const int32_t mark = field.CellMark[row][column];
            if (mark != 0 && field.Occupied[row][column] != 0) {
                sum += 2 * mark * LetterValues[field.CellLetter[row][column]];
            }
        }
    }
    return sum;
}

// The column's unmarked cells drop over its marked ones, bottom first, and the cells left over
// at the top are emptied, their colours left stale. For one square in the column this is the
// drop of everything above it by its side; with several marked runs in a column (squares on
// top of each other, or a bomb's marks) it still takes exactly the marked cells, so no scored
// cube stays behind. Marks stay with the cell positions: a marked cell goes whatever it holds.
void RemoveMarkedCellsOfColumn(int32_t column) {
    PlayfieldPlanes& field = GameState.Playfield;
    int32_t target = FieldRows - 1;
    for (int32_t row = FieldRows - 1; row >= 0; --row) {
        if (field.CellMark[row][column] != 0) {
            field.CellMark[row][column] = 0;
            continue;
        }
        if (target != row) {
            TakeCellFromAbove(target, column, target - row);
        }
        --target;
    }
    for (; target >= 0; --target) {
        field.Occupied[target][column] = 0;
        field.CellLetter[target][column] = -1;
    }
}

}  // namespace

bool FindSquares() {
    int32_t side = FieldRows;
    while (side >= SmallestSquareSide && !MarkSquaresOfSide(side)) {
        --side;
    }
    if (side < SmallestSquareSide) {
        return false;
    }
    ++GameState.SquareClears;
    GameState.GameFlags |= CellsClearing;
    GameState.EffectStartTime = Milliseconds();
    ArmTimer(SquareClearTimer, ClearDelay, SquareClearTimerProcedure);
    ReportGameEvent(
        {.kind = GameEventKind::SquaresStartClearing, .count = side, .area = MarkedCellsArea()});
    return true;
}

void RemoveMarkedCells() {
    const int32_t sum = MarkedCubePoints();
    const CellArea area = MarkedCellsArea();
    for (int32_t column = 0; column < FieldColumns; ++column) {
        RemoveMarkedCellsOfColumn(column);
    }
    GameState.Score += 2 * sum;
    ReportGameEvent({.kind = GameEventKind::SquaresRemoved, .points = 2 * sum, .area = area});
}

void SquareClearTimerProcedure() {
    if (!PlayGate()) {
        return;
    }
    RemoveMarkedCells();
    GameState.GameFlags &= ~CellsClearing;
    StopTimer(SquareClearTimer);
    FindSquares();
}
