// Textures as the game draws them: upright on a cube's front face, sampled through their own
// mip chain, and a chain the file leaves short completed by averaging.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gl/gl_pixel_test.h"
#include "platform/dds.h"
#include "platform/dds_file_builder.h"
#include "platform/texture_file.h"

namespace {

using TexturePixels = GlPixelTest;

// A picture of 2 x 2 blocks of `side` x `side` texels: red, green over blue, white.
std::vector<uint32_t> Quadrants(int32_t side) {
    std::vector<uint32_t> texels;
    for (int32_t y = 0; y < 2 * side; ++y) {
        for (int32_t x = 0; x < 2 * side; ++x) {
            const bool right = x >= side, bottom = y >= side;
            texels.push_back(bottom ? (right ? 0xFFFFFFFF : 0xFF0000FF)
                                    : (right ? 0xFF00FF00 : 0xFFFF0000));
        }
    }
    return texels;
}

TEST_F(TexturePixels, FrontFaceShowsTheTextureUpright) {
    // The game's front face of a box from x0..x1, y0..y1 at z1: the x1 edge first, with
    // u across and v down. Its cameras stand on the +z side looking toward -z, +y up.
    const float x0 = -4, x1 = 4, y0 = -4, y1 = 4, z1 = 0;
    UseCorners(std::vector<CubeCorner>{{x1, y1, z1, 0xFFFFFFFF, 0, 0},
                                       {x0, y1, z1, 0xFFFFFFFF, 1, 0},
                                       {x1, y0, z1, 0xFFFFFFFF, 0, 1},
                                       {x0, y0, z1, 0xFFFFFFFF, 1, 1}});
    device().SetTransform(TransformKind::View, MatrixLookAtLH({0, 0, 10}, {0, 0, 0}, {0, 1, 0}));
    device().SetTransform(TransformKind::Projection,
                          MatrixPerspectiveFovLH(1.5707964f, 1.0f, 1.0f, 100.0f));
    device().SetViewport({0, 0, 120, 120, 0.0f, 1.0f});
    device().SetTexture(MakeTexture(8, 8, Quadrants(4)));
    device().DrawTriangleStrip(0, 2);
    // The face spans the middle 48 pixels: 4 of the 10 units either side of the centre.
    const Picture picture = ReadPicture();
    EXPECT_EQ(picture.At(48, 48), 0xFF0000u);  // top left
    EXPECT_EQ(picture.At(72, 48), 0x00FF00u);  // top right
    EXPECT_EQ(picture.At(48, 72), 0x0000FFu);  // bottom left
    EXPECT_EQ(picture.At(72, 72), 0xFFFFFFu);  // bottom right
}

DdsLevel Plain(int32_t side, uint8_t red, uint8_t green, uint8_t blue) {
    DdsLevel level{side, side, {}};
    for (int32_t i = 0; i < side * side; ++i) {
        level.rgba.insert(level.rgba.end(), {red, green, blue, 255});
    }
    return level;
}

TEST_F(TexturePixels, MinifiedTexturesSampleTheirMipChain) {
    // Black but for one white corner texel: its 1 x 1 level is a sixteenth of white, where the
    // full-size picture sampled at the middle would be black.
    DdsLevel corner = Plain(4, 0, 0, 0);
    corner.rgba[0] = corner.rgba[1] = corner.rgba[2] = 255;
    struct Case {
        const char* what;
        DdsImage image;
        uint32_t whole, onePixel;  // drawn 16 x 16 and 1 x 1
    };
    const Case cases[] = {
        {"the file's own levels, unlike the picture",
         {{Plain(4, 255, 0, 0), Plain(2, 0, 255, 0), Plain(1, 0, 0, 255)}},
         0xFF0000,
         0x0000FF},
        {"a level 0 alone, its chain made by averaging", {{corner}}, 0x000000, 0x101010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device().Clear(true, 0xFF000000, 1.0f);
        device().SetTexture(MakeTexture(c.image));
        std::vector<ScreenCorner> corners = ScreenQuad(0, 0, 16, 16, 0.5f, 0xFFFFFFFF);
        for (const ScreenCorner& one : ScreenQuad(40, 0, 41, 1, 0.5f, 0xFFFFFFFF)) {
            corners.push_back(one);
        }
        UseCorners(corners);
        device().DrawTriangleStrip(0, 2);
        device().DrawTriangleStrip(4, 2);
        const Picture picture = ReadPicture();
        EXPECT_EQ(picture.At(8, 8), c.whole);
        const uint32_t got = picture.At(40, 0);
        for (const int shift : {16, 8, 0}) {
            EXPECT_NEAR(int(got >> shift & 0xFF), int(c.onePixel >> shift & 0xFF), 1);
        }
    }
}

TEST_F(TexturePixels, TextureFilesLoadIntoTheDeviceOrFailWithAReason) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "gl_dds";
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    };
    // 4 x 4 of DXT1 in one block of 565 green.
    const std::vector<uint8_t> green =
        dds_test::DdsFile(4, 4, 0, dds_test::Dxt1, {0xE0, 0x07, 0xE0, 0x07, 0, 0, 0, 0});
    std::string error;
    Texture* texture = LoadTextureFile(device(), write("green.dds", green).c_str(), error);
    ASSERT_NE(texture, nullptr) << error;
    device().SetTexture(texture);
    UseCorners(ScreenQuad(0, 0, 8, 8, 0.5f, 0xFFFFFFFF));
    device().DrawTriangleStrip(0, 2);
    EXPECT_EQ(ReadPicture().At(4, 4), 0x00FF00u);
    device().SetTexture(nullptr);
    texture->Release();

    const std::string truncated =
        write("truncated.dds", std::vector<uint8_t>(green.begin(), green.end() - 1));
    EXPECT_EQ(LoadTextureFile(device(), truncated.c_str(), error), nullptr);
    EXPECT_EQ(error, "truncated mip level 0");
    std::filesystem::remove_all(folder);
}

}  // namespace
