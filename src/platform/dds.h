// Reading DDS texture files into 32-bit pixels, shared by both backends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dds_blocks.h"
#include "platform/texture_limit.h"

struct DdsLevel {
    DdsLevel() = default;
    DdsLevel(int32_t pixelsWide, int32_t pixelsHigh, std::vector<uint8_t> pixels)
        : width(pixelsWide), height(pixelsHigh), rgba(std::move(pixels)) {}

    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height pixels, 4 bytes each: R, G, B, A; rows top first
    // Instead of `rgba` when the image keeps its blocks: the level's 4 x 4 blocks as the file
    // stores them, rows of blocks top first.
    std::vector<uint8_t> blocks;
};

struct DdsImage {
    DdsImage() = default;
    DdsImage(std::vector<DdsLevel> pictureLevels) : levels(std::move(pictureLevels)) {}

    std::vector<DdsLevel> levels;           // level 0 is the full picture, then each mip level
    std::optional<BlockFormat> keptBlocks;  // set when the levels hold blocks, not pixels
};

// Whether a block-compressed file is decoded to pixels as it is read, or keeps its blocks for a
// device that samples them itself (a quarter to an eighth of the memory, and no decoding).
enum class DdsBlocks { Decode, Keep };

// Reads a DDS file: uncompressed 24-bit and 32-bit (with or without alpha, any order of the
// channels) and the block-compressed DXT1, DXT3 and DXT5 formats, described by the classic
// header or by its DX10 extension. On failure returns false and says why in `error`
// ("file not found", "truncated mip level 3" ...), without the path.
//
// Only a regular file is opened, without waiting (a named pipe in its place is refused), and
// the size its header declares is held against the file's length and against `limit` before
// anything is allocated: a file cut short, or one that claims a picture no device of ours
// takes, costs the reading of its header.
bool ReadDdsFile(const char* path, const TextureLimit& limit, DdsImage& image, std::string& error,
                 DdsBlocks blocks = DdsBlocks::Decode);
// The same from bytes in memory, without a limit: every level it decodes lies within them, so it
// makes no more than eight bytes of pixels for each byte of `data`.
bool DecodeDds(const uint8_t* data, size_t size, DdsImage& image, std::string& error,
               DdsBlocks blocks = DdsBlocks::Decode);
// The bytes of a level's blocks: whole 4 x 4 squares cover it.
size_t LevelBlockBytes(BlockFormat format, int32_t width, int32_t height);
// The same image with every level as pixels: an image that kept its blocks is decoded, any other
// comes back as it is.
DdsImage DecodedImage(DdsImage image);
