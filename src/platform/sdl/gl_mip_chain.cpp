// Checking and completing mip chains.
#include "platform/sdl/gl_mip_chain.h"

#include <algorithm>
#include <cstdint>

namespace {

// The average of the (up to) 2 x 2 source pixels under each pixel of the next level.
DdsLevel HalfSize(const DdsLevel& source) {
    // Odd sizes round down: a source 5 wide gives 2 pixels, made from columns 0 to 3, and column 4
    // goes unused.
    DdsLevel half{std::max(1, source.width / 2), std::max(1, source.height / 2), {}};
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    const auto at = [&](int32_t x, int32_t y, int channel) {
        return source.rgba[(static_cast<size_t>(y) * source.width + x) * 4 + channel];
    };
    for (int32_t y = 0; y < half.height; ++y) {
        const int32_t y0 = std::min(2 * y, source.height - 1);
        // The clamp matters when the source is one row high: y1 falls back to 0 and that row
        // counts twice, which keeps the divisor at 4.
        const int32_t y1 = std::min(2 * y + 1, source.height - 1);
        for (int32_t x = 0; x < half.width; ++x) {
            const int32_t x0 = std::min(2 * x, source.width - 1);
            const int32_t x1 = std::min(2 * x + 1, source.width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(x0, y0, channel) + at(x1, y0, channel) + at(x0, y1, channel) +
                                at(x1, y1, channel);
                // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 sum to 42, and 44 / 4
                // gives 11.
                half.rgba[(static_cast<size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

bool IsWellFormedChain(const DdsImage& image, std::string& error) {
    if (image.levels.empty()) {
        error = "no picture";
        return false;
    }
    for (size_t i = 0; i < image.levels.size(); ++i) {
        const DdsLevel& level = image.levels[i];
        bool sized = level.width > 0 && level.height > 0;
        if (i > 0) {
            const DdsLevel& above = image.levels[i - 1];
            // Halving 1 x 1 gives 1 x 1 again, so without this test a chain could repeat its last
            // level and still pass.
            const bool pastTheEnd = above.width == 1 && above.height == 1;
            sized = !pastTheEnd && level.width == std::max(1, above.width / 2) &&
                    level.height == std::max(1, above.height / 2);
        }
        if (!sized) {
            error = "bad size of mip level " + std::to_string(i);
            return false;
        }
        // The size is known to be positive by now, so the casts below cannot wrap a negative
        // number.
        const size_t bytes = image.keptBlocks ? level.blocks.size() : level.rgba.size();
        const size_t expected = image.keptBlocks
                                    ? LevelBlockBytes(*image.keptBlocks, level.width, level.height)
                                    : static_cast<size_t>(level.width) * level.height * 4;
        if (bytes != expected) {
            error = "wrong pixel count in mip level " + std::to_string(i);
            return false;
        }
    }
    return true;
}

// Reads levels.back(), so an image without levels has to be turned away by IsWellFormedChain
// first.
bool IsCompleteChain(const DdsImage& image) {
    const DdsLevel& last = image.levels.back();
    return last.width == 1 && last.height == 1;
}

// Each level is made from the one before it, so a lone 8 x 2 level gains 4 x 1, 2 x 1 and 1 x 1.
std::vector<DdsLevel> MissingMipLevels(const DdsImage& image) {
    std::vector<DdsLevel> missing;
    const DdsLevel* last = &image.levels.back();
    while (last->width > 1 || last->height > 1) {
        missing.push_back(HalfSize(*last));
        // push_back may move the elements, so the pointer is taken afresh after each one.
        last = &missing.back();
    }
    return missing;
}
