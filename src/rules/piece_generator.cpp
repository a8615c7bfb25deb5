// The piece generator and the preview queue.
#include "rules/piece_generator.h"

#include <cstdlib>

#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/piece_frame.h"

const uint32_t PieceColours[PieceColourCount] = {
    0xFF0078E8,  // blue
    0xFFF0801D,  // orange
    0xFFC01414,  // red
    0xFF86E77C,  // green
    0xFFF3F571,  // yellow
};

namespace {

// A bonus draw k (0..99) below DrillBelow makes a Drill, below PaintBelow a Paint, else a bomb.
constexpr int32_t DrillBelow = 47;
constexpr int32_t PaintBelow = 95;
constexpr uint32_t BonusColour = 0xFFFFFFFF;

struct FrameCell {
    int32_t row, column;
};
// The cells an ordinary piece may fill besides the centre, in the order their draws are made;
// frame column 2 is never filled here, only rotation reaches it.
constexpr FrameCell ShapeDrawCells[] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}};
// The cells whose cube draws a letter, in the order of the draws.
constexpr FrameCell LetterDrawCells[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};

// One call of the C library's rand per draw: the order of draws fixes every piece of a seed.
int32_t Draw(int32_t count) {
    return std::rand() % count;
}

void PlaceAtSpawnWithCentreOnly(Piece& piece) {
    piece.Row = 0;
    piece.Column = SpawnColumn;
    for (auto& frameRow : piece.Shape) {
        for (int32_t& cell : frameRow) {
            cell = 0;
        }
    }
    piece.Shape[1][1] = 1;
}

void MakeBonusPiece(bool levelUpDue) {
    Piece& piece = GameState.CurrentPiece;
    const int32_t kind = Draw(100);
    piece.PieceKind = kind < DrillBelow ? Drill : kind < PaintBelow ? Paint : ColourBomb;
    if (levelUpDue) {
        // However many levels the score crossed, one bomb rewards them all.
        GameState.BonusLevel = GameState.Score / LevelStep;
        piece.PieceKind = ColourBomb;
    }
    piece.Colour = BonusColour;
    PlaceAtSpawnWithCentreOnly(piece);
}

// Row 0 takes the cubes of row 1 and row 1 those of row 2, in the two columns pieces are made in.
void MoveUpOneFrameRow(Piece& piece) {
    for (int32_t column = 0; column < 2; ++column) {
        for (int32_t row = 0; row < 2; ++row) {
            piece.Shape[row][column] = piece.Shape[row + 1][column];
            piece.Letters[row][column] = piece.Letters[row + 1][column];
        }
        piece.Shape[2][column] = 0;
    }
}

void MakeOrdinaryPiece() {
    Piece& piece = GameState.CurrentPiece;
    piece.PieceKind = Ordinary;
    piece.Colour = DrawPieceColour();
    PlaceAtSpawnWithCentreOnly(piece);
    for (const FrameCell cell : ShapeDrawCells) {
        piece.Shape[cell.row][cell.column] = Draw(2);
    }
    for (const FrameCell cell : LetterDrawCells) {
        if (piece.Shape[cell.row][cell.column] == 1) {
            piece.Letters[cell.row][cell.column] = Draw(8);
        }
    }
    // The lone centre cube stays in frame row 1; any larger piece starts with a cube in row 0.
    if (CountCubes(piece.Shape) == 1) {
        return;
    }
    if (piece.Shape[0][0] == 0 && piece.Shape[0][1] == 0) {
        MoveUpOneFrameRow(piece);
    }
}

}  // namespace

uint32_t DrawPieceColour() {
    return PieceColours[Draw(PieceColourCount)];
}

void GeneratePiece() {
    const int32_t chance = Draw(100);
    const bool levelUpDue = GameState.Score / LevelStep > GameState.BonusLevel;
    if (levelUpDue || chance < BonusChance) {
        MakeBonusPiece(levelUpDue);
    } else {
        MakeOrdinaryPiece();
    }
}

void AdvanceQueue() {
    PreviewQueueSlots& queue = GameState.PreviewQueue;
    queue.SpareSlot = queue.Slots[0];
    for (int32_t slot = 0; slot < PreviewSlotCount - 1; ++slot) {
        queue.Slots[slot] = queue.Slots[slot + 1];
    }
    GeneratePiece();
    queue.Slots[PreviewSlotCount - 1] = GameState.CurrentPiece;
    GameState.CurrentPiece = queue.SpareSlot;
}
