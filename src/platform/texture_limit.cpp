// The largest texture a device takes.
#include "platform/texture_limit.h"

#include <algorithm>

namespace {

std::string MebibytesText(uint64_t bytes) {
    // Rounds up to whole MiB: 1048576 bytes gives 1, 1048577 gives 2.
    return std::to_string((bytes + (uint64_t{1} << 20) - 1) >> 20) + " MiB";
}

}  // namespace

// Counts 4 bytes a pixel over every level down to 1 x 1: 4 x 2 gives 32 + 8 + 4 = 44.
uint64_t FullChainBytes(int64_t width, int64_t height) {
    uint64_t bytes = 0;
    for (;;) {
        bytes += static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
        if (width == 1 && height == 1) {
            return bytes;
        }
        // The short side is held at 1 while the long one shrinks; at 0 it would never meet the
        // exit test.
        width = std::max<int64_t>(1, width / 2);
        height = std::max<int64_t>(1, height / 2);
    }
}

bool FitsTextureLimit(const TextureLimit& limit, int64_t width, int64_t height,
                      std::string& error) {
    const std::string tooLarge =
        "too large for the device: " + std::to_string(width) + " x " + std::to_string(height);
    if (width > limit.largestSide || height > limit.largestSide) {
        error =
            tooLarge + " (it takes no side longer than " + std::to_string(limit.largestSide) + ")";
        return false;
    }
    // Judged by the sides alone, so a block-compressed picture is also measured at 4 bytes a
    // pixel.
    const uint64_t bytes = FullChainBytes(width, height);
    if (bytes > limit.largestBytes) {
        error = tooLarge + " needs " + MebibytesText(bytes) +
                " with its mip levels, more than the " + MebibytesText(limit.largestBytes) +
                " a texture may take";
        return false;
    }
    return true;
}
