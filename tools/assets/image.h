// RGBA pictures in straight alpha, and the box filter that makes each mip level from the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // R, G, B, A per pixel, rows top first, alpha not premultiplied

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const {
        return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    }
};

// The next level of a mip chain: half the size in each direction (at least 1). Colours are
// weighted by their alpha, so transparent pixels do not darken the edges of what is drawn.
RgbaImage HalveImage(const RgbaImage& image);

// Gives every fully transparent pixel the colour of its nearest visible neighbours, so that
// texture filtering at the edge of a shape blends toward the shape's colour and not toward black.
void BleedColourIntoTransparency(RgbaImage& image);

// The number of levels of a full mip chain, down to 1 x 1.
int MipLevelCount(int width, int height);
