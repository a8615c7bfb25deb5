// What the GL device leaves out as changing no pixel: clears repeating what the pixels hold, an
// opaque picture drawn again over itself, and a frame's opening that repeats the first steps of
// one drawn before, copied instead. Nothing else may be left out.
#include <gtest/gtest.h>

#include "gl/gl_pixel_test.h"
#include "platform/dds.h"
#include "platform/sdl/gl_cleared_target.h"
#include "platform/sdl/gl_device_options.h"

namespace {

constexpr uint32_t Black = 0xFF000000u, Blue = 0xFF0000FFu;
const Viewport Whole{0, 0, 100, 100}, Left{0, 0, 50, 100}, Right{50, 0, 50, 100};
const Viewport InsideLeft{10, 10, 20, 20};

TEST(ClearedTarget, LeavesOutOnlyClearsThatRepeatWhatUntouchedPixelsHold) {
    struct Case {
        const char* what;
        void (*before)(ClearedTarget& target);
        Viewport area;
        bool colour;
        uint32_t argb;
        float depth;
        bool changesNothing;
    };
    const auto wholeBlack = [](ClearedTarget& t) { t.ClearedWhole(true, Black, 1.0f); };
    const Case cases[] = {
        {"nothing known yet", [](ClearedTarget&) {}, Left, true, Black, 1.0f, false},
        {"the same colour and depth", wholeBlack, Left, true, Black, 1.0f, true},
        {"depth alone, the same", wholeBlack, Left, false, Black, 1.0f, true},
        {"another colour", wholeBlack, Left, true, Blue, 1.0f, false},
        {"another depth", wholeBlack, Left, true, Black, 0.5f, false},
        {"over a draw",
         [](ClearedTarget& t) {
             t.ClearedWhole(true, Black, 1.0f);
             t.DrawnOn(InsideLeft);
         },
         Left, true, Black, 1.0f, false},
        {"beside a draw",
         [](ClearedTarget& t) {
             t.ClearedWhole(true, Black, 1.0f);
             t.DrawnOn(Right);
         },
         Left, true, Black, 1.0f, true},
        {"over a draw cleared since",
         [](ClearedTarget& t) {
             t.ClearedWhole(true, Black, 1.0f);
             t.DrawnOn(InsideLeft);
             t.Cleared(Left, true, Black, 1.0f);
         },
         InsideLeft, true, Black, 1.0f, true},
        {"over a draw whose depth alone was cleared",
         [](ClearedTarget& t) {
             t.ClearedWhole(true, Black, 1.0f);
             t.DrawnOn(InsideLeft);
             t.Cleared(Left, false, Black, 1.0f);
         },
         InsideLeft, true, Black, 1.0f, false},
        {"over a part cleared to another colour",
         [](ClearedTarget& t) {
             t.ClearedWhole(true, Black, 1.0f);
             t.Cleared(InsideLeft, true, Blue, 1.0f);
         },
         Left, true, Black, 1.0f, false},
        {"after the whole depth changed",
         [](ClearedTarget& t) {
             t.ClearedWhole(true, Black, 1.0f);
             t.ClearedWhole(false, Black, 0.5f);
         },
         Left, true, Black, 1.0f, false},
        {"after a whole clear over draws",
         [](ClearedTarget& t) {
             t.ClearedWhole(true, Blue, 1.0f);
             t.DrawnOn(Whole);
             t.ClearedWhole(true, Black, 1.0f);
         },
         Left, true, Black, 1.0f, true},
    };
    for (const Case& c : cases) {
        ClearedTarget target;
        c.before(target);
        EXPECT_EQ(target.ClearChangesNothing(c.area, c.colour, c.argb, c.depth), c.changesNothing)
            << c.what;
    }
}

using OmittedWork = GlPixelTest;

TEST_F(OmittedWork, ClearsStillClearWhatWasDrawnSinceTheWholeTargetWasCleared) {
    // The fixture has cleared the whole target to black; a quad drawn in a viewport and that
    // viewport cleared to black again must leave black, depth included.
    const Viewport part{20, 20, 40, 40, 0.0f, 1.0f};
    device().SetViewport(part);
    UseCorners(ScreenQuad(20, 20, 60, 60, 0.5f, 0xFFFFFFFF));
    device().DrawTriangleStrip(0, 2);
    device().Clear(true, 0xFF000000u, 1.0f);
    UseCorners(ScreenQuad(20, 20, 60, 60, 0.9f, 0xFF00FF00));
    device().DrawTriangleStrip(0, 2);
    EXPECT_EQ(ReadPicture().Count(0x00FF00u, 20, 20, 60, 60), 40 * 40);
}

TEST_F(OmittedWork, TranslucentPictureDrawnTwiceBlendsTwice) {
    // Half-transparent white over black: once gives about half grey, twice three quarters.
    device().SetTexture(MakeTexture(4, 4, std::vector<uint32_t>(16, 0x80FFFFFFu)));
    UseCorners(ScreenQuad(0, 0, 8, 8, 0.5f, 0xFFFFFFFF));
    device().DrawTriangleStrip(0, 2);
    device().DrawTriangleStrip(0, 2);
    const uint32_t grey = ReadPicture().At(4, 4) & 0xFF;
    EXPECT_GE(grey, 0xB8u);
    EXPECT_LE(grey, 0xC8u);
}

class KeptDraws : public GlPixelTest {
  protected:
    // Large enough to sit in an array of its own, as the game's full-view pictures do.
    static DdsImage LargeImage(uint32_t argb) {
        DdsImage image;
        DdsLevel& level = image.levels.emplace_back();
        level.width = level.height = 512;
        for (int32_t texel = 0; texel < 512 * 512; ++texel) {
            for (const int shift : {16, 8, 0, 24}) {
                level.rgba.push_back(static_cast<uint8_t>(argb >> shift));
            }
        }
        return image;
    }
    Texture* LargePicture(uint32_t argb) { return MakeTexture(LargeImage(argb)); }
    // A frame's start: the whole target cleared to black, the picture drawn over the view.
    void DrawOverCleared(Texture* picture) {
        device().SetViewport({0, 0, Width, Height, 0.0f, 1.0f});
        device().Clear(true, 0xFF000000u, 1.0f);
        device().SetTexture(picture);
        device().DrawTriangleStrip(0, 2);
    }
};

TEST_F(KeptDraws, PictureDrawnAgainOverClearedPixelsShowsThePictureOfNow) {
    UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, 0xFFFFFFFF));
    Texture* red = device().CreateTexture(LargeImage(0xFFFF0000u));
    ASSERT_NE(red, nullptr);
    DrawOverCleared(red);
    DrawOverCleared(red);
    EXPECT_EQ(ReadPicture().Count(0xFF0000u, 0, 0, Width, Height), Width * Height);
    // The same corners from a picture made since, in the layer the first one left.
    red->Release();
    DrawOverCleared(LargePicture(0xFF00FF00u));
    EXPECT_EQ(ReadPicture().Count(0x00FF00u, 0, 0, Width, Height), Width * Height);
    // Its depth is kept with it: a quad behind the picture stays hidden.
    UseCorners(ScreenQuad(0, 0, Width, Height, 0.9f, 0xFF0000FFu));
    device().SetTexture(nullptr);
    device().DrawTriangleStrip(0, 2);
    EXPECT_EQ(ReadPicture().Count(0x00FF00u, 0, 0, Width, Height), Width * Height);
}

