// The game state: one global record that every timer procedure, key handler and drawing reads.
#pragma once

#include <cstdint>

inline constexpr int32_t FieldRows = 24;
inline constexpr int32_t FieldColumns = 32;
inline constexpr int32_t PreviewSlotCount = 10;

// `PieceKind` values.
inline constexpr int32_t Ordinary = 0;
inline constexpr int32_t Drill = 1;
inline constexpr int32_t Paint = 2;
inline constexpr int32_t ColourBomb = 3;

// 22 signed 32-bit words; copied as a whole. A cube in frame cell (i, j) stands on playfield
// cell (Row + i, Column + j).
struct Piece {
    int32_t Row;
    int32_t Column;  // down to -2 when the frame's left columns hold no cube
    int32_t Shape[3][3];
    uint32_t Colour;        // ARGB; 0xFFFFFFFF for bonus pieces
    int32_t Letters[3][3];  // 0..7 where Shape is 1; meaningless elsewhere and for bonus pieces
    int32_t PieceKind;
};
static_assert(sizeof(Piece) == 22 * 4);

struct PreviewQueueSlots {
    Piece Slots[PreviewSlotCount];  // slot 0 falls next
    Piece SpareSlot;                // parks a piece while the queue advances or refills
};

// Row 0 is the top row, column 0 the left column.
struct PlayfieldPlanes {
    int32_t Occupied[FieldRows][FieldColumns];
    int32_t RowFull[FieldRows];
    uint32_t CellColour[FieldRows][FieldColumns];  // stale where the cell is empty
    int32_t CellLetter[FieldRows][FieldColumns];   // -1 marks an empty cell
    int32_t CellMark[FieldRows][FieldColumns];     // 0, 1 (colour bomb) or a square's side 3..24
    int32_t CellHit[FieldRows][FieldColumns];      // cells a drill dug and their settling marks
};

struct GameStateRecord {
    uint32_t GameFlags;
    uint32_t InputFlags;
    Piece CurrentPiece;
    PreviewQueueSlots PreviewQueue;
    PlayfieldPlanes Playfield;
    int32_t Score;
    int32_t PiecesPlaced;
    int32_t RowsCleared;
    int32_t SquareClears;
    int32_t Level;
    int32_t BonusLevel;
    uint32_t EffectStartTime;  // millisecond clock at the start of the current removal effect
    int32_t BackgroundIndex;   // 0..2, drawn once at start
};

extern GameStateRecord GameState;

// `GameFlags` bits.
inline constexpr uint32_t GameOver = 0x2;
inline constexpr uint32_t Paused = 0x4;
inline constexpr uint32_t RowsClearing = 0x8;
inline constexpr uint32_t Started = 0x10;
inline constexpr uint32_t QuitRequested = 0x20;
inline constexpr uint32_t CellsClearing = 0x40;
inline constexpr uint32_t MenuShown = 0x80;
inline constexpr uint32_t BestScoreScreen = 0x100;
inline constexpr uint32_t OptionsScreen = 0x200;
inline constexpr uint32_t EscPrompt = 0x800;
inline constexpr uint32_t SubScreen = 0x1000;
inline constexpr uint32_t Loading = 0x2000;

// `InputFlags` bits: the keys that are held.
inline constexpr uint32_t UpHeld = 0x1;
inline constexpr uint32_t DownHeld = 0x2;
inline constexpr uint32_t LeftHeld = 0x4;
inline constexpr uint32_t RightHeld = 0x8;
inline constexpr uint32_t EnterHeld = 0x40;

// The rules back to their state at program start: every field of the game state zero but
// GameFlags (Loading | MenuShown), the camera at home swaying to the left, the menu's state at
// its start, and no hooks.
void ResetRulesToStart();

void NewGame();
void TogglePause();
int32_t IsPaused();
