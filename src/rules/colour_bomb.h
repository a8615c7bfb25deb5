// The ColourBomb: every cube of the colour it lands on scores at once and goes 300 ms later.
#pragma once

#include <cstdint>

// Scores every cube of `colour` now, marks it 1 over any mark, and starts the bomb's clearing.
void DetonateColourBomb(uint32_t colour);

// Empties the bomb-marked cells, then lets every column of the field settle without gaps.
void RemoveBombedCells();

// The end of a ColourBomb that cannot fall: detonate on what it lands on, then the next piece.
void EndColourBomb();
