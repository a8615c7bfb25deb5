// Playfield regions and pieces written as text.
#include "support/field_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "rules/piece_generator.h"

namespace {

// Turns text into playfield cells and pieces, and turns them back into text that a test can
// compare. PlaceCells writes straight into the shared GameState.Playfield and CellsText reads the
// same planes, while the piece functions work only on the Piece they are given or return.
// Malformed input is reported with ADD_FAILURE, which fails the running test but does not leave
// the function, so the code after each report must still cope with the bad input. Values with no
// text of their own read back as '?', or as '+' in PlaneText.
constexpr std::string_view ColourLetters = "BORGY";
constexpr uint32_t BonusWhite = 0xFFFFFFFF;

// The position in PieceColours picks the letter, so ColourLetters needs a letter for each of the
// PieceColourCount colours, in the same order.
char ColourLetter(uint32_t colour) {
    for (int32_t index = 0; index < PieceColourCount; ++index) {
        if (PieceColours[index] == colour) {
            return ColourLetters[index];
        }
    }
    return colour == BonusWhite ? 'W' : '?';
}

bool IsLetterDigit(char digit) {
    return digit >= '0' && digit <= '7';
}

}  // namespace

uint32_t ColourOf(char colour) {
    if (colour == 'W') {
        return BonusWhite;
    }
    // The letter's position is the colour's index: 'R' is found at 2 and gives PieceColours[2].
    const size_t index = ColourLetters.find(colour);
    if (index == std::string_view::npos) {
        ADD_FAILURE() << "unknown colour letter '" << colour << "'";
        return 0;
    }
    return PieceColours[index];
}

void PlaceCells(int32_t top, int32_t left, const std::vector<std::string>& lines) {
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i) {
        const std::string& line = lines[i];
        // The division below rounds down: "B3O" is reported, its B3 is still placed and the lone O
        // is dropped.
        if (line.size() % 2 != 0) {
            ADD_FAILURE() << "odd-length cell line \"" << line << "\"";
        }
        for (int32_t j = 0; j < static_cast<int32_t>(line.size() / 2); ++j) {
            const int32_t row = top + i, column = left + j;
            // Checked before any plane is indexed. The continue is what keeps the write inside the
            // arrays, while the cells that do fit are still placed.
            if (row < 0 || row >= FieldRows || column < 0 || column >= FieldColumns) {
                ADD_FAILURE() << "cell (" << row << ", " << column << ") is outside the field";
                continue;
            }
            const char colour = line[2 * j], letter = line[2 * j + 1];
            // Emptying a cell leaves its old CellColour behind, which CellsText never shows
            // because it looks at Occupied first.
            if (colour == '.' && letter == '.') {
                field.Occupied[row][column] = 0;
                field.CellLetter[row][column] = -1;
            } else if (IsLetterDigit(letter)) {
                field.Occupied[row][column] = 1;
                field.CellColour[row][column] = ColourOf(colour);
                field.CellLetter[row][column] = letter - '0';
            } else {
                ADD_FAILURE() << "bad cell \"" << line.substr(2 * j, 2) << "\"";
            }
        }
    }
}

void PlaceOnFloor(int32_t left, const std::vector<std::string>& lines) {
    // Two lines start at FieldRows - 2, so the second lands on FieldRows - 1, the bottom row. With
    // more lines than the field has rows, top is negative and PlaceCells reports the cells above
    // the field.
    PlaceCells(FieldRows - static_cast<int32_t>(lines.size()), left, lines);
}

