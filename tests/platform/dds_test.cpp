// The DDS reader: each pixel format on hand-built files, mip chains and odd sizes, and damaged
// files of every kind failing with a reason.
#include "platform/dds.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/dds_file_builder.h"

namespace {

using namespace dds_test;
using Bytes = std::vector<uint8_t>;
using Pixel = std::array<uint8_t, 4>;
using Indexes = std::array<uint32_t, 16>;

// Red has the top 5 bits, green the middle 6 and blue the low 5. Read as numbers, Red565 is
// greater than Blue565, and the DXT1 tests rely on this to choose the block's mode.
constexpr uint16_t Red565 = 0xF800, Green565 = 0x07E0, Blue565 = 0x001F, White565 = 0xFFFF;
// The other twelve indexes are zero, so the top row shows the four palette entries in order and
// every other pixel shows entry 0.
constexpr Indexes FirstFour = {0, 1, 2, 3};

void Append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// Writes the lowest byte first, the byte order of DDS files: 0xF800 in two bytes becomes 00 F8. At
// most 8 bytes fit the value.
void AppendBits(Bytes& bytes, uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

// Pixel 0 takes the lowest bits. FirstFour at 2 bits each gives 0 + 4 + 32 + 192 = 0xE4. An index
// must fit its width, or it would spill into the next pixel's bits; 16 indexes of 4 bits fill the
// 64 bits exactly.
uint64_t PackIndexes(const Indexes& indexes, int bitsEach) {
    uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) {
        bits |= static_cast<uint64_t>(indexes[i]) << (bitsEach * i);
    }
    return bits;
}

// Makes 8 bytes: two end colours, then 2 bits for each pixel. In DXT1 the order of the ends
// matters: a first colour greater than the second means four colours, otherwise three and
// transparent black.
Bytes ColourBlock(uint16_t c0, uint16_t c1, const Indexes& indexes) {
    Bytes block;
    AppendBits(block, c0, 2);
    AppendBits(block, c1, 2);
    AppendBits(block, PackIndexes(indexes, 2), 4);
    return block;
}

// Makes the 8 bytes that precede the colours in a DXT3 block, with alphas from 0 to 15.
Bytes ExplicitAlphaBlock(const Indexes& alphas) {
    Bytes block;
    AppendBits(block, PackIndexes(alphas, 4), 8);
    return block;
}

// Makes the 8 bytes that precede the colours in a DXT5 block: the two ends, then 48 bits of
// indexes from 0 to 7. Whether a0 is greater than a1 decides how the values between them are made.
Bytes InterpolatedAlphaBlock(uint8_t a0, uint8_t a1, const Indexes& indexes) {
    Bytes block = {a0, a1};
    AppendBits(block, PackIndexes(indexes, 3), 6);
    return block;
}

// Pixels are packed without row padding: in a level 5 wide, pixel (4, 2) starts at (2 * 5 + 4) * 4
// = 56.
Pixel PixelAt(const DdsLevel& level, int x, int y) {
    const size_t at = static_cast<size_t>((y * level.width + x) * 4);
    return {level.rgba[at], level.rgba[at + 1], level.rgba[at + 2], level.rgba[at + 3]};
}

// For files that must decode. A failure is recorded with the reader's reason.
DdsImage Decoded(const Bytes& file) {
    DdsImage image;
    std::string error;
    EXPECT_TRUE(DecodeDds(file.data(), file.size(), image, error)) << error;
    return image;
}

// For files that must fail. It also checks that no levels are left in the image, and returns the
// reason for the caller to compare.
std::string DecodeError(const Bytes& file) {
    DdsImage image;
    std::string error;
    EXPECT_FALSE(DecodeDds(file.data(), file.size(), image, error));
    EXPECT_TRUE(image.levels.empty());
    return error;
}

// A 5 x 3 picture, blocks red and blue, then its 2 x 1 and 1 x 1 mip levels, green and white.
Bytes OddSizedDxt1WithMips() {
    // Five pixels across need two blocks, the second showing only its first column. Each smaller
    // level still takes one whole block, so the payload is 4 * 8 = 32 bytes and the file 160.
    // Other tests count on these sizes when they cut the end off.
    Bytes payload = ColourBlock(Red565, Red565, {});
    Append(payload, ColourBlock(Blue565, Blue565, {}));
    Append(payload, ColourBlock(Green565, Green565, {}));
    Append(payload, ColourBlock(White565, White565, {}));
    return DdsFile(5, 3, 3, Dxt1, payload);
}

struct UncompressedCase {
    const char* name;
    PixelFormat format;
    Pixel expected;  // of the stored word 0x80112233
};

class UncompressedFormats : public ::testing::TestWithParam<UncompressedCase> {};

}  // namespace

