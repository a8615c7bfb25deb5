// The alpha-weighted box filter of the mip chains.
#include "assets/image.h"

#include <algorithm>

namespace {

// The source pixels [first, last) that one target pixel covers along an axis. An odd source
// size makes the footprints overlap by a pixel instead of dropping the last row or column.
void Footprint(int target, int targetSize, int sourceSize, int& first, int& last) {
    // Rounding down here and up on the next line makes the range cover each source pixel the
    // target touches even in part. For 5 source and 2 target pixels, target 0 gets [0, 3) and
    // target 1 gets [2, 5), so pixel 2 counts in both.
    first = target * sourceSize / targetSize;
    last = std::max(first + 1, ((target + 1) * sourceSize + targetSize - 1) / targetSize);
}

}  // namespace

// Sizes round down, so a 5 x 3 image becomes 2 x 1, and a side of 1 stays 1 while the other goes
// on halving.
RgbaImage HalveImage(const RgbaImage& image) {
    RgbaImage half(std::max(1, image.width / 2), std::max(1, image.height / 2));
    for (int y = 0; y < half.height; ++y) {
        int y0, y1;
        Footprint(y, half.height, image.height, y0, y1);
        for (int x = 0; x < half.width; ++x) {
            int x0, x1;
            Footprint(x, half.width, image.width, x0, x1);
            uint64_t red = 0, green = 0, blue = 0, alpha = 0, count = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = image.At(sx, sy);
                    red += uint64_t(p[0]) * p[3];
                    green += uint64_t(p[1]) * p[3];
                    blue += uint64_t(p[2]) * p[3];
                    alpha += p[3];
                    ++count;
                }
            }
            // The alpha sum divides the colours, while the pixel count divides the alpha. One
            // opaque pixel with red 200 among three clear ones sums to 51000 / 255, so red stays
            // 200 and alpha becomes 64. Adding half the divisor rounds to nearest. Where all alpha
            // is 0, the division is skipped and the colour keeps the constructor's zeros.
            uint8_t* q = half.At(x, y);
            if (alpha > 0) {
                q[0] = uint8_t((red + alpha / 2) / alpha);
                q[1] = uint8_t((green + alpha / 2) / alpha);
                q[2] = uint8_t((blue + alpha / 2) / alpha);
            }
            q[3] = uint8_t((alpha + count / 2) / count);
        }
    }
    return half;
}

// Works in place and changes colour only; alpha stays 0, so the picture looks the same when drawn
// unfiltered.
void BleedColourIntoTransparency(RgbaImage& image) {
    // Each pass grows the coloured area by one pixel; a few passes cover every filter footprint.
    constexpr int Passes = 8;
    std::vector<uint8_t> filled(size_t(image.width) * size_t(image.height));
    for (size_t i = 0; i < filled.size(); ++i) {
        filled[i] = image.pixels[i * 4 + 3] > 0;
    }
    for (int pass = 0; pass < Passes; ++pass) {
        // New pixels are marked in a copy, so that within a pass they are not taken as sources.
        // Reading the marks being written would smear colour right and down along the scan order.
        std::vector<uint8_t> next = filled;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                size_t index = size_t(y) * size_t(image.width) + size_t(x);
                if (filled[index]) {
                    continue;
                }
                int red = 0, green = 0, blue = 0, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) {
                            continue;
                        }
                        if (!filled[size_t(ny) * size_t(image.width) + size_t(nx)]) {
                            continue;
                        }
                        const uint8_t* p = image.At(nx, ny);
                        red += p[0], green += p[1], blue += p[2], ++count;
                    }
                }
                // No coloured neighbour yet; a later pass may reach this pixel. Those more than
                // eight steps from a visible pixel keep the colour they had.
                if (count == 0) {
                    continue;
                }
                uint8_t* q = image.At(x, y);
                q[0] = uint8_t(red / count), q[1] = uint8_t(green / count);
                q[2] = uint8_t(blue / count);
                next[index] = 1;
            }
        }
        filled = std::move(next);
    }
}

// Halves the longer side, rounding down as HalveImage does: 256 x 64 gives 9 levels, and 5 x 5
// gives 3 (5, 2, 1).
int MipLevelCount(int width, int height) {
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) {
        ++levels;
    }
    return levels;
}
