// Decompression of the 4 x 4 pixel blocks of the DXT1, DXT3 and DXT5 formats.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class BlockFormat { Dxt1, Dxt3, Dxt5 };

// 16 pixels, rows top first, 4 bytes each: R, G, B, A.
using BlockPixels = std::array<uint8_t, 64>;

// 8 bytes a block for DXT1, 16 for the others.
size_t BlockBytes(BlockFormat format);

// Decodes one block of BlockBytes(format) bytes.
BlockPixels DecodeBlock(BlockFormat format, const uint8_t* block);

// Whether the pixels of a block in its first `columns` columns and `rows` rows (1 to 4 each: a
// block at a picture's edge reaches past it) are all fully opaque, read without decoding the
// block's colours.
bool BlockIsOpaque(BlockFormat format, const uint8_t* block, int columns, int rows);
