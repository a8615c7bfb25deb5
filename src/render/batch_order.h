// The order of the cube batches: the build writes its boxes in it and the passes draw them in it,
// so each box is drawn from the vertices that were built for it. The preview batch holds the
// cubes of slot 0 by ForEachCubeOf, then those of slot 1, and so on.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

// Calls visit(row, column) for each frame cell of `piece` that holds a cube, row by row.
template <typename Visit>
void ForEachCubeOf(const Piece& piece, Visit visit) {
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            if (piece.Shape[row][column] == 1) {
                visit(row, column);
            }
        }
    }
}

// The boxes of the field batch after its background: pieceCube(row, column) for each cube of the
// falling piece by its frame cell, then cell(row, column) for each occupied playfield cell, row
// by row.
template <typename PieceCube, typename Cell>
void ForEachFieldBox(PieceCube pieceCube, Cell cell) {
    ForEachCubeOf(GameState.CurrentPiece, pieceCube);
    const PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (field.Occupied[row][column] == 1) {
                cell(row, column);
            }
        }
    }
}
