// The collision tests and the quarter turn.
#include "rules/movement.h"

#include "rules/game_state.h"
#include "rules/piece_frame.h"
#include "rules/playfield.h"

namespace {

// True when every cube of `shape`, with its frame's top-left at (row, column), stands inside
// the field on a cell without a fixed cube.
bool ShapeFits(const int32_t (&shape)[FrameSize][FrameSize], int32_t row, int32_t column) {
    for (int32_t i = 0; i < FrameSize; ++i) {
        for (int32_t j = 0; j < FrameSize; ++j) {
            if (shape[i][j] == 0) {
                continue;
            }
            if (!InsideField(row + i, column + j) || HoldsCube(row + i, column + j)) {
                return false;
            }
        }
    }
    return true;
}

bool CanShiftBy(int32_t rows, int32_t columns) {
    const Piece& piece = GameState.CurrentPiece;
    return ShapeFits(piece.Shape, piece.Row + rows, piece.Column + columns);
}

struct TurnedFrame {
    int32_t Shape[FrameSize][FrameSize] = {};
    int32_t Letters[FrameSize][FrameSize] = {};
};

// Quarter turn clockwise as seen on screen: the top-left cell goes to the top-right. A piece
// inside the top-left 2 x 2 turns within that block, so a 2 x 2 square turns in place.
TurnedFrame TurnClockwise(const Piece& piece) {
    TurnedFrame turned;
    const bool withinTopLeftBlock = piece.Shape[2][0] == 0 && piece.Shape[2][1] == 0 &&
                                    piece.Shape[2][2] == 0 && piece.Shape[0][2] == 0 &&
                                    piece.Shape[1][2] == 0;
    const int32_t size = withinTopLeftBlock ? 2 : FrameSize;
    for (int32_t r = 0; r < size; ++r) {
        for (int32_t c = 0; c < size; ++c) {
            turned.Shape[r][c] = piece.Shape[size - 1 - c][r];
            turned.Letters[r][c] = piece.Letters[size - 1 - c][r];
        }
    }
    return turned;
}

}  // namespace

bool CanMoveDown() {
    return CanShiftBy(1, 0);
}
bool CanMoveLeft() {
    return CanShiftBy(0, -1);
}
bool CanMoveRight() {
    return CanShiftBy(0, 1);
}

void RotatePiece() {
    if ((GameState.GameFlags & Paused) != 0) {
        return;
    }
    Piece& piece = GameState.CurrentPiece;
    if (CountCubes(piece.Shape) == 1) {
        return;
    }
    const TurnedFrame turned = TurnClockwise(piece);
    const int32_t tries[] = {piece.Column, piece.Column - 1, piece.Column + 1};
    for (const int32_t column : tries) {
        if (!ShapeFits(turned.Shape, piece.Row, column)) {
            continue;
        }
        piece.Column = column;
        for (int32_t r = 0; r < FrameSize; ++r) {
            for (int32_t c = 0; c < FrameSize; ++c) {
                piece.Shape[r][c] = turned.Shape[r][c];
                piece.Letters[r][c] = turned.Letters[r][c];
            }
        }
        return;
    }
}
