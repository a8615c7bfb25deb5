// The DDS encoder: the header, the A8R8G8B8 and DXT1 level layouts, and the mip chain.
#include "assets/dds_writer.h"

#include <stb/stb_dxt.h>

#include <algorithm>
#include <cstring>

namespace {

// Header flags of the DDS format.
constexpr uint32_t DdsdCaps = 0x1, DdsdHeight = 0x2, DdsdWidth = 0x4, DdsdPitch = 0x8,
                   DdsdPixelFormat = 0x1000, DdsdMipMapCount = 0x20000, DdsdLinearSize = 0x80000;
constexpr uint32_t DdpfAlphaPixels = 0x1, DdpfFourCc = 0x4, DdpfRgb = 0x40;
constexpr uint32_t DdsCapsComplex = 0x8, DdsCapsTexture = 0x1000, DdsCapsMipMap = 0x400000;
// HeaderSize leaves out the four magic bytes, so pixel data starts at byte 128. PixelFormatSize is
// part of the 124, and PutHeader must write exactly this many bytes or every level after it is
// read from the wrong place.
constexpr uint32_t HeaderSize = 124, PixelFormatSize = 32;

// Writes the low byte first whatever the host's byte order: 0x00FF0000 becomes 00 00 FF 00.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(uint8_t(value >> shift));
    }
}

// Counts blocks of 4 x 4 pixels, rounded up, at 8 bytes each: 256 x 256 takes 64 * 64 * 8 = 32768
// bytes, and a 1 x 1 level still takes a whole block of 8.
uint32_t Dxt1LevelSize(int width, int height) {
    return uint32_t((width + 3) / 4) * uint32_t((height + 3) / 4) * 8;
}

void PutHeader(std::vector<uint8_t>& out, const RgbaImage& image, DdsFormat format, int levels) {
    bool compressed = format == DdsFormat::Dxt1;
    out.insert(out.end(), {'D', 'D', 'S', ' '});
    PutU32(out, HeaderSize);
    PutU32(out, DdsdCaps | DdsdHeight | DdsdWidth | DdsdPixelFormat | DdsdMipMapCount |
                    (compressed ? DdsdLinearSize : DdsdPitch));
    PutU32(out, uint32_t(image.height));
    PutU32(out, uint32_t(image.width));
    // The field means different things by format, as the flag above tells the reader: the bytes of
    // the whole top level when compressed, the bytes of one row otherwise.
    PutU32(out, compressed ? Dxt1LevelSize(image.width, image.height) : uint32_t(image.width) * 4);
    PutU32(out, 0);  // depth
    PutU32(out, uint32_t(levels));
    for (int i = 0; i < 11; ++i) {
        PutU32(out, 0);  // reserved
    }
    PutU32(out, PixelFormatSize);
    // Both branches write eight fields of four bytes, counting the size above, to fill the 32
    // bytes of the pixel format.
    if (compressed) {
        PutU32(out, DdpfFourCc);
        out.insert(out.end(), {'D', 'X', 'T', '1'});
        for (int i = 0; i < 5; ++i) {
            PutU32(out, 0);  // bit count and masks
        }
    } else {
        PutU32(out, DdpfRgb | DdpfAlphaPixels);
        PutU32(out, 0);  // no FourCC
        PutU32(out, 32);
        // The masks for red, green, blue and alpha, in that order. They describe a little-endian
        // 32-bit pixel, so they must agree with the B, G, R, A bytes PutArgb32Level writes.
        PutU32(out, 0x00FF0000);
        PutU32(out, 0x0000FF00);
        PutU32(out, 0x000000FF);
        PutU32(out, 0xFF000000);
    }
    PutU32(out, DdsCapsTexture | DdsCapsComplex | DdsCapsMipMap);
    for (int i = 0; i < 4; ++i) {
        PutU32(out, 0);  // caps2 to caps4, reserved
    }
}

void PutArgb32Level(std::vector<uint8_t>& out, const RgbaImage& level) {
    for (size_t i = 0; i < level.pixels.size(); i += 4) {
        const uint8_t* p = &level.pixels[i];
        out.insert(out.end(), {p[2], p[1], p[0], p[3]});  // B, G, R, A in memory
    }
}

void PutDxt1Level(std::vector<uint8_t>& out, const RgbaImage& level) {
    for (int by = 0; by < level.height; by += 4) {
        for (int bx = 0; bx < level.width; bx += 4) {
            // A block that overhangs the picture repeats its last row and column.
            uint8_t block[64];
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    // In a level 2 pixels wide the four columns read 0, 1, 1, 1; the 1 x 1 level
                    // fills its block with one colour. Without the limit the small levels would be
                    // read past their end.
                    const uint8_t* p = level.At(std::min(bx + x, level.width - 1),
                                                std::min(by + y, level.height - 1));
                    std::memcpy(&block[(y * 4 + x) * 4], p, 3);
                    block[(y * 4 + x) * 4 + 3] = 255;
                }
            }
            uint8_t encoded[8];
            // The 0 asks for no alpha block, which makes the result the 8 bytes of DXT1.
            stb_compress_dxt_block(encoded, block, 0, STB_DXT_HIGHQUAL);
            out.insert(out.end(), encoded, encoded + 8);
        }
    }
}

}  // namespace

std::vector<uint8_t> EncodeDds(const RgbaImage& image, DdsFormat format) {
    // The header states this count before any level exists, so the loop below must write exactly
    // as many.
    int levels = MipLevelCount(image.width, image.height);
    std::vector<uint8_t> out;
    PutHeader(out, image, format, levels);
    RgbaImage level = image;
    for (int i = 0; i < levels; ++i) {
        if (i > 0) {
            // Each level is made from the one before, not from the full picture, so the levels
            // have to be written in this order.
            level = HalveImage(level);
        }
        if (format == DdsFormat::Argb32) {
            // Works on `level` itself, so the next halving starts from the changed pixels.
            BleedColourIntoTransparency(level);
            PutArgb32Level(out, level);
        } else {
            PutDxt1Level(out, level);
        }
    }
    return out;
}
