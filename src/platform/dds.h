// Reading DDS texture files into 32-bit pixels, shared by both backends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/texture_limit.h"

struct DdsLevel {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height pixels, 4 bytes each: R, G, B, A; rows top first
};

struct DdsImage {
    std::vector<DdsLevel> levels;  // level 0 is the full picture, then each mip level
};

// Reads a DDS file: uncompressed 24-bit and 32-bit (with or without alpha, any order of the
// channels) and the block-compressed DXT1, DXT3 and DXT5 formats, described by the classic
// header or by its DX10 extension. On failure returns false and says why in `error`
// ("file not found", "truncated mip level 3" ...), without the path.
//
// Only a regular file is opened, without waiting (a named pipe in its place is refused), and
// the size its header declares is held against the file's length and against `limit` before
// anything is allocated: a file cut short, or one that claims a picture no device of ours
// takes, costs the reading of its header.
bool ReadDdsFile(const char* path, const TextureLimit& limit, DdsImage& image, std::string& error);
// The same from bytes in memory, without a limit: every level it decodes lies within them, so it
// makes no more than eight bytes of pixels for each byte of `data`.
bool DecodeDds(const uint8_t* data, size_t size, DdsImage& image, std::string& error);
