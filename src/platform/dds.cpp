// Reading DDS files: the header, the layout of every mip level, and their pixels as RGBA.
//
// Every size and offset comes from the file, so each is checked before it is used, in 64-bit
// arithmetic that cannot overflow for the dimensions accepted; nothing is allocated for a level
// until the file is known to hold all of it.
#include "platform/dds.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/dds_blocks.h"
#include "platform/dds_dx10.h"
#include "platform/regular_file.h"

namespace {

// Turns a DDS file into mip levels of RGBA pixels, or of untouched blocks when the caller keeps
// them. The header is parsed into a DdsLayout, from which the size of each level follows.
// ReadDdsFile loads only the head first, checks the levels against the file's length and the
// texture limit, then loads the rest and hands it all to DecodeDds, which parses the head again
// and relies on none of those earlier checks. Failure travels up as false, with the reason in a
// string.
constexpr uint32_t DdsMagic = 0x20534444;  // "DDS "
constexpr size_t HeaderBytes = 4 + 124;    // the magic, then the header proper
constexpr uint32_t HeaderSize = 124;
// The largest level is 16384 x 16384 x 4 bytes, or 2^30, so the sizes of a whole mip chain add up
// far below the 64-bit limit, and each side fits an int32_t.
constexpr int64_t MaxDimension = 16384;

// These bits belong to three different fields: the first two to the header's flags, the next two
// to caps2 and the last three to the pixel flags.
constexpr uint32_t HasMipMapCount = 0x20000;
constexpr uint32_t HasDepth = 0x800000;
constexpr uint32_t CubeMap = 0x200;
constexpr uint32_t Volume = 0x200000;
constexpr uint32_t AlphaPixels = 0x1;
constexpr uint32_t FourCcPixels = 0x4;
constexpr uint32_t RgbPixels = 0x40;

// Packs the first character into the lowest byte, as ReadU32 does with the file's bytes, so the
// two compare directly: "DXT1" gives 0x31545844. The array of 5 is four characters and the closing
// null; a code of another length does not compile.
constexpr uint32_t FourCc(const char (&code)[5]) {
    return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 |
           static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}

// Byte offsets of the header fields, counted from the start of the file.
enum HeaderField : size_t {
    SizeField = 4,
    FlagsField = 8,
    HeightField = 12,
    WidthField = 16,
    DepthField = 24,
    MipMapCountField = 28,
    PixelFlagsField = 80,
    FourCcField = 84,
    BitCountField = 88,
    RedMaskField = 92,
    GreenMaskField = 96,
    BlueMaskField = 100,
    AlphaMaskField = 104,
    Caps2Field = 112,
};

// Checks no bounds: the caller must know that offset + 4 bytes are there. Joining single bytes,
// lowest first, gives the same value on any host and needs no alignment.
uint32_t ReadU32(const uint8_t* data, size_t offset) {
    const uint8_t* p = data + offset;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Where each 8-bit channel sits in a 24- or 32-bit pixel; alpha is 255 when the format has none.
struct ChannelShifts {
    int red = 0, green = 0, blue = 0, alpha = 0;
    bool hasAlpha = false;
};

// Filled by ParseHeader and the format readers it calls. A DX10 file without compression leaves
// pixelBytes at its default, so that default has to stay 4.
struct DdsLayout {
    bool compressed = false;
    BlockFormat blocks = BlockFormat::Dxt1;
    ChannelShifts channels;
    int64_t pixelBytes = 4;       // uncompressed: 3 or 4
    size_t dataAt = HeaderBytes;  // after the DX10 extension when there is one
    int64_t width = 0, height = 0;
    int32_t levelCount = 1;
};

// Each level halves the side, rounding down, and stops at 1: a side of 5 goes 5, 2, 1, 1. Without
// the floor, the short side of a long picture would reach 0.
int64_t LevelSide(int64_t side, int32_t level) {
    return std::max<int64_t>(1, side >> level);
}

// Rows are packed with no padding: 5 x 3 pixels of 3 bytes take 45 bytes. Compressed sides round
// up to whole blocks: 10 x 6 in DXT1 is 3 x 2 blocks of 8 bytes, 48 in all.
uint64_t LevelBytes(const DdsLayout& layout, int32_t level) {
    const int64_t w = LevelSide(layout.width, level), h = LevelSide(layout.height, level);
    if (!layout.compressed) {
        return static_cast<uint64_t>(w * h * layout.pixelBytes);
    }
    return static_cast<uint64_t>((w + 3) / 4 * ((h + 3) / 4)) * BlockBytes(layout.blocks);
}

// Gives the bit position of a mask that fills exactly one byte of the pixel: 0x00FF0000 gives 16.
// A mask such as 0xF800 gives nothing, and neither does 0xFF000000 in a 24-bit pixel, where the
// last shift tried is 16.
std::optional<int> ByteShift(uint32_t mask, int pixelBits) {
    for (int shift = 0; shift < pixelBits; shift += 8) {
        if (mask == 0xFFu << shift) {
            return shift;
        }
    }
    return std::nullopt;
}

struct ChannelMasks {
    uint32_t red = 0, green = 0, blue = 0, alpha = 0;  // no alpha mask: no alpha
};

// Uncompressed pixels of 24 or 32 bits whose channels each fill a byte of their own, in any
// order.
bool ReadChannelMasks(const ChannelMasks& masks, int pixelBits, ChannelShifts& channels) {
    const auto red = ByteShift(masks.red, pixelBits);
    const auto green = ByteShift(masks.green, pixelBits);
    const auto blue = ByteShift(masks.blue, pixelBits);
    const bool hasAlpha = masks.alpha != 0;
    // Without an alpha mask a 0 stands in, so that the test below fails only for a mask that is
    // present and unusable.
    const auto alpha = hasAlpha ? ByteShift(masks.alpha, pixelBits) : std::optional<int>(0);
    if (!red || !green || !blue || !alpha) {
        return false;
    }
    // One bit is set per channel, at its shift: shifts 16, 8 and 0 make three bits. Two channels
    // on the same byte set the same bit, and the count below falls short.
    uint32_t bytesUsed = 1u << *red | 1u << *green | 1u << *blue;
    if (hasAlpha) {
        bytesUsed |= 1u << *alpha;
    }
    if (std::popcount(bytesUsed) != (hasAlpha ? 4 : 3)) {
        return false;
    }
    channels = {*red, *green, *blue, *alpha, hasAlpha};
    return true;
}

bool ReadDx10PixelFormat(const uint8_t* data, size_t size, DdsLayout& layout, std::string& error) {
    if (size < HeaderBytes + Dx10HeaderBytes) {
        error = "truncated header";
        return false;
    }
    Dx10PixelFormat format;
    if (!ReadDx10Header(data + HeaderBytes, format, error)) {
        return false;
    }
    layout.dataAt = HeaderBytes + Dx10HeaderBytes;
    layout.compressed = format.compressed;
    layout.blocks = format.blocks;
    // The masks are read as 32-bit pixels, which agrees with the 4 bytes per pixel already in the
    // layout.
    return format.compressed ||
           ReadChannelMasks({format.redMask, format.greenMask, format.blueMask, format.alphaMask},
                            32, layout.channels);
}

// Spells the code in file order, lowest byte first. Bytes outside printable ASCII become '?', so a
// damaged file cannot put control characters into the message.
std::string FourCcText(uint32_t code) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>(code >> (8 * i) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

// Needs the whole basic header in memory, which ParseHeader has checked. The four-character code
// wins over the masks when both flags are set.
bool ReadPixelFormat(const uint8_t* data, size_t size, DdsLayout& layout, std::string& error) {
    const uint32_t flags = ReadU32(data, PixelFlagsField);
    if (flags & FourCcPixels) {
        const uint32_t code = ReadU32(data, FourCcField);
        if (code == FourCc("DX10")) {
            return ReadDx10PixelFormat(data, size, layout, error);
        }
        layout.compressed = true;
        if (code == FourCc("DXT1")) {
            layout.blocks = BlockFormat::Dxt1;
        } else if (code == FourCc("DXT3")) {
            layout.blocks = BlockFormat::Dxt3;
        } else if (code == FourCc("DXT5")) {
            layout.blocks = BlockFormat::Dxt5;
        } else {
            error = "unsupported format " + FourCcText(code);
            return false;
        }
        return true;
    }
    const uint32_t bits = ReadU32(data, BitCountField);
    // An alpha mask counts only with the flag that says the pixels have alpha.
    const ChannelMasks masks{ReadU32(data, RedMaskField), ReadU32(data, GreenMaskField),
                             ReadU32(data, BlueMaskField),
                             (flags & AlphaPixels) ? ReadU32(data, AlphaMaskField) : 0};
    // The bit count is tested before the masks are read against it, which also keeps the cast to
    // int in range.
    if ((flags & RgbPixels) && (bits == 24 || bits == 32) &&
        ReadChannelMasks(masks, static_cast<int>(bits), layout.channels)) {
        layout.pixelBytes = bits / 8;
        return true;
    }
    error = "unsupported pixel format";
    return false;
}

// The magic is tested before the length, so a short file of another kind is reported as not DDS
// rather than as truncated. No field past the magic is read until the full header is known to be
// there.
bool ParseHeader(const uint8_t* data, size_t size, DdsLayout& layout, std::string& error) {
    if (size < 4 || ReadU32(data, 0) != DdsMagic) {
        error = "not a DDS file";
        return false;
    }
    if (size < HeaderBytes) {
        error = "truncated header";
        return false;
    }
    if (ReadU32(data, SizeField) != HeaderSize) {
        error = "bad header size";
        return false;
    }
    const uint32_t flags = ReadU32(data, FlagsField);
    const uint32_t caps2 = ReadU32(data, Caps2Field);
    // Some writers give flat pictures a depth of 1; only a deeper one is a volume.
    if ((caps2 & Volume) || ((flags & HasDepth) && ReadU32(data, DepthField) > 1)) {
        error = "volume textures are not supported";
        return false;
    }
    if (caps2 & CubeMap) {
        error = "cube maps are not supported";
        return false;
    }
    // The unsigned fields are widened to 64 bits, so a huge value stays positive and is reported
    // as it stands in the file.
    layout.width = ReadU32(data, WidthField);
    layout.height = ReadU32(data, HeightField);
    const std::string sizeText =
        std::to_string(layout.width) + " x " + std::to_string(layout.height);
    if (layout.width == 0 || layout.height == 0) {
        error = "bad size " + sizeText;
        return false;
    }
    if (layout.width > MaxDimension || layout.height > MaxDimension) {
        error = "too large " + sizeText;
        return false;
    }
    const uint32_t mipMaps = (flags & HasMipMapCount) ? ReadU32(data, MipMapCountField) : 1;
    // The number of halvings down to 1, counting the full size: 256 gives 9 levels, 256 to 1, and
    // 300 gives 9 too. At the largest side this is 15, so LevelSide never shifts by more than 14.
    const auto fullChain =
        std::bit_width(static_cast<uint64_t>(std::max(layout.width, layout.height)));
    if (mipMaps > fullChain) {
        error = "bad mip level count " + std::to_string(mipMaps);
        return false;
    }
    // Some writers set the count flag with a count of 0 for a single picture.
    layout.levelCount = std::max<int32_t>(1, static_cast<int32_t>(mipMaps));
    return ReadPixelFormat(data, size, layout, error);
}

// The caller must have checked that `source` holds width * height * pixelBytes bytes.
DdsLevel DecodeUncompressed(const uint8_t* source, int64_t width, int64_t height,
                            const DdsLayout& layout) {
    const ChannelShifts& channels = layout.channels;
    DdsLevel level{static_cast<int32_t>(width), static_cast<int32_t>(height), {}};
    level.rgba.resize(static_cast<size_t>(width * height * 4));
    for (size_t i = 0; i < level.rgba.size(); i += 4, source += layout.pixelBytes) {
        uint32_t pixel = 0;
        for (int64_t byte = 0; byte < layout.pixelBytes; ++byte) {
            // The lowest byte comes first, as the masks expect: bytes 10 20 30 (hex) make
            // 0x302010, and a red shift of 16 picks 0x30. The casts below cut off the channels
            // above.
            pixel |= static_cast<uint32_t>(source[byte]) << (8 * byte);
        }
        level.rgba[i] = static_cast<uint8_t>(pixel >> channels.red);
        level.rgba[i + 1] = static_cast<uint8_t>(pixel >> channels.green);
        level.rgba[i + 2] = static_cast<uint8_t>(pixel >> channels.blue);
        level.rgba[i + 3] =
            channels.hasAlpha ? static_cast<uint8_t>(pixel >> channels.alpha) : uint8_t{255};
    }
    return level;
}

// Blocks cover whole 4 x 4 squares; pixels beyond the right and bottom edges are dropped.
DdsLevel DecodeCompressed(const uint8_t* source, int64_t width, int64_t height,
                          BlockFormat format) {
    DdsLevel level{static_cast<int32_t>(width), static_cast<int32_t>(height), {}};
    level.rgba.resize(static_cast<size_t>(width * height * 4));
    const int64_t blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
    for (int64_t by = 0; by < blocksHigh; ++by) {
        for (int64_t bx = 0; bx < blocksWide; ++bx) {
            const BlockPixels block = DecodeBlock(format, source);
            source += BlockBytes(format);
            // A level 6 high has two rows of blocks, and the second gives only its first two pixel
            // rows.
            for (int64_t y = 0; y < 4 && by * 4 + y < height; ++y) {
                // A level 10 wide has three blocks across; the last starts at pixel 8, so only 2
                // of its 4 columns are copied. Copying all 4 would spill into the next row, or
                // past the end on the last one.
                const int64_t columns = std::min<int64_t>(4, width - bx * 4);
                std::memcpy(&level.rgba[static_cast<size_t>(((by * 4 + y) * width + bx * 4) * 4)],
                            &block[static_cast<size_t>(y * 16)], static_cast<size_t>(columns * 4));
            }
        }
    }
    return level;
}

// Call this straight after the failing call, before anything else can change errno. It returns
// false so that callers can return its result.
bool ReadFailed(std::string& error) {
    error = std::string("cannot read: ") + std::strerror(errno);
    return false;
}

}  // namespace

// The sides are widened before 3 is added, so a side near the int32_t limit does not overflow. A 1
// x 1 level still takes one whole block.
size_t LevelBlockBytes(BlockFormat format, int32_t width, int32_t height) {
    return static_cast<size_t>((int64_t{width} + 3) / 4 * ((int64_t{height} + 3) / 4)) *
           BlockBytes(format);
}

// Works on its own copy, or on an image moved in, one level at a time. An image that holds no
// blocks comes back unchanged.
DdsImage DecodedImage(DdsImage image) {
    if (!image.keptBlocks) {
        return image;
    }
    for (DdsLevel& level : image.levels) {
        DdsLevel decoded =
            DecodeCompressed(level.blocks.data(), level.width, level.height, *image.keptBlocks);
        level.rgba = std::move(decoded.rgba);
        // Swapping with an empty vector gives the memory back, which clear() would not, so the
        // blocks of finished levels do not pile up beside their pixels.
        std::vector<uint8_t>().swap(level.blocks);
    }
    // Marks the levels as RGBA; a second call then returns at once.
    image.keptBlocks.reset();
    return image;
}

// Empties `image` first and fills it only when every level has been decoded, so a failure leaves
// it empty, never half filled.
bool DecodeDds(const uint8_t* data, size_t size, DdsImage& image, std::string& error,
               DdsBlocks blocks) {
    image = {};
    DdsLayout layout;
    if (!ParseHeader(data, data != nullptr ? size : 0, layout, error)) {
        return false;
    }
    // Uncompressed files have no blocks to keep and are decoded to RGBA whatever the caller asks.
    const bool keepBlocks = layout.compressed && blocks == DdsBlocks::Keep;
    DdsImage decoded;
    if (keepBlocks) {
        decoded.keptBlocks = layout.blocks;
    }
    uint64_t offset = layout.dataAt;
    for (int32_t level = 0; level < layout.levelCount; ++level) {
        const uint64_t bytes = LevelBytes(layout, level);
        // The subtraction cannot wrap: the header checks put the first offset within the data, and
        // each level passed here moves it on by no more than what was left.
        if (bytes > size - offset) {
            error = "truncated mip level " + std::to_string(level);
            return false;
        }
        const int64_t w = LevelSide(layout.width, level), h = LevelSide(layout.height, level);
        if (keepBlocks) {
            DdsLevel& kept = decoded.levels.emplace_back(
                static_cast<int32_t>(w), static_cast<int32_t>(h), std::vector<uint8_t>());
            kept.blocks.assign(data + offset, data + offset + bytes);
        } else {
            decoded.levels.push_back(layout.compressed
                                         ? DecodeCompressed(data + offset, w, h, layout.blocks)
                                         : DecodeUncompressed(data + offset, w, h, layout));
        }
        offset += bytes;
    }
    image = std::move(decoded);
    return true;
}

bool ReadDdsFile(const char* path, const TextureLimit& limit, DdsImage& image, std::string& error,
                 DdsBlocks blocks) {
    image = {};
    if (path == nullptr) {
        error = "file not found";
        return false;
    }
    FileHandle file;
    if (OpenRegularFile(path, file, error) != RegularFileOpen::Opened) {
        return false;
    }
    struct stat info {};
    // Asks about the open file rather than the path, so the length belongs to the file being read
    // even if the path is replaced meanwhile.
    if (fstat(fileno(file.get()), &info) != 0) {
        return ReadFailed(error);
    }
    const uint64_t length = static_cast<uint64_t>(info.st_size);

    // Enough for the header and a DX10 extension; a shorter file without one is still whole.
    std::vector<uint8_t> bytes(HeaderBytes + Dx10HeaderBytes);
    // Cut to what was really read, so the header checks see the true size. A short count alone is
    // no error; ferror tells a failed read from the end of the file.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) {
        return ReadFailed(error);
    }
    DdsLayout layout;
    if (!ParseHeader(bytes.data(), bytes.size(), layout, error)) {
        return false;
    }
    // Adds up the end of the last level: 256 x 256 in DXT1 with one level ends at 128 + 32768 =
    // 32896. The length check comes before the buffer grows, so a header that claims too much
    // costs no memory.
    uint64_t wanted = layout.dataAt;
    for (int32_t level = 0; level < layout.levelCount; ++level) {
        wanted += LevelBytes(layout, level);
        if (wanted > length) {
            error = "truncated mip level " + std::to_string(level);
            return false;
        }
    }
    // Refuses a picture over the limit before its pixels are read.
    if (!FitsTextureLimit(limit, layout.width, layout.height, error)) {
        return false;
    }

    // A file that shrinks meanwhile reads short, and decoding then finds it truncated.
    const size_t start = bytes.size();
    // A small picture may already lie within the head: 4 x 4 in DXT1 ends at byte 136. The larger
    // of the two sizes keeps those bytes and stops the count of bytes still to read from wrapping
    // below zero.
    bytes.resize(static_cast<size_t>(std::max<uint64_t>(wanted, start)));
    // Goes on where the first read stopped, appending after the head.
    bytes.resize(start + std::fread(bytes.data() + start, 1, bytes.size() - start, file.get()));
    if (std::ferror(file.get())) {
        return ReadFailed(error);
    }
    return DecodeDds(bytes.data(), bytes.size(), image, error, blocks);
}
