// The fonts, read back in pixels: the requested cell height and average width, where aligned
// text lands, line breaks, clipping to the rectangle and the text colour.
#include <gtest/gtest.h>

#include <string>

#include "gl/gl_pixel_test.h"

namespace {

// The bounding box of the pixels that are not black; all -1 when there are none.
struct InkBox {
    int32_t left = -1, top = -1, right = -1, bottom = -1;  // right and bottom exclusive
};

InkBox FindInk(const Picture& picture) {
    InkBox box;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) == 0) {
                continue;
            }
            if (box.left < 0 || x < box.left) {
                box.left = x;
            }
            if (box.top < 0) {
                box.top = y;
            }
            box.right = std::max(box.right, x + 1);
            box.bottom = y + 1;
        }
    }
    return box;
}

class FontPixels : public GlPixelTest {
  protected:
    void TearDown() override {
        ReleaseObject(font_);
        GlPixelTest::TearDown();
    }

    Font& MakeFont(const char* face, int32_t height, int32_t width) {
        ReleaseObject(font_);
        FontDesc desc;
        desc.face = face;
        desc.height = height;
        desc.width = width;
        font_ = device().CreateFont(desc);
        EXPECT_NE(font_, nullptr);
        return *font_;
    }

    // The ink of `text` drawn alone on black.
    InkBox Draw(Font& font, const std::string& text, const TextRect& rect, uint32_t format,
                uint32_t argb = 0xFFFFFFFF) {
        device().Clear(true, 0xFF000000, 1.0f);
        font.DrawText(text.data(), static_cast<int32_t>(text.size()), rect, format, argb);
        return FindInk(ReadPicture());
    }

    Font* font_ = nullptr;
};

TEST_F(FontPixels, CellHeightAndAverageWidthAreTheRequestedOnes) {
    struct Case {
        const char* face;
        int32_t height, width;
        // A run of one letter, whose advance follows from the average width (for the
        // monospaced face it is the average width itself).
        char letter;
        double letterAdvance;
    };
    const Case cases[] = {
        {"Courier New", 18, 9, 'n', 9.0},
        {"Courier New", 22, 11, 'n', 11.0},
        {"Courier New", 25, 12, 'n', 12.0},
        // The lowercase n of Arial and its stand-in is 1139/904 of the average width.
        {"Arial", 25, 12, 'n', 12.0 * 1139 / 904},
    };
    const TextRect rect{0, 0, Width, Height};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        Font& font = MakeFont(c.face, c.height, c.width);
        // The same letter on two lines: its ink moves down by the cell height.
        const InkBox oneLine = Draw(font, "X", rect, 0);
        const InkBox twoLines = Draw(font, "\nX", rect, 0);
        EXPECT_EQ(twoLines.top - oneLine.top, c.height);
        // Right-aligned, a run starts its width left of the right edge.
        const std::string run(8, c.letter);
        const InkBox left = Draw(font, run, rect, 0);
        const InkBox right = Draw(font, run, rect, TextRight);
        const int32_t runWidth = Width - (right.left - left.left);
        EXPECT_NEAR(runWidth, 8 * c.letterAdvance, 4);
    }
}

TEST_F(FontPixels, AlignsEachLineAndTheBlockInTheRectangle) {
    Font& font = MakeFont("Courier New", 18, 9);
    const TextRect rect{10, 20, 150, 100};  // 140 x 80
    const std::string text = "abc\nabcde";  // lines 27 and 45 wide, block 36 high
    const InkBox topLeft = Draw(font, text, rect, 0);
    const InkBox centred = Draw(font, text, rect, TextCenter);
    const InkBox right = Draw(font, text, rect, TextRight);
    const InkBox middle = Draw(font, text, rect, TextVCenter);
    // The block's ink is the longer line's; each line is aligned on its own.
    EXPECT_EQ(centred.left - topLeft.left, (140 - 45) / 2);
    EXPECT_EQ(right.left - topLeft.left, 140 - 45);
    EXPECT_EQ(middle.top - topLeft.top, (80 - 36) / 2);
    const InkBox shortLine = Draw(font, "abc", rect, TextRight);
    EXPECT_EQ(shortLine.left - topLeft.left, 140 - 27);
}

TEST_F(FontPixels, BreaksLinesOnlyAtLineBreaksAndClipsToTheRectangle) {
    Font& font = MakeFont("Courier New", 18, 9);
    const TextRect rect{20, 10, 80, 60};
    const InkBox longLine = Draw(font, std::string(30, 'W'), rect, 0);
    EXPECT_LT(longLine.bottom, 10 + 18);  // one line, not wrapped
    EXPECT_EQ(longLine.right, 80);        // cut at the right edge
    const InkBox tooHigh = Draw(font, "W\nW\nW\nW\nW", rect, 0);
    EXPECT_EQ(tooHigh.bottom, 60);
    EXPECT_GE(tooHigh.left, 20);
}

TEST_F(FontPixels, DrawsInTheTextColourWithItsAlpha) {
    Font& font = MakeFont("Arial", 25, 12);
    const TextRect rect{0, 0, Width, Height};
    device().Clear(true, 0xFF000000, 1.0f);
    font.DrawText("I", 1, rect, 0, 0xFF00FF00);
    Picture picture = ReadPicture();
    const InkBox ink = FindInk(picture);
    ASSERT_GE(ink.left, 0);
    // The stem of the I is solid ink.
    EXPECT_EQ(picture.At((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2), 0x00FF00u);

    device().Clear(true, 0xFF000000, 1.0f);
    font.DrawText("I", 1, rect, 0, 0x80FFFFFF);
    picture = ReadPicture();
    EXPECT_NEAR(int(picture.At((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2) & 0xFF), 128,
                1);
}

TEST_F(FontPixels, NoFontForAnEmptyCell) {
    FontDesc desc;
    desc.face = "Arial";
    desc.height = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(device().CreateFont(desc), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Arial"), std::string::npos);
}

}  // namespace
