// The heaviest game view the game can draw, shared by the render benchmarks and the pixel test
// that compares it drawn two ways.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

inline Piece NineCubePiece(int32_t kind) {
    Piece piece{};
    piece.Colour = 0xFF0078E8u;
    piece.PieceKind = kind;
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            piece.Shape[r][c] = 1;
            piece.Letters[r][c] = (r * 3 + c) % 8;
        }
    }
    return piece;
}

// The heaviest frame the game can draw: 768 cells, a nine-cube drill, ten nine-cube previews,
// half the field turning away in a clearing.
inline void FillHeaviestGameView() {
    GameState = GameStateRecord{};
    GameState.GameFlags = Started | CellsClearing | RowsClearing;
    GameState.CurrentPiece = NineCubePiece(Drill);
    for (Piece& slot : GameState.PreviewQueue.Slots) {
        slot = NineCubePiece(Ordinary);
    }
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        field.RowFull[row] = row % 4 == 0;
        for (int32_t column = 0; column < FieldColumns; ++column) {
            field.Occupied[row][column] = 1;
            field.CellColour[row][column] = 0xFFE80078u;
            field.CellLetter[row][column] = (row + column) % 8;
            field.CellMark[row][column] = column < 12 ? 3 : 0;
        }
    }
}