std::vector<std::string> CellsText(int32_t top, int32_t left, int32_t rows, int32_t columns) {
    // The region must lie inside the field, as the indexes are used unchecked.
    const PlayfieldPlanes& field = GameState.Playfield;
    std::vector<std::string> lines;
    for (int32_t row = top; row < top + rows; ++row) {
        std::string line;
        for (int32_t column = left; column < left + columns; ++column) {
            if (field.Occupied[row][column] == 0) {
                line += "..";
                continue;
            }
            const int32_t letter = field.CellLetter[row][column];
            line += ColourLetter(field.CellColour[row][column]);
            // An occupied cell with letter -1 and the first piece colour reads "B?", so a bad
            // letter shows up in the comparison.
            line += letter >= 0 && letter <= 7 ? static_cast<char>('0' + letter) : '?';
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> FloorText(int32_t left, int32_t rows, int32_t columns) {
    return CellsText(FieldRows - rows, left, rows, columns);
}

std::string RepeatCell(const std::string& cell, int32_t count) {
    std::string line;
    for (int32_t i = 0; i < count; ++i) {
        line += cell;
    }
    return line;
}

std::vector<std::string> PlaneText(const int32_t (&plane)[FieldRows][FieldColumns], int32_t top,
                                   int32_t left, int32_t rows, int32_t columns) {
    std::vector<std::string> lines;
    for (int32_t row = top; row < top + rows; ++row) {
        std::string line;
        for (int32_t column = left; column < left + columns; ++column) {
            const int32_t value = plane[row][column];
            // Negative values also come out as '+', so only a true 0 looks empty.
            line += value == 0                 ? '.'
                    : value >= 1 && value <= 9 ? static_cast<char>('0' + value)
                                               : '+';
        }
        lines.push_back(line);
    }
    return lines;
}

Piece PieceFromText(int32_t row, int32_t column, const std::vector<std::string>& frame, char colour,
                    int32_t kind) {
    // Only cells with a digit are written below; a '.' leaves Shape and Letters as this
    // initialisation set them.
    Piece piece{};
    piece.Row = row;
    piece.Column = column;
    piece.Colour = ColourOf(colour);
    piece.PieceKind = kind;
    if (frame.size() != 3) {
        ADD_FAILURE() << "a piece frame has three lines";
    }
    // Both loops are bounded by the text as well as by 3, so a frame reported as too short is not
    // read past its end, and extra lines or characters are ignored.
    for (int32_t i = 0; i < 3 && i < static_cast<int32_t>(frame.size()); ++i) {
        if (frame[i].size() != 3) {
            ADD_FAILURE() << "bad frame line \"" << frame[i] << "\"";
        }
        for (int32_t j = 0; j < 3 && j < static_cast<int32_t>(frame[i].size()); ++j) {
            const char cell = frame[i][j];
            if (IsLetterDigit(cell)) {
                piece.Shape[i][j] = 1;
                piece.Letters[i][j] = cell - '0';
            } else if (cell != '.') {
                ADD_FAILURE() << "bad frame cell '" << cell << "'";
            }
        }
    }
    return piece;
}

Piece BonusPiece(int32_t kind, int32_t row, int32_t column) {
    // The cube sits one row down and one column right of the given position. Its letter 0 only
    // marks the cell as filled; DescribePiece hides it.
    return PieceFromText(row, column, {"...", ".0.", "..."}, 'W', kind);
}

std::vector<std::string> FrameText(const Piece& piece) {
    std::vector<std::string> frame;
    for (int32_t i = 0; i < 3; ++i) {
        std::string line;
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t letter = piece.Letters[i][j];
            // Shape decides whether there is a cube; the letter matters only where there is one.
            line += piece.Shape[i][j] == 0       ? '.'
                    : letter >= 0 && letter <= 7 ? static_cast<char>('0' + letter)
                                                 : '?';
        }
        frame.push_back(line);
    }
    return frame;
}

std::string DescribePiece(const Piece& piece) {
    std::string text = "kind " + std::to_string(piece.PieceKind) + " at (" +
                       std::to_string(piece.Row) + ", " + std::to_string(piece.Column) +
                       ") colour " + ColourLetter(piece.Colour) + " frame ";
    for (std::string line : FrameText(piece)) {
        // Two bonus pieces whose cubes differ only in their letters must give the same text, so
        // each cube becomes '#'.
        if (piece.PieceKind != Ordinary) {
            for (char& cell : line) {
                cell = cell == '.' ? '.' : '#';
            }
        }
        text += line + '/';
    }
    // Drops the '/' after the last line: a bonus piece's frame ends as ".../.#./...".
    text.pop_back();
    return text;
}
