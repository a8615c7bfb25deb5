// Fitting the picture into the window with its shape kept.
#include "platform/sdl/gl_present_fit.h"

PresentRect FitPicture(int32_t pictureWidth, int32_t pictureHeight, int32_t drawableWidth,
                       int32_t drawableHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) {
        return {};
    }
    // Compare the aspects in 64-bit integers so a picture of the drawable's shape fits exactly.
    const int64_t wideness = int64_t{drawableWidth} * pictureHeight;
    const int64_t tallness = int64_t{drawableHeight} * pictureWidth;
    PresentRect rect;
    if (wideness >= tallness) {
        rect.height = drawableHeight;
        rect.width = static_cast<int32_t>(tallness / pictureHeight);
    } else {
        rect.width = drawableWidth;
        rect.height = static_cast<int32_t>(wideness / pictureWidth);
    }
    rect.x = (drawableWidth - rect.width) / 2;
    rect.y = (drawableHeight - rect.height) / 2;
    return rect;
}
