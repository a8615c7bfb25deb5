// The DDS writer read back by the game's own reader: sizes of every level, pixels, mip colours.
#include "assets/dds_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dds.h"

namespace {

// Encodes small images with EncodeDds, reads them back with DecodeDds and compares level sizes,
// colours and alpha. The tests share no state: each builds its own image and passes it through
// Decode, which also reports a decoding error. Exact comparison is kept for Argb32, since Dxt1
// loses colour detail.
DdsImage Decode(const RgbaImage& image, DdsFormat format) {
    std::vector<uint8_t> bytes = EncodeDds(image, format);
    DdsImage decoded;
    std::string error;
    // EXPECT, because ASSERT can only be used in a function returning void.
    EXPECT_TRUE(DecodeDds(bytes.data(), bytes.size(), decoded, error)) << error;
    return decoded;
}

// Red tells the column and green the row, so a misplaced pixel shows. At x = 7 red wraps from 280
// to 24, which does no harm: the test that is 8 wide compares only sizes.
RgbaImage Gradient(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(40 * x), p[1] = uint8_t(30 * y), p[2] = 200, p[3] = 255;
        }
    }
    return image;
}

TEST(DdsWriter, WritesAFullMipChainDownToOnePixelForAnySize) {
    // Each side halves, rounding down, and stays at 1 once there: 5 x 3 gives 2 x 1, then 1 x 1.
    const struct {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    } cases[] = {
        {4, 4, {{4, 4}, {2, 2}, {1, 1}}},
        {5, 3, {{5, 3}, {2, 1}, {1, 1}}},
        {6, 6, {{6, 6}, {3, 3}, {1, 1}}},
        {8, 2, {{8, 2}, {4, 1}, {2, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        for (DdsFormat format : {DdsFormat::Argb32, DdsFormat::Dxt1}) {
            DdsImage decoded = Decode(Gradient(c.width, c.height), format);
            // Must stop the test on a mismatch, as the loop below indexes the decoded levels by
            // the expected count.
            ASSERT_EQ(decoded.levels.size(), c.levels.size()) << c.width << " x " << c.height;
            for (size_t i = 0; i < c.levels.size(); ++i) {
                EXPECT_EQ(decoded.levels[i].width, c.levels[i].first);
                EXPECT_EQ(decoded.levels[i].height, c.levels[i].second);
            }
        }
    }
}

TEST(DdsWriter, KeepsUncompressedPixelsExactly) {
    RgbaImage image = Gradient(5, 3);
    // Both alphas stay above 0: a fully transparent pixel would take its neighbours' colour and no
    // longer match.
    image.At(1, 2)[3] = 90;
    image.At(4, 0)[3] = 1;
    DdsImage decoded = Decode(image, DdsFormat::Argb32);
    EXPECT_EQ(decoded.levels[0].rgba, image.pixels);
}

// Colours along one line of colour space, which block compression can follow closely.
TEST(DdsWriter, BlockCompressionStaysCloseToTheOriginal) {
    RgbaImage image(6, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(20 + 6 * (x + y)), p[1] = uint8_t(200 - 6 * (x + y)), p[2] = 90;
            p[3] = 255;
        }
    }
    DdsImage decoded = Decode(image, DdsFormat::Dxt1);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        int expected = i % 4 == 3 ? 255 : image.pixels[i];
        // Within a 4 x 4 block red spans 36, and four block colours 12 apart leave an error of at
        // most 6. The rest allows for the rounding of the stored colours.
        EXPECT_NEAR(decoded.levels[0].rgba[i], expected, 12) << "byte " << i;
    }
}

// A shape's edge in a smaller level keeps the shape's colour: transparent neighbours count for
// nothing, so the edge does not turn dark when the game filters and blends it.
TEST(DdsWriter, SmallerLevelsWeighColoursByAlpha) {
    RgbaImage image(2, 2);
    uint8_t* red = image.At(0, 0);
    red[0] = 250, red[3] = 255;
    DdsImage decoded = Decode(image, DdsFormat::Argb32);
    const std::vector<uint8_t>& pixel = decoded.levels[1].rgba;
    // Only one of four pixels is opaque, so alpha is 255 / 4, rounded to 64. Red stays 250, where
    // a plain average would give about 62.
    EXPECT_EQ(pixel, (std::vector<uint8_t>{250, 0, 0, 64}));
}

TEST(DdsWriter, TransparentPixelsTakeTheColourOfTheirNeighbours) {
    RgbaImage image(3, 1);
    uint8_t* green = image.At(0, 0);
    green[1] = 200, green[3] = 255;
    DdsImage decoded = Decode(image, DdsFormat::Argb32);
    // Pixel 2 does not touch the green one, so the colour must spread past the first transparent
    // pixel while alpha stays 0.
    for (int x = 1; x < 3; ++x) {
        const uint8_t* p = &decoded.levels[0].rgba[size_t(x) * 4];
        EXPECT_EQ(p[1], 200) << "pixel " << x;
        EXPECT_EQ(p[3], 0) << "pixel " << x;
    }
}

}  // namespace
