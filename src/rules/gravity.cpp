// The gravity and fast-drop timer procedures, and the landing with its game-over tests.
#include "rules/gravity.h"

#include <algorithm>

#include "rules/colour_bomb.h"
#include "rules/drill.h"
#include "rules/full_rows.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/movement.h"
#include "rules/paint.h"
#include "rules/piece_frame.h"
#include "rules/piece_generator.h"
#include "rules/playfield.h"
#include "rules/squares.h"

void (*MenuBranchOfFastDrop)() = nullptr;

namespace {

// True when some cube of CurrentPiece, moved down by `rowsBelow`, meets a fixed cube.
bool AnyCubeMeetsFixedCube(int32_t rowsBelow) {
    const Piece& piece = GameState.CurrentPiece;
    for (int32_t i = 0; i < FrameSize; ++i) {
        for (int32_t j = 0; j < FrameSize; ++j) {
            if (piece.Shape[i][j] == 1 && HoldsCube(piece.Row + i + rowsBelow, piece.Column + j)) {
                return true;
            }
        }
    }
    return false;
}

// Returns the cells the cubes now fill.
CellArea FixCurrentPiece() {
    const Piece& piece = GameState.CurrentPiece;
    PlayfieldPlanes& field = GameState.Playfield;
    CellArea filled{FieldRows, FieldColumns, -1, -1};
    for (int32_t i = 0; i < FrameSize; ++i) {
        for (int32_t j = 0; j < FrameSize; ++j) {
            if (piece.Shape[i][j] != 1) {
                continue;
            }
            field.Occupied[piece.Row + i][piece.Column + j] = 1;
            field.CellColour[piece.Row + i][piece.Column + j] = piece.Colour;
            field.CellLetter[piece.Row + i][piece.Column + j] = piece.Letters[i][j];
            filled.top = std::min(filled.top, piece.Row + i);
            filled.left = std::min(filled.left, piece.Column + j);
            filled.bottom = std::max(filled.bottom, piece.Row + i);
            filled.right = std::max(filled.right, piece.Column + j);
        }
    }
    return filled;
}

}  // namespace

void LandPiece() {
    ++GameState.PiecesPlaced;
    ReportGameEvent({.kind = GameEventKind::PieceLanded, .area = FixCurrentPiece()});
    AdvanceQueue();
    const bool wasOver = (GameState.GameFlags & GameOver) != 0;
    // The scans only flag and mark; removal waits 300 ms, so both tests see the same cubes.
    if (AnyCubeMeetsFixedCube(1)) {
        GameState.GameFlags |= GameOver;
    }
    DetectFullRows();
    FindSquares();
    if (AnyCubeMeetsFixedCube(0)) {
        GameState.GameFlags |= GameOver;
    }
    if (!wasOver && (GameState.GameFlags & GameOver) != 0) {
        ReportGameEvent(GameEventKind::GameEnded);
    }
}

void GravityTimerProcedure() {
    if (!PlayGate()) {
        return;
    }
    Piece& piece = GameState.CurrentPiece;
    if (piece.PieceKind == Drill) {
        DrillGravityStep();
        return;
    }
    if (!MovesLikeOrdinaryPiece(piece.PieceKind)) {
        return;
    }
    if (CanMoveDown()) {
        ++piece.Row;
    } else if (piece.PieceKind == Ordinary) {
        LandPiece();
    } else if (piece.PieceKind == Paint) {
        EndPaint();
    } else {
        EndColourBomb();
    }
}

// The fast drop never lands a piece: one that cannot fall waits for the next gravity tick.
void FastDropTimerProcedure() {
    if (!PlayGate()) {
        return;
    }
    if ((GameState.GameFlags & MenuShown) != 0) {
        if (MenuBranchOfFastDrop != nullptr) {
            MenuBranchOfFastDrop();
        }
        return;
    }
    Piece& piece = GameState.CurrentPiece;
    if (MovesLikeOrdinaryPiece(piece.PieceKind)) {
        if ((GameState.InputFlags & DownHeld) != 0 && CanMoveDown()) {
            ++piece.Row;
        }
    } else if (piece.PieceKind == Drill) {
        DrillFastDropStep();
    }
}
