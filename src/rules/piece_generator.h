// The piece generator and the preview queue of the ten pieces to come.
#pragma once

#include <cstdint>

inline constexpr int32_t PieceColourCount = 5;
extern const uint32_t PieceColours[PieceColourCount];  // ARGB: blue, orange, red, green, yellow

// One of PieceColours, by one draw of rand() % 5.
uint32_t DrawPieceColour();

inline constexpr int32_t BonusChance = 10;  // percent of pieces made while no level-up is due
inline constexpr int32_t SpawnColumn = 15;

// Builds a new piece in CurrentPiece from the C library's rand, in a fixed order of draws. A
// bonus piece keeps the Letters CurrentPiece held. May raise BonusLevel.
void GeneratePiece();

// Slot 0 becomes CurrentPiece, the other slots move one place forward, a new piece enters slot 9.
void AdvanceQueue();
