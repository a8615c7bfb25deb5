// Reading the DX10 extension of DDS headers.
//
// sRGB formats are read like the plain ones: the game's pictures are drawn as their bytes are,
// with no conversion of colour space anywhere.
#include "platform/dds_dx10.h"

namespace {

constexpr uint32_t Texture2d = 3, Texture3d = 4;
constexpr uint32_t CubeFlag = 0x4;

struct Dx10Entry {
    uint32_t dxgiFormat;
    Dx10PixelFormat format;
};

constexpr Dx10PixelFormat Rgba{false, BlockFormat::Dxt1, 0xFF, 0xFF00, 0xFF0000, 0xFF000000};
constexpr Dx10PixelFormat Bgra{false, BlockFormat::Dxt1, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
constexpr Dx10PixelFormat Bgrx{false, BlockFormat::Dxt1, 0xFF0000, 0xFF00, 0xFF, 0};
constexpr Dx10PixelFormat Bc1{true, BlockFormat::Dxt1};
constexpr Dx10PixelFormat Bc2{true, BlockFormat::Dxt3};
constexpr Dx10PixelFormat Bc3{true, BlockFormat::Dxt5};

// By DXGI format number, each plain form then its sRGB one.
constexpr Dx10Entry Formats[] = {
    {28, Rgba}, {29, Rgba}, {87, Bgra}, {91, Bgra}, {88, Bgrx}, {93, Bgrx},
    {71, Bc1},  {72, Bc1},  {74, Bc2},  {75, Bc2},  {77, Bc3},  {78, Bc3},
};

uint32_t ReadU32(const uint8_t* data, size_t offset) {
    const uint8_t* p = data + offset;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool ReadDx10Header(const uint8_t* extension, Dx10PixelFormat& format, std::string& error) {
    const uint32_t dxgiFormat = ReadU32(extension, 0);
    const uint32_t dimension = ReadU32(extension, 4);
    const uint32_t flags = ReadU32(extension, 8);
    const uint32_t arraySize = ReadU32(extension, 12);
    if (dimension == Texture3d) {
        error = "volume textures are not supported";
        return false;
    }
    if (dimension != Texture2d) {
        error = "unsupported resource dimension " + std::to_string(dimension);
        return false;
    }
    if (flags & CubeFlag) {
        error = "cube maps are not supported";
        return false;
    }
    // Some writers leave the count at 0 for a single picture.
    if (arraySize > 1) {
        error = "texture arrays are not supported";
        return false;
    }
    for (const Dx10Entry& entry : Formats) {
        if (entry.dxgiFormat != dxgiFormat) {
            continue;
        }
        format = entry.format;
        return true;
    }
    error = "unsupported DX10 format " + std::to_string(dxgiFormat);
    return false;
}
