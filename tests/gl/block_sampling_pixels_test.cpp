// DXT pictures sampled by GL from their blocks draw as the pictures we decode ourselves: in a
// shared array, in a freed layer of one, alone, and minified through their chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <random>
#include <string>

#include "gl/gl_pixel_test.h"
#include "platform/dds.h"
#include "platform/dds_file_builder.h"
#include "platform/sdl/gl_device_options.h"

namespace {

using BlockSamplingPixels = GlPixelTest;

// GL rounds a block's interpolated colours and DXT5's interpolated alphas to the nearest level
// where we round down: one level apart each, two once a texel's colour and alpha are blended
// over the picture under it.
constexpr int LargestChannelDifference = 2;

// A full chain of random blocks, kept as blocks.
DdsImage RandomBlocks(BlockFormat format, int32_t width, int32_t height, std::mt19937& random) {
    const dds_test::PixelFormat pixels = format == BlockFormat::Dxt1   ? dds_test::Dxt1
                                         : format == BlockFormat::Dxt3 ? dds_test::Dxt3
                                                                       : dds_test::Dxt5;
    const auto levels =
        static_cast<uint32_t>(std::bit_width(static_cast<uint32_t>(std::max(width, height))));
    std::vector<uint8_t> payload;
    for (uint32_t level = 0; level < levels; ++level) {
        const size_t bytes =
            LevelBlockBytes(format, std::max(1, width >> level), std::max(1, height >> level));
        for (size_t i = 0; i < bytes; ++i) {
            payload.push_back(static_cast<uint8_t>(random()));
        }
    }
    const std::vector<uint8_t> file = dds_test::DdsFile(
        static_cast<uint32_t>(width), static_cast<uint32_t>(height), levels, pixels, payload);
    DdsImage image;
    std::string error;
    EXPECT_TRUE(DecodeDds(file.data(), file.size(), image, error, DdsBlocks::Keep)) << error;
    return image;
}

class BlockSampling : public BlockSamplingPixels {
  protected:
    void TearDown() override {
        SetGlDeviceBlockSampling(device(), true);
        BlockSamplingPixels::TearDown();
    }

    // `image` blended over grey, drawn `side` x `side` pixels from the top left corner.
    Picture Drawn(Texture* texture, float side) {
        device().Clear(true, 0xFF808080, 1.0f);
        device().SetTexture(texture);
        UseCorners(ScreenQuad(0, 0, side, side, 0.5f, 0xFFFFFFFF));
        device().DrawTriangleStrip(0, 2);
        device().SetTexture(nullptr);
        return ReadPicture();
    }

    Texture* Decoded(const DdsImage& image) {
        SetGlDeviceBlockSampling(device(), false);
        Texture* texture = MakeTexture(image);
        SetGlDeviceBlockSampling(device(), true);
        return texture;
    }

    static void ExpectAlike(const Picture& decoded, const Picture& blocks) {
        int largest = 0, differing = 0;
        for (size_t i = 0; i < decoded.rgba.size(); ++i) {
            const int difference = std::abs(decoded.rgba[i] - blocks.rgba[i]);
            largest = std::max(largest, difference);
            differing += difference != 0 ? 1 : 0;
        }
        EXPECT_LE(largest, LargestChannelDifference) << differing << " channels differ";
    }
};

TEST_F(BlockSampling, PicturesDrawAsTheirDecodedPixels) {
    struct Case {
        const char* what;
        BlockFormat format;
        int32_t width, height;
        float side;
    };
    const Case cases[] = {
        {"DXT1 in a shared array, texel for pixel", BlockFormat::Dxt1, 64, 64, 64},
        {"DXT3 in a shared array, minified", BlockFormat::Dxt3, 64, 32, 13},
        {"DXT5 off the block grid, magnified", BlockFormat::Dxt5, 6, 10, 100},
        {"DXT1 alone in its array, minified", BlockFormat::Dxt1, 1024, 512, 90},
        {"DXT5 alone in its array", BlockFormat::Dxt5, 1024, 512, 120},
    };
    std::mt19937 random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DdsImage image = RandomBlocks(c.format, c.width, c.height, random);
        ExpectAlike(Drawn(Decoded(image), c.side), Drawn(MakeTexture(image), c.side));
    }
}

TEST_F(BlockSampling, AFreedLayerTakesTheNextPictureAsBlocks) {
    std::mt19937 random(5);
    const DdsImage first = RandomBlocks(BlockFormat::Dxt5, 32, 32, random);
    const DdsImage second = RandomBlocks(BlockFormat::Dxt5, 32, 32, random);
    MakeTexture(RandomBlocks(BlockFormat::Dxt5, 32, 32, random));  // keeps the array in use
    Texture* freed = device().CreateTexture(first);
    ASSERT_NE(freed, nullptr);
    const Picture firstDrawn = Drawn(freed, 32);  // the shared array is made in GL now
    freed->Release();
    const Picture secondDrawn = Drawn(MakeTexture(second), 32);
    ExpectAlike(Drawn(Decoded(second), 32), secondDrawn);
    EXPECT_NE(firstDrawn.rgba, secondDrawn.rgba);
}

}  // namespace
