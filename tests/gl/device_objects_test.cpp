// The device's objects under misuse: released while in use, read past their end, or made from
// a malformed picture. Each must fail cleanly and draw nothing it should not.
#include <gtest/gtest.h>

#include "gl/gl_pixel_test.h"
#include "platform/dds.h"

namespace {

using DeviceObjects = GlPixelTest;

TEST_F(DeviceObjects, ReleasedTextureAndBufferAreNoLongerDrawnFrom) {
    Texture* texture = device().CreateTexture(DdsImage{{{1, 1, {255, 0, 0, 255}}}});
    ASSERT_NE(texture, nullptr);
    device().SetTexture(texture);
    texture->Release();
    // Released while set: the draw falls back to the vertex colour alone.
    UseCorners(ScreenQuad(0, 0, 8, 8, 0.5f, 0xFF00FF00));
    device().DrawTriangleStrip(0, 2);
    EXPECT_EQ(ReadPicture().At(4, 4), 0x00FF00u);

    VertexBuffer* buffer = device().CreateVertexBuffer(4 * 28);
    ASSERT_NE(buffer, nullptr);
    device().SetStreamSource(buffer, 0, 28);
    buffer->Release();
    device().Clear(true, 0xFF000000, 1.0f);
    device().DrawTriangleStrip(0, 2);
    EXPECT_EQ(ReadPicture().Count(0, 0, 0, Width, Height), Width * Height);
}

TEST_F(DeviceObjects, PictureMadeInAFreedLayerLeavesEarlierDrawsAlone) {
    // Red is drawn and released while its draw still waits in the batch; green, of the same
    // size, takes red's place among the pictures. The waiting draw must still show red.
    MakeTexture(3, 3, std::vector<uint32_t>(9, 0xFFFFFFFF));  // keeps the size's array alive
    DdsImage redPicture{{{3, 3, {}}}};
    for (int i = 0; i < 9; ++i) {
        redPicture.levels[0].rgba.insert(redPicture.levels[0].rgba.end(), {255, 0, 0, 255});
    }
    Texture* red = device().CreateTexture(redPicture);
    ASSERT_NE(red, nullptr);
    device().SetTexture(red);
    UseCorners(ScreenQuad(0, 0, 8, 8, 0.5f, 0xFFFFFFFF));
    device().DrawTriangleStrip(0, 2);
    device().SetTexture(nullptr);
    red->Release();
    MakeTexture(3, 3, std::vector<uint32_t>(9, 0xFF00FF00));
    EXPECT_EQ(ReadPicture().At(4, 4), 0xFF0000u);
}

class StoredPictures : public GlPixelTest {
  protected:
    // Draws `texture` into the 8 x 8 square at (left, 0); the colour at its middle.
    uint32_t DrawnColour(Texture* texture, float left) {
        device().SetTexture(texture);
        UseCorners(ScreenQuad(left, 0, left + 8, 8, 0.5f, 0xFFFFFFFF));
        device().DrawTriangleStrip(0, 2);
        return ReadPicture().At(static_cast<int32_t>(left) + 4, 4);
    }
};

TEST_F(StoredPictures, ShowThemselvesWhenStoredBeforeOrAfterTheirSizeIsFirstDrawn) {
    // Pictures of one small size wait for their shared array until one of them is drawn; one
    // released while waiting leaves its layer to the next; one made after the array has no
    // room starts another. A large picture has an array of its own.
    Texture* red = MakeTexture(4, 4, std::vector<uint32_t>(16, 0xFFFF0000));
    Texture* dropped = device().CreateTexture(DdsImage{{{4, 4, std::vector<uint8_t>(64, 255)}}});
    ASSERT_NE(dropped, nullptr);
    dropped->Release();
    Texture* green = MakeTexture(4, 4, std::vector<uint32_t>(16, 0xFF00FF00));
    EXPECT_EQ(DrawnColour(green, 0), 0x00FF00u);
    EXPECT_EQ(DrawnColour(red, 10), 0xFF0000u);
    Texture* blue = MakeTexture(4, 4, std::vector<uint32_t>(16, 0xFF0000FF));
    EXPECT_EQ(DrawnColour(blue, 20), 0x0000FFu);
    Texture* large = MakeTexture(640, 480, std::vector<uint32_t>(640 * 480, 0xFFFFFF00));
    EXPECT_EQ(DrawnColour(large, 30), 0xFFFF00u);
    EXPECT_EQ(DrawnColour(red, 40), 0xFF0000u);
}

TEST_F(DeviceObjects, DrawsReachingPastTheBufferAreDropped) {
    UseCorners(ScreenQuad(0, 0, 8, 8, 0.5f, 0xFFFFFFFF));  // 4 corners
    device().DrawTriangleStrip(1, 2);                      // would need corners 1 to 4
    device().DrawTriangleStrip(0, 3);                      // would need 5 corners
    EXPECT_EQ(ReadPicture().Count(0, 0, 0, Width, Height), Width * Height);
    EXPECT_EQ(device().CreateVertexBuffer(0), nullptr);
}

TEST_F(DeviceObjects, MalformedPicturesMakeNoTextureAndSayWhy) {
    struct Case {
        const char* what;
        DdsImage image;
        const char* reason;
    };
    const Case cases[] = {
        {"no levels", {}, "no picture"},
        {"short pixels", {{{2, 2, std::vector<uint8_t>(12)}}}, "wrong pixel count in mip level 0"},
        {"level not half the last",
         {{{4, 4, std::vector<uint8_t>(64)}, {1, 1, std::vector<uint8_t>(4)}}},
         "bad size of mip level 1"},
        {"level past 1 x 1",
         {{{1, 1, std::vector<uint8_t>(4)}, {1, 1, std::vector<uint8_t>(4)}}},
         "bad size of mip level 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(device().CreateTexture(c.image), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.reason), std::string::npos);
    }
}

}  // namespace
