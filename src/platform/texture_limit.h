// The largest texture a device takes, checked from a file's header before its pixels are read.
#pragma once

#include <cstdint>
#include <string>

// Neither side above `largestSide` pixels, and the picture with its full mip chain, as the
// devices keep it (8-bit RGBA), within `largestBytes`.
struct TextureLimit {
    int32_t largestSide = 0;
    uint64_t largestBytes = 0;
};

// GL drivers take pictures of 16384 x 16384 and more, a gigabyte and a half each with their
// mip chains, so a file that merely claims such a size would take the machine's memory. No
// picture of the game needs more than a screen's worth, an 8K screen's included.
inline constexpr uint64_t TextureMemoryBudget = uint64_t{256} << 20;

// What the GL drivers the game meets report, within the budget; the simulated device's limit.
inline constexpr TextureLimit CommonTextureLimit{16384, TextureMemoryBudget};

// The bytes of a `width` x `height` picture in 8-bit RGBA with every mip level down to 1 x 1.
uint64_t FullChainBytes(int64_t width, int64_t height);

// Whether a `width` x `height` picture fits `limit`; if not, says why in `error` ("too large
// for the device: ...").
bool FitsTextureLimit(const TextureLimit& limit, int64_t width, int64_t height, std::string& error);
