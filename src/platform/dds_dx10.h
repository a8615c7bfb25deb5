// The DX10 extension of a DDS header: the formats of it the reader takes, as the older header
// would have described them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dds_blocks.h"

// The extension's bytes, right after the header when its four-character code is "DX10".
inline constexpr size_t Dx10HeaderBytes = 20;

struct Dx10PixelFormat {
    bool compressed = false;
    BlockFormat blocks = BlockFormat::Dxt1;
    // Of an uncompressed 32-bit pixel; no alpha mask when the format has none.
    uint32_t redMask = 0, greenMask = 0, blueMask = 0, alphaMask = 0;
};

// Reads the extension: 8-bit RGBA, BGRA and BGRX and BC1 to BC3, each plain or sRGB, of a flat
// picture. False with the reason for anything else.
bool ReadDx10Header(const uint8_t* extension, Dx10PixelFormat& format, std::string& error);
