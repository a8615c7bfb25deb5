// Where the off-screen picture goes in the window: as large as fits with its shape kept, centred.
#pragma once

#include <cstdint>

// x and y from the bottom left, as GL counts; the rest of the drawable is the black bars.
struct PresentRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PresentRect&) const = default;
};

// All zero when either size is empty.
PresentRect FitPicture(int32_t pictureWidth, int32_t pictureHeight, int32_t drawableWidth,
                       int32_t drawableHeight);
