// Hand-built DDS files for the reader's tests: a header with the given pixel format and payload.
#pragma once

#include <cstdint>
#include <vector>

namespace dds_test {

struct PixelFormat {
    uint32_t flags = 0, fourCc = 0, bitCount = 0;
    uint32_t red = 0, green = 0, blue = 0, alpha = 0;
};

inline constexpr uint32_t AlphaPixels = 0x1, FourCcPixels = 0x4, RgbPixels = 0x40;

inline constexpr PixelFormat A8R8G8B8{
    RgbPixels | AlphaPixels, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
inline constexpr PixelFormat X8R8G8B8{RgbPixels, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0};
inline constexpr PixelFormat A8B8G8R8{
    RgbPixels | AlphaPixels, 0, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000};

constexpr uint32_t FourCc(const char (&code)[5]) {
    return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 |
           static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}
inline constexpr PixelFormat Dxt1{FourCcPixels, FourCc("DXT1")};
inline constexpr PixelFormat Dxt3{FourCcPixels, FourCc("DXT3")};
inline constexpr PixelFormat Dxt5{FourCcPixels, FourCc("DXT5")};

// Byte offsets of fields the tests change, from the start of the file.
inline constexpr size_t HeaderSizeAt = 4, FlagsAt = 8, WidthAt = 16, DepthAt = 24,
                        MipMapCountAt = 28, FourCcAt = 84, BitCountAt = 88, GreenMaskAt = 96,
                        Caps2At = 112, PayloadAt = 128;

inline void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    }
}

inline void AppendU32(std::vector<uint8_t>& bytes, uint32_t value) {
    bytes.resize(bytes.size() + 4);
    PutU32(bytes, bytes.size() - 4, value);
}

// A mip count of 0 leaves the count flag out: one picture.
inline std::vector<uint8_t> DdsFile(uint32_t width, uint32_t height, uint32_t mipMapCount,
                                    const PixelFormat& format,
                                    const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> bytes;
    AppendU32(bytes, FourCc("DDS "));
    AppendU32(bytes, 124);
    AppendU32(bytes, 0x1007 | (mipMapCount > 0 ? 0x20000u : 0u));  // caps, height, width, format
    AppendU32(bytes, height);
    AppendU32(bytes, width);
    AppendU32(bytes, 0);  // pitch or linear size
    AppendU32(bytes, 0);  // depth
    AppendU32(bytes, mipMapCount);
    for (int i = 0; i < 11; ++i) {
        AppendU32(bytes, 0);
    }
    AppendU32(bytes, 32);
    for (uint32_t field : {format.flags, format.fourCc, format.bitCount, format.red, format.green,
                           format.blue, format.alpha}) {
        AppendU32(bytes, field);
    }
    AppendU32(bytes, 0x1000);  // caps: a texture
    for (int i = 0; i < 4; ++i) {
        AppendU32(bytes, 0);
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

}  // namespace dds_test
