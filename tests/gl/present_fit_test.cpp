// Fitting the off-screen picture into the window: largest with its shape kept, centred.
#include <gtest/gtest.h>

#include "platform/sdl/gl_present_fit.h"

namespace {

TEST(PresentFit, KeepsTheShapeWithBarsOnTheSpareSides) {
    struct Case {
        int32_t pictureWidth, pictureHeight, drawableWidth, drawableHeight;
        PresentRect expected;
    };
    const Case cases[] = {
        {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},   // full screen: no bars
        {1920, 1080, 1280, 720, {0, 0, 1280, 720}},     // a window of the same shape
        {1920, 1080, 1024, 768, {0, 96, 1024, 576}},    // taller window: bars above and below
        {1024, 768, 1920, 1080, {240, 0, 1440, 1080}},  // wider window: bars left and right
        {1920, 1080, 1001, 1000, {0, 218, 1001, 563}},  // rounding down, never past the edge
        {1920, 1080, 0, 600, {}},                       // a minimised window
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPicture(c.pictureWidth, c.pictureHeight, c.drawableWidth, c.drawableHeight),
                  c.expected)
            << c.drawableWidth << " x " << c.drawableHeight;
    }
}

}  // namespace
