// Where a careful player drops the falling piece: fewest holes, rows completed, colours joined.
#include "piece_placement.h"

#include <limits>

namespace {

// Tests only the cubes, so the empty part of the 3x3 box may hang over a wall or the floor. The
// bounds come before the look at Occupied, which keeps the index inside the plane. There is no
// test for a row above the field, so row must not be negative.
bool Fits(const Piece& piece, int32_t row, int32_t column) {
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            if (piece.Shape[i][j] == 0) {
                continue;
            }
            const int32_t r = row + i, c = column + j;
            if (r >= FieldRows || c < 0 || c >= FieldColumns) {
                return false;
            }
            if (GameState.Playfield.Occupied[r][c] != 0) {
                return false;
            }
        }
    }
    return true;
}

// Turns a field cell into a box cell: with the box at row 5, column 3, field cell (6, 5) is
// Shape[1][2]. Cells outside the box give false before Shape is read.
bool PieceCovers(const Piece& piece, int32_t row, int32_t column, int32_t r, int32_t c) {
    const int32_t i = r - row, j = c - column;
    return i >= 0 && i < 3 && j >= 0 && j < 3 && piece.Shape[i][j] != 0;
}

// Treats the piece as already lying there without writing to the playfield, so many places can be
// tried on one unchanged field.
bool Filled(const Piece& piece, int32_t row, int32_t column, int32_t r, int32_t c) {
    return GameState.Playfield.Occupied[r][c] != 0 || PieceCovers(piece, row, column, r, c);
}

// How good the piece lying at (row, column) is; higher is better.
int32_t PlacementScore(const Piece& piece, int32_t row, int32_t column) {
    const PlayfieldPlanes& field = GameState.Playfield;
    int32_t rows = 0, holes = 0, sameColour = 0;
    // Only the rows the box spans can be completed by this piece; the second condition cuts off
    // box rows below the floor.
    for (int32_t r = row; r < row + 3 && r < FieldRows; ++r) {
        bool full = true;
        for (int32_t c = 0; c < FieldColumns && full; ++c) {
            full = Filled(piece, row, column, r, c);
        }
        rows += full;
    }
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            if (piece.Shape[i][j] == 0) {
                continue;
            }
            const int32_t r = row + i, c = column + j;
            // The empty cells straight under the cube, when no cube of the piece is there.
            if (!PieceCovers(piece, row, column, r + 1, c)) {
                // Counting stops at the first occupied cell, so gaps buried deeper, which this
                // piece did not cover, cost nothing.
                for (int32_t below = r + 1; below < FieldRows && field.Occupied[below][c] == 0;
                     ++below) {
                    ++holes;
                }
            }
            const int32_t neighbours[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
            for (const auto& [nr, nc] : neighbours) {
                if (nr < 0 || nr >= FieldRows || nc < 0 || nc >= FieldColumns) {
                    continue;
                }
                // The piece's own cubes are not in Occupied and so do not count as neighbours. A
                // field cube touching two cubes of the piece counts twice.
                if (field.Occupied[nr][nc] != 0 && field.CellColour[nr][nc] == piece.Colour) {
                    ++sameColour;
                }
            }
        }
    }
    // One completed row, three touches of the same colour, one hole and a box at row 10 give 40 +
    // 6 - 12 + 40 = 74. A hole costs as much as lying three rows higher.
    return 40 * rows + 2 * sameColour - 12 * holes + 4 * row;
}

}  // namespace

int32_t BestDropColumn(const Piece& piece) {
    // Starting from the lowest int32_t lets the first column that fits win even with a negative
    // score.
    int32_t best = piece.Column, bestScore = std::numeric_limits<int32_t>::min();
    // Starts at -2 because a shape with cubes only in its last box column reaches field column 0
    // there.
    for (int32_t column = -2; column < FieldColumns; ++column) {
        if (!Fits(piece, piece.Row, column)) {
            continue;
        }
        int32_t row = piece.Row;
        // Slides down until the next row is refused. The loop ends because a piece has at least
        // one cube, and Fits refuses a cube at FieldRows.
        while (Fits(piece, row + 1, column)) {
            ++row;
        }
        const int32_t score = PlacementScore(piece, row, column);
        // On equal scores the leftmost column stays, so the same field and piece give the same
        // answer each time.
        if (score > bestScore) {
            bestScore = score;
            best = column;
        }
    }
    return best;
}
