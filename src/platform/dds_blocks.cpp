// Decompression of DXT blocks: two 5:6:5 end colours with 2-bit indexes, plus DXT3's explicit
// 4-bit alphas or DXT5's two end alphas with 3-bit indexes.
#include "platform/dds_blocks.h"

namespace {

struct Rgba {
    uint32_t r, g, b, a;
};

uint64_t ReadLittleEndian(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

// Widens 5:6:5 to 8 bits a channel by repeating the top bits, so 31 and 63 become 255.
Rgba Expand565(uint32_t colour) {
    const uint32_t r = colour >> 11 & 0x1F, g = colour >> 5 & 0x3F, b = colour & 0x1F;
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2, 255};
}

Rgba Blend(const Rgba& first, uint32_t firstWeight, const Rgba& second, uint32_t secondWeight) {
    const uint32_t total = firstWeight + secondWeight;
    return {(first.r * firstWeight + second.r * secondWeight) / total,
            (first.g * firstWeight + second.g * secondWeight) / total,
            (first.b * firstWeight + second.b * secondWeight) / total, 255};
}

// The colour half of a block. DXT1 blocks whose first end colour is not above the second have
// three colours and transparent black; DXT3 and DXT5 always use four colours.
void DecodeColours(const uint8_t* block, bool allowTransparent, BlockPixels& pixels) {
    const uint32_t first = static_cast<uint32_t>(ReadLittleEndian(block, 2));
    const uint32_t second = static_cast<uint32_t>(ReadLittleEndian(block + 2, 2));
    const Rgba c0 = Expand565(first), c1 = Expand565(second);
    Rgba palette[4] = {c0, c1, {}, {}};
    if (first > second || !allowTransparent) {
        palette[2] = Blend(c0, 2, c1, 1);
        palette[3] = Blend(c0, 1, c1, 2);
    } else {
        palette[2] = Blend(c0, 1, c1, 1);
        palette[3] = {0, 0, 0, 0};
    }
    const uint64_t indexes = ReadLittleEndian(block + 4, 4);
    for (int i = 0; i < 16; ++i) {
        const Rgba& c = palette[indexes >> (2 * i) & 3];
        uint8_t* pixel = &pixels[4 * i];
        pixel[0] = static_cast<uint8_t>(c.r);
        pixel[1] = static_cast<uint8_t>(c.g);
        pixel[2] = static_cast<uint8_t>(c.b);
        pixel[3] = static_cast<uint8_t>(c.a);
    }
}

void DecodeExplicitAlpha(const uint8_t* block, BlockPixels& pixels) {
    const uint64_t alphas = ReadLittleEndian(block, 8);
    for (int i = 0; i < 16; ++i) {
        pixels[4 * i + 3] = static_cast<uint8_t>((alphas >> (4 * i) & 0xF) * 17);
    }
}

// The alpha of DXT5's 3-bit index, as DecodeInterpolatedAlpha gives it: 255 only for an end at
// 255 or, with six interpolated alphas, the extra opaque entry.
bool InterpolatedAlphaIsOpaque(uint32_t a0, uint32_t a1, uint64_t index) {
    if (index == 0) {
        return a0 == 255;
    }
    if (index == 1) {
        return a1 == 255;
    }
    if (a0 > a1) {
        return false;  // between the ends, so below a0 and at most 254
    }
    return index == 7 || (a0 == 255 && a1 == 255 && index < 6);
}

// Eight interpolated alphas when the first end is above the second; otherwise six, plus 0 and 255.
void DecodeInterpolatedAlpha(const uint8_t* block, BlockPixels& pixels) {
    const uint32_t a0 = block[0], a1 = block[1];
    uint32_t palette[8] = {a0, a1};
    if (a0 > a1) {
        for (uint32_t k = 1; k <= 6; ++k) {
            palette[k + 1] = ((7 - k) * a0 + k * a1) / 7;
        }
    } else {
        for (uint32_t k = 1; k <= 4; ++k) {
            palette[k + 1] = ((5 - k) * a0 + k * a1) / 5;
        }
        palette[6] = 0;
        palette[7] = 255;
    }
    const uint64_t indexes = ReadLittleEndian(block + 2, 6);
    for (int i = 0; i < 16; ++i) {
        pixels[4 * i + 3] = static_cast<uint8_t>(palette[indexes >> (3 * i) & 7]);
    }
}

}  // namespace

bool BlockIsOpaque(BlockFormat format, const uint8_t* block, int columns, int rows) {
    const auto covered = [&](int pixel) { return pixel % 4 < columns && pixel / 4 < rows; };
    switch (format) {
        case BlockFormat::Dxt1: {
            const uint64_t first = ReadLittleEndian(block, 2),
                           second = ReadLittleEndian(block + 2, 2);
            if (first > second) {
                return true;
            }
            const uint64_t indexes = ReadLittleEndian(block + 4, 4);
            for (int i = 0; i < 16; ++i) {
                if (covered(i) && (indexes >> (2 * i) & 3) == 3) {
                    return false;
                }
            }
            return true;
        }
        case BlockFormat::Dxt3: {
            const uint64_t alphas = ReadLittleEndian(block, 8);
            for (int i = 0; i < 16; ++i) {
                if (covered(i) && (alphas >> (4 * i) & 0xF) != 0xF) {
                    return false;
                }
            }
            return true;
        }
        case BlockFormat::Dxt5: {
            const uint64_t indexes = ReadLittleEndian(block + 2, 6);
            for (int i = 0; i < 16; ++i) {
                if (covered(i) &&
                    !InterpolatedAlphaIsOpaque(block[0], block[1], indexes >> (3 * i) & 7)) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

size_t BlockBytes(BlockFormat format) {
    return format == BlockFormat::Dxt1 ? 8 : 16;
}

BlockPixels DecodeBlock(BlockFormat format, const uint8_t* block) {
    BlockPixels pixels{};
    switch (format) {
        case BlockFormat::Dxt1:
            DecodeColours(block, true, pixels);
            break;
        case BlockFormat::Dxt3:
            DecodeColours(block + 8, false, pixels);
            DecodeExplicitAlpha(block, pixels);
            break;
        case BlockFormat::Dxt5:
            DecodeColours(block + 8, false, pixels);
            DecodeInterpolatedAlpha(block, pixels);
            break;
    }
    return pixels;
}
