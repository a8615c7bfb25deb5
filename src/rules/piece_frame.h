// The 3 x 3 frame a piece's cubes sit in, and how each kind of piece moves.
#pragma once

#include <cstdint>

#include "rules/game_state.h"
#include "rules/playfield.h"

inline constexpr int32_t FrameSize = 3;

inline int32_t CountCubes(const int32_t (&shape)[FrameSize][FrameSize]) {
    int32_t cubes = 0;
    for (const auto& frameRow : shape) {
        for (const int32_t cell : frameRow) {
            cubes += cell;
        }
    }
    return cubes;
}

// Paint and ColourBomb move with the collision tests like ordinary pieces; only the Drill
// passes through cubes.
inline bool MovesLikeOrdinaryPiece(int32_t kind) {
    return kind == Ordinary || kind == Paint || kind == ColourBomb;
}

// A bonus piece is one cube on frame cell (1, 1); the cell under the cube is where it lands.
inline CellPosition BonusCubeCell(const Piece& piece) {
    return {piece.Row + 1, piece.Column + 1};
}
inline CellPosition BonusLandingCell(const Piece& piece) {
    return {piece.Row + 2, piece.Column + 1};
}
