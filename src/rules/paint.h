// The Paint: the new colour it gives the same-colour region it lands on.
#pragma once

#include <cstdint>

// Recolours the region of one colour, connected through shared sides, that holds the cube at
// (row, column), with a piece colour drawn until it differs. The cell must hold a cube. Returns
// how many cubes took the new colour.
int32_t RepaintRegion(int32_t row, int32_t column);

// The end of a Paint that cannot fall: repaint what it lands on, then the next piece.
void EndPaint();
