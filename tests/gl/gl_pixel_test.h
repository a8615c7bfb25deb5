// The fixture of the GL pixel tests: one off-screen device for the whole run, reset for each
// test, and the picture it drew read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/device.h"

struct OffscreenGl;

// The picture read back, top row first.
struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // The pixel at (x, y) as 0xRRGGBB.
    uint32_t At(int32_t x, int32_t y) const;
    // How many pixels in the rectangle [left, right) x [top, bottom) are `rgb`.
    int32_t Count(uint32_t rgb, int32_t left, int32_t top, int32_t right, int32_t bottom) const;
};

// A vertex of each of the device's two formats, as the game lays them out.
struct CubeCorner {
    float x, y, z;
    uint32_t argb;
    float u, v;
};
struct ScreenCorner {
    float x, y, z, rhw;
    uint32_t argb;
    float u, v;
};

class GlPixelTest : public ::testing::Test {
  public:
    static constexpr int32_t Width = 160, Height = 120;

    // Makes the shared device on first use. It lives until the process ends: the GL driver
    // frees some of its memory only then, which a leak checker would take for a leak of ours.
    static void SetUpTestSuite();

  protected:
    // The game's frame set-up on the whole target, cleared to black with depth 1.
    void SetUp() override;
    // Every test must leave GL without errors.
    void TearDown() override;

    Device& device() { return *device_; }
    Picture ReadPicture();

    // A buffer holding `corners`, set as the stream source with its format; released by the
    // fixture after the test.
    void UseCorners(const std::vector<CubeCorner>& corners);
    void UseCorners(const std::vector<ScreenCorner>& corners);
    // The buffer the last UseCorners made.
    VertexBuffer* LastBuffer() const { return buffers_.back(); }
    // A texture of one level (the device completes its chain), or of the levels given.
    Texture* MakeTexture(int32_t width, int32_t height, const std::vector<uint32_t>& argbPixels);
    Texture* MakeTexture(const DdsImage& image);

    // A screen quad from (left, top) to (right, bottom) at `depth`, whole picture, one colour.
    static std::vector<ScreenCorner> ScreenQuad(float left, float top, float right, float bottom,
                                                float depth, uint32_t argb);

  private:
    static OffscreenGl* offscreen_;
    static Device* device_;
    std::vector<VertexBuffer*> buffers_;
    std::vector<Texture*> textures_;
};
