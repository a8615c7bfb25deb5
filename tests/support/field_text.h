// Playfield regions and pieces written as text, so rule tests read like pictures of the field.
//
// A playfield cell is two characters: a colour letter and the letter index, so "B3" is a blue
// cube with letter 3 (B O R G Y: blue, orange, red, green, yellow, the piece colours in order;
// W: the bonus white; ? when reading a colour outside these), and ".." is an empty cell.
// A piece frame is three lines of three characters: a digit is a cube with that letter, '.' none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_state.h"

// Writes the cells of `lines` with their top-left at (top, left); other cells stay as they are.
void PlaceCells(int32_t top, int32_t left, const std::vector<std::string>& lines);
// The same, with the last line on the bottom row.
void PlaceOnFloor(int32_t left, const std::vector<std::string>& lines);
// The cells of a region, in the text PlaceCells reads.
std::vector<std::string> CellsText(int32_t top, int32_t left, int32_t rows, int32_t columns);
// The region of `rows` rows that ends on the bottom row.
std::vector<std::string> FloorText(int32_t left, int32_t rows, int32_t columns);
// `cell` written `count` times: a row of equal cubes.
std::string RepeatCell(const std::string& cell, int32_t count);

// An int plane's region, one character a cell: '.' for 0, the digit for 1..9, '+' above.
std::vector<std::string> PlaneText(const int32_t (&plane)[FieldRows][FieldColumns], int32_t top,
                                   int32_t left, int32_t rows, int32_t columns);

// A piece of `kind` with its frame's top-left at (row, column).
Piece PieceFromText(int32_t row, int32_t column, const std::vector<std::string>& frame,
                    char colour = 'B', int32_t kind = Ordinary);
// A single-cube bonus piece, its cube on frame cell (1, 1), as the generator makes it.
Piece BonusPiece(int32_t kind, int32_t row, int32_t column);
// The frame of a piece in the text PieceFromText reads.
std::vector<std::string> FrameText(const Piece& piece);

// A piece in one line, for comparing pieces whatever their meaningless letters hold: kind, row,
// column, colour letter and frame; a bonus piece's cube shows as '#'.
std::string DescribePiece(const Piece& piece);

uint32_t ColourOf(char colour);
