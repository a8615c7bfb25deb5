// Where the 4:3 view area stands on the screen: centred, with bands on the sides it leaves free.
#pragma once

#include <cstdint>

struct ScreenPoint {
    int32_t x = 0, y = 0;
};

// The top-left corner of the view area in screen pixels: half the spare width and half the spare
// height of the desktop the layout was made for. Everything drawn in the view area moves by it.
ScreenPoint ViewOrigin();

// A rectangle in screen pixels: left, top, width and height.
struct ScreenArea {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// The view area's picture enlarged with its shape kept until it covers the whole screen, centred:
// what the bands beside the view area show of it.
ScreenArea ViewCoverArea();
