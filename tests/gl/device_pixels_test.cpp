// The device's drawing contracts, read back pixel by pixel: clears and viewports, screen quads,
// transforms, the depth compare, blending and the texture stage.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gl/gl_pixel_test.h"

namespace {

constexpr float QuarterTurn = 1.5707964f;
constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, Black = 0;

using DevicePixels = GlPixelTest;

TEST_F(DevicePixels, ClearsOnlyTheViewportsColourAndDepth) {
    // Depth 0 everywhere lets nothing deeper through; the viewport's clear to 1 lets it in there.
    device().Clear(false, 0, 0.0f);
    device().SetViewport({20, 10, 30, 40, 0.0f, 1.0f});
    device().Clear(true, 0xFFFF0000, 1.0f);
    Picture picture = ReadPicture();
    EXPECT_EQ(picture.Count(Red, 20, 10, 50, 50), 30 * 40);
    EXPECT_EQ(picture.Count(Red, 0, 0, Width, Height), 30 * 40);

    device().SetViewport({0, 0, Width, Height, 0.0f, 1.0f});
    UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, 0xFF00FF00));
    device().DrawTriangleStrip(0, 2);
    picture = ReadPicture();
    EXPECT_EQ(picture.Count(Green, 20, 10, 50, 50), 30 * 40);
    EXPECT_EQ(picture.Count(Green, 0, 0, Width, Height), 30 * 40);
}

TEST_F(DevicePixels, ScreenQuadOverTheViewportFillsItExactly) {
    device().SetViewport({7, 5, 50, 30, 0.0f, 1.0f});
    UseCorners(ScreenQuad(7, 5, 57, 35, 0.5f, 0xFF0000FF));
    device().DrawTriangleStrip(0, 2);
    const Picture picture = ReadPicture();
    EXPECT_EQ(picture.Count(Blue, 7, 5, 57, 35), 50 * 30);
    EXPECT_EQ(picture.Count(Black, 0, 0, Width, Height), Width * Height - 50 * 30);
}

TEST_F(DevicePixels, ScreenQuadsAreConfinedToTheViewport) {
    device().SetViewport({40, 30, 20, 10, 0.0f, 1.0f});
    UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, 0xFFFF0000));
    device().DrawTriangleStrip(0, 2);
    const Picture picture = ReadPicture();
    EXPECT_EQ(picture.Count(Red, 40, 30, 60, 40), 20 * 10);
    EXPECT_EQ(picture.Count(Red, 0, 0, Width, Height), 20 * 10);
}

TEST_F(DevicePixels, StripsJoinedByRepeatedCornersDrawEachPartAlone) {
    // Two quads in one strip, the second starting after the last corner of the first and its
    // own first corner are repeated; the joining triangles have no area.
    std::vector<ScreenCorner> strip = ScreenQuad(10, 10, 20, 20, 0.5f, 0xFFFF0000);
    const std::vector<ScreenCorner> second = ScreenQuad(40, 10, 60, 30, 0.5f, 0xFFFF0000);
    strip.push_back(strip.back());
    strip.push_back(second.front());
    strip.insert(strip.end(), second.begin(), second.end());
    UseCorners(strip);
    device().DrawTriangleStrip(0, static_cast<uint32_t>(strip.size() - 2));
    const Picture picture = ReadPicture();
    EXPECT_EQ(picture.Count(Red, 10, 10, 20, 20), 10 * 10);
    EXPECT_EQ(picture.Count(Red, 40, 10, 60, 30), 20 * 20);
    EXPECT_EQ(picture.Count(Red, 0, 0, Width, Height), 10 * 10 + 20 * 20);
}

TEST_F(DevicePixels, PictureDrawnOneToOneShowsEachTexelOnItsPixel) {
    const std::vector<uint32_t> texels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,
                                          0xFF00FFFF, 0xFFFF00FF, 0xFFFFFF00, 0xFF808080};
    device().SetTexture(MakeTexture(4, 2, texels));
    UseCorners(ScreenQuad(10, 20, 14, 22, 0.5f, 0xFFFFFFFF));
    device().DrawTriangleStrip(0, 2);
    const Picture picture = ReadPicture();
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(picture.At(10 + i % 4, 20 + i / 4), texels[i] & 0xFFFFFF) << "texel " << i;
    }
}

// Where a point lands on the target: the viewport mapping of the clip-space point.
struct Landing {
    int32_t x, y;
};

// The centre of the pixels of one colour.
Landing CentreOf(const Picture& picture, uint32_t rgb) {
    int64_t sumX = 0, sumY = 0, count = 0;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) != rgb) {
                continue;
            }
            sumX += x;
            sumY += y;
            ++count;
        }
    }
    if (count == 0) {
        return {-1, -1};
    }
    return {static_cast<int32_t>(sumX / count), static_cast<int32_t>(sumY / count)};
}

// A square facing the camera around (x, y, z), `r` each way.
std::vector<CubeCorner> MarkerAt(float x, float y, float z, uint32_t argb, float r = 0.1f) {
    return {{x - r, y + r, z, argb, 0, 0},
            {x + r, y + r, z, argb, 1, 0},
            {x - r, y - r, z, argb, 0, 1},
            {x + r, y - r, z, argb, 1, 1}};
}

// The camera 10 units down -z looks at the origin with +y up: in a left-handed view +x is to
// the right. A 90 degree field of view shows as far either side as the point is deep.
void LookFromMinusTen(Device& device) {
    device.SetTransform(TransformKind::View, MatrixLookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0}));
    device.SetTransform(TransformKind::Projection,
                        MatrixPerspectiveFovLH(QuarterTurn, 1.0f, 1.0f, 100.0f));
}

