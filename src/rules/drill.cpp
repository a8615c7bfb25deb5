// The Drill's moves and digging, and the settling at its end.
#include "rules/drill.h"

#include "rules/full_rows.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/piece_frame.h"
#include "rules/piece_generator.h"
#include "rules/playfield.h"
#include "rules/squares.h"

namespace {

constexpr int32_t BottomRow = FieldRows - 1;

// A dug cube leaves its hit mark; its letter and colour stay behind, stale.
void DigCubeCell() {
    const CellPosition cell = BonusCubeCell(GameState.CurrentPiece);
    PlayfieldPlanes& field = GameState.Playfield;
    if (field.Occupied[cell.Row][cell.Column] == 1) {
        field.CellHit[cell.Row][cell.Column] = 1;
        ReportGameEvent({.kind = GameEventKind::DrillDugCube,
                         .area = {cell.Row, cell.Column, cell.Row, cell.Column}});
    }
    field.Occupied[cell.Row][cell.Column] = 0;
}

bool CubeAboveBottomRow() {
    return BonusCubeCell(GameState.CurrentPiece).Row < BottomRow;
}

// Marks the run of empty cells from (row, column) down and up to the first cube each way.
void SpreadHitThroughEmptyRun(int32_t row, int32_t column) {
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t i = row; i < FieldRows && field.Occupied[i][column] == 0; ++i) {
        field.CellHit[i][column] = 1;
    }
    for (int32_t i = row; i >= 0 && field.Occupied[i][column] == 0; --i) {
        field.CellHit[i][column] = 1;
    }
}

}  // namespace

// Only the field's edges stop these moves; the key press's own step uses the collision tests.
void DrillFastDropStep() {
    if ((GameState.InputFlags & DownHeld) != 0 && CubeAboveBottomRow()) {
        ++GameState.CurrentPiece.Row;
    }
    DigCubeCell();
}

void DrillGravityStep() {
    if (CubeAboveBottomRow()) {
        ++GameState.CurrentPiece.Row;
        DigCubeCell();
        return;
    }
    SettleDrillPath();
    ReportGameEvent(GameEventKind::DrillSettled);
    AdvanceQueue();
    DetectFullRows();
    FindSquares();
}

void DrillRepeatLeftStep() {
    Piece& piece = GameState.CurrentPiece;
    if ((GameState.InputFlags & LeftHeld) != 0 && BonusCubeCell(piece).Column > 0) {
        --piece.Column;
    }
    DigCubeCell();
}

void DrillRepeatRightStep() {
    Piece& piece = GameState.CurrentPiece;
    if ((GameState.InputFlags & RightHeld) != 0 && BonusCubeCell(piece).Column < FieldColumns - 1) {
        ++piece.Column;
    }
    DigCubeCell();
}

void SettleDrillPath() {
    // A hit cell that holds a cube (one dropped into it since the dig) spreads nothing.
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (GameState.Playfield.CellHit[row][column] == 1) {
                SpreadHitThroughEmptyRun(row, column);
            }
        }
    }
    CloseUpHitCells();
}

// Closing from the top down makes a run of n hit cells drop everything above it by n rows.
void CloseUpHitCells() {
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (field.CellHit[row][column] != 1) {
                continue;
            }
            for (int32_t i = row; i >= 1; --i) {
                TakeCellFromAbove(i, column, 1);
            }
            field.Occupied[0][column] = 0;
            field.CellLetter[0][column] = -1;
            field.CellHit[row][column] = 0;
        }
    }
}