TEST_F(KeptDraws, TranslucentPictureOverADrawBlendsWithTheDraw) {
    UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, 0xFFFFFFFF));
    VertexBuffer* picture = LastBuffer();
    Texture* halfWhite = LargePicture(0x80FFFFFFu);
    DrawOverCleared(halfWhite);
    const uint32_t overBlack = ReadPicture().At(10, 10);
    // The next frame draws blue first: the picture must blend with the blue, not with black.
    device().Clear(true, 0xFF000000u, 1.0f);
    UseCorners(ScreenQuad(0, 0, Width, Height, 0.9f, 0xFF0000FFu));
    device().SetTexture(nullptr);
    device().DrawTriangleStrip(0, 2);
    device().SetStreamSource(picture, 0, sizeof(ScreenCorner));
    device().SetTexture(halfWhite);
    device().DrawTriangleStrip(0, 2);
    const uint32_t overBlue = ReadPicture().At(10, 10);
    EXPECT_EQ(overBlue & 0xFFFF00u, overBlack & 0xFFFF00u);
    EXPECT_GT(overBlue & 0xFFu, (overBlack & 0xFFu) + 0x40u);
}

TEST_F(KeptDraws, EveryFrameOfAChangingOpeningIsTheSameAsWithEveryStepDrawn) {
    // Each frame opens as the game's do: a picture over the view, the depth cleared, a
    // translucent picture in part of the view, at a place that moves as the field's background
    // sways. A quad behind that picture ends the opening: hidden where the picture's depth is.
    Texture* backdrop = LargePicture(0xFF2040C0u);
    Texture* sky = LargePicture(0x8000FF00u);
    UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, 0xFFFFFFFF));
    VertexBuffer* whole = LastBuffer();
    const Viewport part{40, 20, 80, 60, 0.0f, 1.0f};
    struct Frame {
        const char* what;
        float skyLeft;
        Texture* first;
    };
    const Frame frames[] = {
        {"the first", 40, backdrop},        {"the same again", 40, backdrop},
        {"the sky moved", 44, backdrop},    {"the sky moved on", 48, backdrop},
        {"the sky still", 48, backdrop},    {"the sky back", 40, backdrop},
        {"another first picture", 40, sky}, {"the first picture back", 40, backdrop},
    };
    const auto drawFrame = [&](const Frame& frame, bool omitting) {
        SetGlDeviceOmissions(device(), omitting);
        // As in the game, the first clear is of the viewport the frame before ended in.
        device().Clear(true, Blue, 1.0f);
        device().SetViewport({0, 0, Width, Height, 0.0f, 1.0f});
        device().Clear(true, Black, 1.0f);
        device().SetStreamSource(whole, 0, sizeof(ScreenCorner));
        device().SetTexture(frame.first);
        device().DrawTriangleStrip(0, 2);
        device().Clear(false, Black, 1.0f);
        device().SetViewport(part);
        UseCorners(ScreenQuad(frame.skyLeft, 20, frame.skyLeft + 60, 70, 0.7f, 0xFFFFFFFF));
        device().SetTexture(sky);
        device().DrawTriangleStrip(0, 2);
        UseCorners(ScreenQuad(70, 30, 110, 60, 0.9f, 0xFFFF0000u));
        device().SetTexture(nullptr);
        device().DrawTriangleStrip(0, 2);
        const Picture drawn = ReadPicture();
        // Left in front of everything for the next frame, which must start from its own depth.
        device().SetViewport({0, 0, Width, Height, 0.0f, 1.0f});
        UseCorners(ScreenQuad(0, 0, Width, Height, 0.1f, 0xFFFFFFFFu));
        device().DrawTriangleStrip(0, 2);
        SetGlDeviceOmissions(device(), true);
        return drawn;
    };
    for (const Frame& frame : frames) {
        const Picture everyStep = drawFrame(frame, false);
        const Picture omitting = drawFrame(frame, true);
        EXPECT_TRUE(omitting.rgba == everyStep.rgba) << frame.what;
        // The quad shows only beside the picture.
        EXPECT_GT(everyStep.Count(0xFF0000u, 70, 30, 110, 60), 0) << frame.what;
        EXPECT_LT(everyStep.Count(0xFF0000u, 70, 30, 110, 60), 40 * 30) << frame.what;
    }
}

TEST_F(KeptDraws, AnOpeningFromAClearOfPartOfTheTargetLeavesTheRestAsItIs) {
    // No clear of the whole target: outside the part cleared, the pixels are those of before.
    Texture* red = LargePicture(0xFFFF0000u);
    const Viewport part{0, 0, Width / 2, Height, 0.0f, 1.0f};
    const Viewport rest{Width / 2, 0, Width / 2, Height, 0.0f, 1.0f};
    for (const uint32_t restColour : {0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}) {
        device().SetViewport(rest);
        UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, restColour));
        device().SetTexture(nullptr);
        device().DrawTriangleStrip(0, 2);
        device().SetViewport(part);
        device().Clear(true, Black, 1.0f);
        UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, 0xFFFFFFFFu));
        device().SetTexture(red);
        device().DrawTriangleStrip(0, 2);
        const Picture drawn = ReadPicture();
        EXPECT_EQ(drawn.Count(0xFF0000u, 0, 0, Width / 2, Height), Width / 2 * Height);
        EXPECT_EQ(drawn.Count(restColour & 0xFFFFFFu, Width / 2, 0, Width, Height),
                  Width / 2 * Height);
    }
}

}  // namespace
