// Fuzzes the DDS reader with arbitrary bytes: it must fail with a reason or give whole levels.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/dds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DdsImage image;
    std::string error;
    if (!DecodeDds(data, size, image, error)) {
        // A failure must say why and hand back no half-read picture.
        if (error.empty() || !image.levels.empty()) std::abort();
        return 0;
    }
    if (image.levels.empty()) std::abort();
    // Each mip level halves its parent's sides, never below 1, and holds all its pixels.
    int32_t width = image.levels[0].width * 2, height = image.levels[0].height * 2;
    for (const DdsLevel& level : image.levels) {
        if (level.width != std::max(1, width / 2) || level.height != std::max(1, height / 2)) {
            std::abort();
        }
        if (level.rgba.size() != static_cast<size_t>(level.width) * level.height * 4) std::abort();
        width = level.width;
        height = level.height;
    }
    return 0;
}
