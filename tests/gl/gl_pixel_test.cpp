// The fixture of the GL pixel tests.
#include "gl/gl_pixel_test.h"

#include <cstring>
#include <string>

#include "platform/dds.h"
#include "platform/sdl/gl_errors.h"
#include "platform/sdl/offscreen_gl.h"

OffscreenGl* GlPixelTest::offscreen_ = nullptr;
Device* GlPixelTest::device_ = nullptr;

// Texels are four bytes each, row after row, so in a picture 160 wide (2, 1) starts at byte (160 +
// 2) * 4 = 648. The alpha byte is dropped. The point must lie inside the picture.
uint32_t Picture::At(int32_t x, int32_t y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
}

// Since At returns no alpha, `rgb` must have a zero top byte: 0xFF00FF00 would match nothing. An
// empty rectangle counts 0.
int32_t Picture::Count(uint32_t rgb, int32_t left, int32_t top, int32_t right,
                       int32_t bottom) const {
    int32_t count = 0;
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            count += At(x, y) == rgb ? 1 : 0;
        }
    }
    return count;
}

void GlPixelTest::SetUpTestSuite() {
    // Every suite built on the fixture comes through here; the later ones keep the device the
    // first one made.
    if (offscreen_ != nullptr) {
        return;
    }
    std::string error;
    offscreen_ = CreateOffscreenGl(Width, Height, error);
    ASSERT_NE(offscreen_, nullptr) << error;
    device_ = &OffscreenDevice(*offscreen_);
}

void GlPixelTest::SetUp() {
    ASSERT_NE(device_, nullptr);
    device().SetRenderState(RenderState::DepthEnable, 1);
    device().SetRenderState(RenderState::AlphaBlendEnable, 1);
    device().SetRenderState(RenderState::SourceBlend, BlendSourceAlpha);
    device().SetRenderState(RenderState::DestinationBlend, BlendInverseSourceAlpha);
    device().SetRenderState(RenderState::CullBackFaces, 0);
    // Set before the clear below, which covers only the current viewport: a smaller one left by
    // the previous test would leave old pixels around it.
    device().SetViewport({0, 0, Width, Height, 0.0f, 1.0f});
    device().SetTransform(TransformKind::World, MatrixIdentity());
    device().SetTransform(TransformKind::View, MatrixIdentity());
    device().SetTransform(TransformKind::Projection, MatrixIdentity());
    device().SetTexture(nullptr);
    device().Clear(true, 0xFF000000, 1.0f);
}

void GlPixelTest::TearDown() {
    // Unbound first, so that the device does not still refer to a buffer or texture released
    // below.
    device().SetStreamSource(nullptr, 0, 0);
    device().SetTexture(nullptr);
    for (VertexBuffer* buffer : buffers_) {
        buffer->Release();
    }
    for (Texture* texture : textures_) {
        texture->Release();
    }
    buffers_.clear();
    textures_.clear();
    // Asked last, so that errors raised by the releases count against this test too.
    EXPECT_EQ(TakeGlErrors(), "");
}

Picture GlPixelTest::ReadPicture() {
    Picture picture;
    EXPECT_TRUE(ReadBackFrame(device(), picture.rgba, picture.width, picture.height));
    return picture;
}

void GlPixelTest::UseCorners(const std::vector<CubeCorner>& corners) {
    // Three floats, the colour and two floats without padding, so the vector's bytes can be copied
    // as they are and the size serves as the stride.
    static_assert(sizeof(CubeCorner) == 24);
    const uint32_t bytes = static_cast<uint32_t>(corners.size() * sizeof(CubeCorner));
    VertexBuffer* buffer = device().CreateVertexBuffer(bytes);
    ASSERT_NE(buffer, nullptr);
    std::memcpy(buffer->Lock(), corners.data(), bytes);
    buffer->Unlock();
    // Earlier buffers stay alive until TearDown, so a test may set one as the stream source again.
    buffers_.push_back(buffer);
    device().SetStreamSource(buffer, 0, sizeof(CubeCorner));
    device().SetVertexFormat(VertexFormat::Cube);
}

void GlPixelTest::UseCorners(const std::vector<ScreenCorner>& corners) {
    static_assert(sizeof(ScreenCorner) == 28);
    const uint32_t bytes = static_cast<uint32_t>(corners.size() * sizeof(ScreenCorner));
    VertexBuffer* buffer = device().CreateVertexBuffer(bytes);
    ASSERT_NE(buffer, nullptr);
    std::memcpy(buffer->Lock(), corners.data(), bytes);
    buffer->Unlock();
    buffers_.push_back(buffer);
    device().SetStreamSource(buffer, 0, sizeof(ScreenCorner));
    device().SetVertexFormat(VertexFormat::Screen);
}

Texture* GlPixelTest::MakeTexture(int32_t width, int32_t height,
                                  const std::vector<uint32_t>& argbPixels) {
    DdsImage image;
    DdsLevel& level = image.levels.emplace_back();
    level.width = width;
    level.height = height;
    for (const uint32_t argb : argbPixels) {
        // Red, green, blue, then alpha: 0xFF2040C0 becomes the bytes 20 40 C0 FF.
        for (const int shift : {16, 8, 0, 24}) {
            level.rgba.push_back(uint8_t(argb >> shift));
        }
    }
    return MakeTexture(image);
}

Texture* GlPixelTest::MakeTexture(const DdsImage& image) {
    Texture* texture = device().CreateTexture(image);
    EXPECT_NE(texture, nullptr);
    // A null texture fails the test but is still returned; it is kept out of the list because
    // TearDown calls Release on each entry.
    if (texture != nullptr) {
        textures_.push_back(texture);
    }
    return texture;
}

std::vector<ScreenCorner> GlPixelTest::ScreenQuad(float left, float top, float right, float bottom,
                                                  float depth, uint32_t argb) {
    // Strip order: the first three corners make one triangle, the last three the other.
    return {{left, top, depth, 1.0f, argb, 0.0f, 0.0f},
            {right, top, depth, 1.0f, argb, 1.0f, 0.0f},
            {left, bottom, depth, 1.0f, argb, 0.0f, 1.0f},
            {right, bottom, depth, 1.0f, argb, 1.0f, 1.0f}};
}
