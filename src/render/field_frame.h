// The field as it is drawn: 32 by 24 cells of the layout's cell size, fraction included.
#pragma once

#include "view/screen_layout.h"

// The layout's FieldWidth and FieldHeight count whole pixels per cell, so with a fractional cell
// (1680 x 1050, 1280 x 800) they fall short of the cubes laid at the cell size: the background
// and every cube take their edges from these instead, and agree at every size.
inline float FieldFrameWidth() {
    return ScreenLayout.CellWidth * 32.0f;
}
inline float FieldFrameHeight() {
    return ScreenLayout.CellHeight * 24.0f;
}
