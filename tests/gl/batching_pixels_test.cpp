// The batch must not change the picture: the same calls drawn batched and one GL draw each give
// the same pixels, through textures of two sizes, translucent overlapping faces, a render state
// changed mid-way, viewports, clears and text.
#include <gtest/gtest.h>

#include "gl/gl_pixel_test.h"
#include "platform/sdl/gl_device_options.h"

namespace {

// A box of six faces of four corners from (x - w, y - h, z) to (x, y, z + d), in the game's
// face order, every face with the whole picture.
void AppendBox(std::vector<CubeCorner>& corners, float x, float y, float z, float w, float h,
               float d, uint32_t argb) {
    // The box reaches from (x, y, z) towards smaller x and y but larger z. The z1 side is the one
    // nearest DrawScene's camera at z = 30, so face 0, the lettered one, is the front.
    const float x1 = x, x0 = x - w, y1 = y, y0 = y - h, z0 = z, z1 = z + d;
    const float faces[6][4][3] = {
        {{x1, y1, z1}, {x0, y1, z1}, {x1, y0, z1}, {x0, y0, z1}},
        {{x1, y1, z0}, {x0, y1, z0}, {x1, y0, z0}, {x0, y0, z0}},
        {{x1, y1, z1}, {x1, y1, z0}, {x1, y0, z1}, {x1, y0, z0}},
        {{x0, y1, z1}, {x0, y1, z0}, {x0, y0, z1}, {x0, y0, z0}},
        {{x1, y0, z0}, {x0, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
        {{x1, y1, z0}, {x0, y1, z0}, {x1, y1, z1}, {x0, y1, z1}},
    };
    // Matches the corner order of the faces above, which zigzags so that four corners form a strip
    // of two triangles.
    const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& face : faces) {
        for (int i = 0; i < 4; ++i) {
            corners.push_back({face[i][0], face[i][1], face[i][2], argb, uv[i][0], uv[i][1]});
        }
    }
}

// Texels that vary in both directions, so a shifted or swapped texture shows. With seed 1 and
// alpha 255, texel (1, 0) has mix = 37 + 53 = 90 and becomes 0xFF5AA528. The seed must stay at 6
// or below, or seed * 40 spills out of the blue byte.
std::vector<uint32_t> Pattern(int32_t width, int32_t height, uint32_t seed, uint8_t alpha) {
    std::vector<uint32_t> texels;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t mix = (x * 37 + y * 91 + seed * 53) & 0xFF;
            texels.push_back(uint32_t{alpha} << 24 | mix << 16 | (255 - mix) << 8 | seed * 40);
        }
    }
    return texels;
}

class BatchingPixels : public GlPixelTest {
  protected:
    // The batching mode belongs to the device and stays as DrawScene last set it, so it is put
    // back here. The font is released while the device is still up.
    void TearDown() override {
        SetGlDeviceBatching(device(), true);
        ReleaseObject(font_);
        GlPixelTest::TearDown();
    }

