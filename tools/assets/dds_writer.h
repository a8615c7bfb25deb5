// Writing pictures as DDS textures with a full mip chain, the form the game's texture loader reads.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/image.h"

enum class DdsFormat {
    Argb32,  // uncompressed A8R8G8B8: exact, for pictures with alpha seen up close
    Dxt1,    // block-compressed, opaque: a sixth of the size, for large opaque pictures
};

// The whole file: header, then every level from the full size down to 1 x 1.
std::vector<uint8_t> EncodeDds(const RgbaImage& image, DdsFormat format);