TEST_F(DevicePixels, CullingLeavesOutOnlyTrianglesWoundCounterClockwiseOnTheScreen) {
    // The game's quads run clockwise on the screen; the same quad with its middle corners
    // swapped runs the other way over the same pixels.
    std::vector<ScreenCorner> corners = ScreenQuad(10, 10, 30, 30, 0.5f, 0xFFFF0000);
    std::vector<ScreenCorner> turned = ScreenQuad(50, 10, 70, 30, 0.5f, 0xFF00FF00);
    std::swap(turned[1], turned[2]);
    corners.insert(corners.end(), turned.begin(), turned.end());
    UseCorners(corners);
    for (const uint32_t cull : {0u, 1u}) {
        device().Clear(true, 0xFF000000, 1.0f);
        device().SetRenderState(RenderState::CullBackFaces, cull);
        device().DrawTriangleStrip(0, 2);
        device().DrawTriangleStrip(4, 2);
        const Picture picture = ReadPicture();
        EXPECT_EQ(picture.Count(Red, 10, 10, 30, 30), 20 * 20) << "cull " << cull;
        EXPECT_EQ(picture.Count(Green, 50, 10, 70, 30), cull != 0 ? 0 : 20 * 20) << "cull " << cull;
    }
}

TEST_F(DevicePixels, RowVectorTransformsAndLeftHandedCameraPlaceAPoint) {
    LookFromMinusTen(device());
    device().SetViewport({20, 0, 120, 120, 0.0f, 1.0f});
    // Scaling by 2, then moving by (1, 2): the point (1, 1) lands at (3, 4). In the other order
    // it would land at (4, 6).
    device().SetTransform(TransformKind::World,
                          MatrixMultiply(MatrixScaling(2, 2, 2), MatrixTranslation(1, 2, 0)));
    UseCorners(MarkerAt(1, 1, 0, 0xFFFF0000));
    device().DrawTriangleStrip(0, 2);
    const Landing landing = CentreOf(ReadPicture(), Red);
    // x: 3 of 10 units right of the middle of 120 pixels; y: 4 of 10 units up.
    EXPECT_NEAR(landing.x, 20 + 60 + 0.3 * 60, 1);
    EXPECT_NEAR(landing.y, 60 - 0.4 * 60, 1);
}

TEST_F(DevicePixels, LaterDrawAtEqualDepthCoversAndDeeperOneDoesNot) {
    LookFromMinusTen(device());
    std::vector<CubeCorner> corners = MarkerAt(0, 0, 0, 0xFFFF0000, 2);
    for (const CubeCorner& c : MarkerAt(0, 0, 0, 0xFF00FF00, 2)) {
        corners.push_back(c);
    }
    for (const CubeCorner& c : MarkerAt(0, 0, 5, 0xFF0000FF, 3)) {
        corners.push_back(c);
    }
    UseCorners(corners);
    for (uint32_t quad = 0; quad < 3; ++quad) {
        device().DrawTriangleStrip(quad * 4, 2);
    }
    EXPECT_EQ(ReadPicture().At(Width / 2, Height / 2), Green);
}

TEST_F(DevicePixels, DepthZeroToOneSpansTheNearToTheFarPlane) {
    LookFromMinusTen(device());
    device().SetViewport({0, 0, 120, 120, 0.0f, 1.0f});
    struct Case {
        float distance;  // from the eye; the planes are at 1 and 100
        bool drawn;
    };
    const Case cases[] = {{0.9f, false}, {1.1f, true}, {99.0f, true}, {101.0f, false}};
    std::vector<CubeCorner> corners;
    // Each marker a fifth of the view across, in its own column.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float d = cases[i].distance, x = (-0.6f + 0.4f * static_cast<float>(i)) * d;
        for (const CubeCorner& c : MarkerAt(x, 0, d - 10, 0xFFFFFFFF, 0.1f * d)) {
            corners.push_back(c);
        }
    }
    UseCorners(corners);
    for (uint32_t quad = 0; quad < std::size(cases); ++quad) {
        device().DrawTriangleStrip(quad * 4, 2);
    }
    const Picture picture = ReadPicture();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(picture.At(static_cast<int32_t>(60 + (-0.6 + 0.4 * static_cast<double>(i)) * 60),
                             60) == 0xFFFFFF,
                  cases[i].drawn)
            << "at distance " << cases[i].distance;
    }
}

TEST_F(DevicePixels, TextureTimesVertexColourBlendedByTextureAlpha) {
    struct Case {
        const char* what;
        bool textured;
        uint32_t texel, vertexArgb;
        uint32_t expected;  // over a blue background
    };
    const Case cases[] = {
        // colour = texel x vertex colour; alpha from the texel alone, the vertex alpha ignored
        {"half-transparent texel", true, 0x80C86432, 0x00808080, 0x32198C},
        {"opaque texel, transparent vertex", true, 0xFFC86432, 0x00FFFFFF, 0xC86432},
        // without a texture, the vertex colour and its alpha
        {"no texture", false, 0, 0x80FF0000, 0x80007F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device().Clear(true, 0xFF0000FF, 1.0f);
        device().SetTexture(c.textured ? MakeTexture(1, 1, {c.texel}) : nullptr);
        UseCorners(ScreenQuad(0, 0, 8, 8, 0.5f, c.vertexArgb));
        device().DrawTriangleStrip(0, 2);
        const uint32_t got = ReadPicture().At(4, 4);
        for (const int shift : {16, 8, 0}) {
            EXPECT_NEAR(int(got >> shift & 0xFF), int(c.expected >> shift & 0xFF), 1) << shift;
        }
    }
}

}  // namespace
