// Cell queries over the playfield planes that every rule shares.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

struct CellPosition {
    int32_t Row, Column;
};

inline bool InsideField(int32_t row, int32_t column) {
    return row >= 0 && row < FieldRows && column >= 0 && column < FieldColumns;
}

// Cells outside the field hold no cube; the plane is never read there.
inline bool HoldsCube(int32_t row, int32_t column) {
    return InsideField(row, column) && GameState.Playfield.Occupied[row][column] != 0;
}

// Cell (row, column) takes the cube, or the emptiness, of cell (row - distance, column).
inline void TakeCellFromAbove(int32_t row, int32_t column, int32_t distance) {
    PlayfieldPlanes& field = GameState.Playfield;
    field.Occupied[row][column] = field.Occupied[row - distance][column];
    field.CellLetter[row][column] = field.CellLetter[row - distance][column];
    field.CellColour[row][column] = field.CellColour[row - distance][column];
}