TEST_P(UncompressedFormats, ReadTheChannelsByTheirMasks) {
    const UncompressedCase& c = GetParam();
    // Rows top first: the second row holds white, so a flipped picture shows at once.
    Bytes payload;
    // Words are stored low byte first, so 0x80112233 becomes 33 22 11 80 and the masks apply to
    // the word as written here.
    for (uint32_t word : {0x80112233u, 0x80112233u, 0xFFFFFFFFu, 0xFFFFFFFFu}) {
        AppendU32(payload, word);
    }
    const DdsImage image = Decoded(DdsFile(2, 2, 0, c.format, payload));
    ASSERT_EQ(image.levels.size(), 1u);
    const DdsLevel& level = image.levels[0];
    EXPECT_EQ(level.width, 2);
    EXPECT_EQ(level.height, 2);
    EXPECT_EQ(PixelAt(level, 0, 0), c.expected);
    EXPECT_EQ(PixelAt(level, 1, 0), c.expected);
    // White has all bits set, so it reads as opaque white in each of these formats, with or
    // without alpha.
    EXPECT_EQ(PixelAt(level, 1, 1), (Pixel{255, 255, 255, 255}));
}

// The last argument names each case in the test output. GoogleTest takes only letters, digits and
// underscores there, so the case names must have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Dds, UncompressedFormats,
    ::testing::Values(UncompressedCase{"A8R8G8B8", A8R8G8B8, {0x11, 0x22, 0x33, 0x80}},
                      UncompressedCase{"X8R8G8B8", X8R8G8B8, {0x11, 0x22, 0x33, 255}},
                      // An alpha mask without the alpha flag is not alpha either.
                      UncompressedCase{"X8R8G8B8WithMask",
                                       {RgbPixels, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                                       {0x11, 0x22, 0x33, 255}},
                      UncompressedCase{"A8B8G8R8", A8B8G8R8, {0x33, 0x22, 0x11, 0x80}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DdsBlocks, Dxt1UsesFourColoursOrThreeAndTransparentBlack) {
    // Red565 is the greater number, so the block has four colours. Entry 2 is two thirds red and
    // one third blue, (2 * 255 + 0) / 3 = 170 and 85, and entry 3 the reverse.
    const DdsLevel four =
        Decoded(DdsFile(4, 4, 0, Dxt1, ColourBlock(Red565, Blue565, FirstFour))).levels[0];
    EXPECT_EQ(PixelAt(four, 0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(four, 1, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(four, 2, 0), (Pixel{170, 0, 85, 255}));
    EXPECT_EQ(PixelAt(four, 3, 0), (Pixel{85, 0, 170, 255}));
    EXPECT_EQ(PixelAt(four, 3, 3), (Pixel{255, 0, 0, 255}));

    // With the ends swapped the first is the smaller, so entry 2 is the mean, 255 / 2 rounded down
    // to 127, and entry 3 is transparent black.
    const DdsLevel three =
        Decoded(DdsFile(4, 4, 0, Dxt1, ColourBlock(Blue565, Red565, FirstFour))).levels[0];
    EXPECT_EQ(PixelAt(three, 2, 0), (Pixel{127, 0, 127, 255}));
    EXPECT_EQ(PixelAt(three, 3, 0), (Pixel{0, 0, 0, 0}));
}

TEST(DdsBlocks, Dxt3HasExplicitAlphaAndAlwaysFourColours) {
    Indexes alphas;
    for (uint32_t i = 0; i < 16; ++i) {
        // Pixel i gets alpha i of 15, which decodes to i * 17: pixel 3 gives 51 and pixel 15 gives
        // 255.
        alphas[i] = i;
    }
    Bytes block = ExplicitAlphaBlock(alphas);
    // In DXT1 this order of ends would mean three colours and a transparent entry. DXT3 ignores
    // the order, so pixel 3 is one third blue and two thirds red: (170, 0, 85).
    Append(block, ColourBlock(Blue565, Red565, FirstFour));
    const DdsLevel level = Decoded(DdsFile(4, 4, 0, Dxt3, block)).levels[0];
    EXPECT_EQ(PixelAt(level, 0, 0), (Pixel{0, 0, 255, 0}));
    EXPECT_EQ(PixelAt(level, 3, 0), (Pixel{170, 0, 85, 51}));
    EXPECT_EQ(PixelAt(level, 3, 3)[3], 255);
}

TEST(DdsBlocks, Dxt5InterpolatesEightAlphasOrSixWithTheExtremes) {
    // The first two rows use each index once, and the loop below reads them back as x % 4 and x /
    // 4.
    const Indexes eachIndex = {0, 1, 2, 3, 4, 5, 6, 7};
    const auto alphas = [&](uint8_t a0, uint8_t a1) {
        Bytes block = InterpolatedAlphaBlock(a0, a1, eachIndex);
        Append(block, ColourBlock(White565, White565, {}));
        const DdsLevel level = Decoded(DdsFile(4, 4, 0, Dxt5, block)).levels[0];
        std::vector<int> result;
        for (int x = 0; x < 8; ++x) {
            result.push_back(PixelAt(level, x % 4, x / 4)[3]);
        }
        return result;
    };
    // With a0 greater, six values lie between the ends in sevenths: index 2 is 6 * 255 / 7 = 218,
    // rounded down.
    EXPECT_EQ(alphas(255, 0), (std::vector<int>{255, 0, 218, 182, 145, 109, 72, 36}));
    // Otherwise four values lie between them in fifths, index 2 being 255 / 5 = 51, and indexes 6
    // and 7 stand for 0 and 255.
    EXPECT_EQ(alphas(0, 255), (std::vector<int>{0, 255, 51, 102, 153, 204, 0, 255}));
}

TEST(DdsLevels, OddSizesKeepTheirPixelsAndEveryMipLevelIsRead) {
    const DdsImage image = Decoded(OddSizedDxt1WithMips());
    ASSERT_EQ(image.levels.size(), 3u);
    const DdsLevel& full = image.levels[0];
    EXPECT_EQ(full.width, 5);
    EXPECT_EQ(full.height, 3);
    // The two blocks cover 8 x 4 pixels, but the level keeps only the picture's own 15.
    EXPECT_EQ(full.rgba.size(), 5u * 3u * 4u);
    // Column 3 is the last of the red block and column 4 the first of the blue one, so these
    // checks find an error in where a block is placed or cut.
    EXPECT_EQ(PixelAt(full, 3, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(full, 4, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(full, 4, 2), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(image.levels[1].width, 2);
    EXPECT_EQ(image.levels[1].height, 1);
    EXPECT_EQ(PixelAt(image.levels[1], 1, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(image.levels[2].width, 1);
    EXPECT_EQ(PixelAt(image.levels[2], 0, 0), (Pixel{255, 255, 255, 255}));
}

TEST(DdsErrors, DamagedHeadersAndShortDataFailWithAReason) {
    const Bytes good = OddSizedDxt1WithMips();
    // Each change is made to a fresh copy, so a case has only its own damage.
    const auto changed = [&](size_t offset, uint32_t value) {
        Bytes bytes = good;
        PutU32(bytes, offset, value);
        return bytes;
    };
    const auto withDepth = [&](uint32_t depth) {
        Bytes bytes = changed(DepthAt, depth);
        // The flags are stored low byte first, so bit 23 is the top bit of their third byte.
        // Without this flag the depth field would not count.
        bytes.at(FlagsAt + 2) |= 0x80;  // the depth flag, 0x800000
        return bytes;
    };
    Decoded(withDepth(1));  // a depth of 1 is still a flat picture
    Bytes sharedByte = DdsFile(1, 1, 0, A8R8G8B8, {0, 0, 0, 0});
    // Green now has the same mask as red, and channels that share bits are refused.
    PutU32(sharedByte, GreenMaskAt, 0xFF0000);
    // The limits show in the numbers: 16385 is one more than the longest side taken, and 5 x 3 has
    // three levels (5 x 3, 2 x 1, 1 x 1), so a count of 4 is one too many.
    const struct {
        Bytes file;
        const char* error;
    } cases[] = {
        {{}, "not a DDS file"},
        {changed(0, FourCc("DDX ")), "not a DDS file"},
        {Bytes(good.begin(), good.begin() + 100), "truncated header"},
        {changed(HeaderSizeAt, 123), "bad header size"},
        {changed(WidthAt, 0), "bad size 0 x 3"},
        {changed(WidthAt, 16385), "too large 16385 x 3"},
        {changed(MipMapCountAt, 4), "bad mip level count 4"},
        {changed(FourCcAt, FourCc("DXT2")), "unsupported format DXT2"},
        {changed(Caps2At, 0x200), "cube maps are not supported"},
        {changed(Caps2At, 0x200000), "volume textures are not supported"},
        {withDepth(4), "volume textures are not supported"},
        {[] {
             // Two bytes are a whole pixel at 16 bits, so the data is long enough and the format
             // is what fails.
             Bytes b = DdsFile(1, 1, 0, X8R8G8B8, {0, 0});
             PutU32(b, BitCountAt, 16);
             return b;
         }(),
         "unsupported pixel format"},
        {sharedByte, "unsupported pixel format"},
        {Bytes(good.begin(), good.end() - 1), "truncated mip level 2"},
        // A picture of a gigabyte claimed by a header alone fails before anything is made.
        {DdsFile(16384, 16384, 15, A8R8G8B8, {}), "truncated mip level 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeError(c.file), c.error);
    }
}

TEST(DdsErrors, EveryShortenedOrCorruptedFileIsReadSafely) {
    // One DXT5 block covers the 3 x 2 level, and the 16 bytes appended below are the block of the
    // 1 x 1 level. The file is 128 + 32 = 160 bytes long.
    Bytes payload = InterpolatedAlphaBlock(200, 10, {7, 6, 5});
    Append(payload, ColourBlock(Red565, Blue565, FirstFour));
    Bytes file = DdsFile(3, 2, 2, Dxt5, payload);
    Append(file, Bytes(16, 0x5A));
    // Both levels are needed in full, so every length from 0 to 159 must fail with a reason.
    for (size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(DecodeError(Bytes(file.begin(), file.begin() + length)).empty()) << length;
    }
    // Random damage either fails with a reason or gives levels whose sizes match their pixels;
    // the sanitizer build catches any read out of bounds.
    std::mt19937 random(7);
    // The header is 128 of the 160 bytes, so about four hits in five land there. Hits that change
    // only block data still decode, since any bits make a valid block.
    for (int round = 0; round < 300; ++round) {
        Bytes damaged = file;
        for (int hit = 0; hit < 3; ++hit) {
            damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        }
        DdsImage image;
        std::string error;
        if (DecodeDds(damaged.data(), damaged.size(), image, error)) {
            for (const DdsLevel& level : image.levels) {
                // A damaged size may still be accepted, so the check uses the size the level
                // reports and not that of the original file.
                EXPECT_EQ(level.rgba.size(), static_cast<size_t>(level.width) * level.height * 4);
            }
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(DdsFiles, ReadsAFileOrSaysWhyNot) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("dds_files_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const Bytes good = OddSizedDxt1WithMips();
    const auto write = [&](const char* name, const Bytes& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is handed back.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    };

    DdsImage image;
    std::string error;
    ASSERT_TRUE(ReadDdsFile(write("good.dds", good).c_str(), CommonTextureLimit, image, error))
        << error;
    EXPECT_EQ(image.levels.size(), 3u);
    EXPECT_EQ(image.levels[0].rgba, Decoded(good).levels[0].rgba);

    const std::string missing = (folder / "missing.dds").string();
    // Eight bytes are the whole block of the last level, so levels 0 and 1 are intact and the
    // error names level 2.
    const std::string shortFile = write("short.dds", Bytes(good.begin(), good.end() - 8));
    const std::string hugeClaim = write("huge.dds", DdsFile(16384, 16384, 15, A8R8G8B8, {1, 2, 3}));
    // As long as it claims, but holes on disk: reading its pixels would take a gigabyte of
    // zeros, and the device a gigabyte and a half.
    const std::string sparse = write("sparse.dds", DdsFile(16384, 16384, 0, A8R8G8B8, {}));
    // The length now matches the header's claim, so the file is not truncated and the size limit
    // must refuse it. The picture is 1024 MiB and its full chain a third more, 1365.3, given as
    // 1366 in the message.
    std::filesystem::resize_file(sparse, 128 + uint64_t{16384} * 16384 * 4);
    const std::string pipe = (folder / "pipe.dds").string();
    // Opening a named pipe for reading normally waits for a writer, and none comes here, so the
    // reader must tell what the path is without waiting.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        TextureLimit limit;
        std::string error;
    } cases[] = {
        {missing, CommonTextureLimit, "file not found"},
        {shortFile, CommonTextureLimit, "truncated mip level 2"},
        {hugeClaim, CommonTextureLimit, "truncated mip level 0"},
        {folder.string(), CommonTextureLimit, "is a folder"},
        {pipe, CommonTextureLimit, "is a named pipe"},
        {sparse, CommonTextureLimit,
         "too large for the device: 16384 x 16384 needs 1366 MiB with its mip levels, more than "
         "the 256 MiB a texture may take"},
        {write("side.dds", good),
         {4, TextureMemoryBudget},
         "too large for the device: 5 x 3 (it takes no side longer than 4)"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadDdsFile(c.path.c_str(), c.limit, image, error)) << c.path;
        EXPECT_EQ(error, c.error);
        // The image still holds the good picture's levels when the loop starts, so this shows that
        // a failed read clears what was there.
        EXPECT_TRUE(image.levels.empty());
    }
    std::filesystem::remove_all(folder);
}

// A picture at the limit is taken: the limit counts the full chain, not the file's own levels.
TEST(DdsFiles, TakesAPictureThatJustFitsTheLimit) {
    const Bytes good = OddSizedDxt1WithMips();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                       ("dds_fits_" + std::to_string(getpid()) + ".dds");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()),
               static_cast<std::streamsize>(good.size()));
    DdsImage image;
    std::string error;
    // Both limits are met exactly, the longer side of 5 and the bytes of the full chain, so
    // equality must pass. One byte less must fail.
    EXPECT_TRUE(ReadDdsFile(path.c_str(), {5, FullChainBytes(5, 3)}, image, error)) << error;
    EXPECT_FALSE(ReadDdsFile(path.c_str(), {5, FullChainBytes(5, 3) - 1}, image, error));
    std::filesystem::remove(path);
}