    // A small game-like frame: a backdrop, a field of translucent lettered cubes, previews.
    Picture DrawScene(bool batching) {
        SetGlDeviceBatching(device(), batching);
        device().Clear(true, 0xFF000000, 1.0f);
        device().SetVertexFormat(VertexFormat::Screen);
        device().SetStreamSource(backdrop_, 0, 28);
        device().SetTexture(backdropTexture_);
        device().DrawTriangleStrip(0, 2);
        // Clears depth alone: the backdrop stays visible, but its depth of 0.5 can no longer hide
        // the cubes.
        device().Clear(false, 0, 1.0f);

        device().SetViewport({16, 0, 144, 100, 0.0f, 1.0f});
        device().SetVertexFormat(VertexFormat::Cube);
        device().SetStreamSource(cubes_, 0, 24);
        device().SetTransform(TransformKind::View,
                              MatrixLookAtLH({3, -5, 30}, {0, 0, 0}, {0, 1, 0}));
        device().SetTransform(TransformKind::Projection,
                              MatrixPerspectiveFovLH(0.785f, 1.3f, 1.0f, 100.0f));
        for (uint32_t cube = 0; cube < cubeCount_; ++cube) {
            // Solid cubes in the middle of the run: a render-state change between batches.
            device().SetRenderState(RenderState::AlphaBlendEnable, cube % 7 == 3 ? 0 : 1);
            // Each cube owns 24 corners, four per face, so cube 2 starts at corner 48. Face 0
            // takes one of the two letter textures in turn and the other five the overlay, which
            // switches textures twice per cube.
            device().SetTexture(letters_[cube % 2]);
            device().DrawTriangleStrip(cube * 24, 2);
            device().SetTexture(overlay_);
            for (uint32_t face = 1; face < 6; ++face) {
                device().DrawTriangleStrip(cube * 24 + face * 4, 2);
            }
        }
        font_->DrawText("12\n345", -1, {20, 4, 100, 60}, TextCenter, 0xC0FFFF00);

        for (uint32_t slot = 0; slot < 3; ++slot) {
            // Three 20 x 20 previews at x = 100, 70 and 40, each clearing its own viewport and
            // drawing the first box turned by 0, 0.4 or 0.8 radians.
            device().SetViewport({100 - 30 * slot, 100, 20, 20, 0.0f, 1.0f});
            device().Clear(true, 0xFF202020, 1.0f);
            device().SetTransform(TransformKind::World,
                                  MatrixRotationY(0.4f * static_cast<float>(slot)));
            device().SetTexture(letters_[slot % 2]);
            device().DrawTriangleStrip(0, 2);
            device().SetTexture(overlay_);
            for (uint32_t face = 1; face < 6; ++face) {
                device().DrawTriangleStrip(face * 4, 2);
            }
        }
        // The next call must start from the same state. A leftover rotation would turn its cubes,
        // which set no world transform of their own, and a leftover viewport would confine its
        // first clear to the last preview.
        device().SetTransform(TransformKind::World, MatrixIdentity());
        device().SetViewport({0, 0, Width, Height, 0.0f, 1.0f});
        return ReadPicture();
    }

    void MakeScene() {
        backdropTexture_ = MakeTexture(32, 24, Pattern(32, 24, 5, 255));
        letters_[0] = MakeTexture(16, 16, Pattern(16, 16, 1, 255));
        letters_[1] = MakeTexture(16, 16, Pattern(16, 16, 2, 200));
        overlay_ = MakeTexture(16, 16, Pattern(16, 16, 3, 110));
        UseCorners(ScreenQuad(0, 0, Width, Height, 0.5f, 0xFFFFFFFF));
        // Taken before the next UseCorners call, after which LastBuffer gives the cubes' buffer
        // instead.
        backdrop_ = LastBuffer();
        std::vector<CubeCorner> corners;
        for (int32_t row = 0; row < 4; ++row) {
            for (int32_t column = 0; column < 6; ++column) {
                // Boxes of side 3 at steps of 3 touch their neighbours, so adjoining side faces
                // share a plane and the blended result depends on draw order. Column 0 spans x
                // from 6 to 9, column 5 from -9 to -6.
                AppendBox(corners, 9.0f - 3.0f * static_cast<float>(column),
                          6.0f - 3.0f * static_cast<float>(row), 0, 3, 3, 3,
                          0xFF000000 | (0x30 * (row + 1)) << 16 | (0x28 * column));
            }
        }
        cubeCount_ = static_cast<uint32_t>(corners.size() / 24);
        UseCorners(corners);
        cubes_ = LastBuffer();
        FontDesc desc;
        desc.face = "Courier New";
        desc.height = 18;
        desc.width = 9;
        font_ = device().CreateFont(desc);
        ASSERT_NE(font_, nullptr);
    }

    VertexBuffer* backdrop_ = nullptr;
    VertexBuffer* cubes_ = nullptr;
    uint32_t cubeCount_ = 0;
    Texture* backdropTexture_ = nullptr;
    // Indexed by the parity of the cube or preview number; the second has alpha 200 against the
    // first one's 255.
    Texture* letters_[2] = {};
    Texture* overlay_ = nullptr;
    Font* font_ = nullptr;
};

// Both pictures come from the same objects on the same device, so the batching mode is the only
// intended difference between the two calls.
TEST_F(BatchingPixels, BatchedAndUnbatchedDrawingGiveTheSamePixels) {
    MakeScene();
    const Picture unbatched = DrawScene(false);
    const Picture batched = DrawScene(true);
    // The scene shows: most of the target is neither black nor one colour.
    EXPECT_LT(batched.Count(0, 0, 0, Width, Height), Width * Height / 10);
    // A scene filled with a single colour other than black would pass the check above, so the
    // colour at one sample pixel must be rare as well.
    EXPECT_LT(batched.Count(batched.At(80, 50), 0, 0, Width, Height), Width * Height / 10);
    // Compares every channel exactly, with no tolerance for rounding.
    EXPECT_TRUE(batched.rgba == unbatched.rgba);
}

}  // namespace
