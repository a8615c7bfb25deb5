// The DDS reader's 24-bit pixels and DX10 headers, on hand-built files and on files that
// ImageMagick writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dds.h"
#include "platform/dds_file_builder.h"

namespace {

using namespace dds_test;
using Bytes = std::vector<uint8_t>;
using Pixel = std::array<uint8_t, 4>;

// Level pixels lie row by row, top row first, four bytes each in the order red, green, blue,
// alpha. In a level 3 wide, pixel (2, 0) starts at byte 8. The coordinates must lie inside the
// level, which must hold decoded pixels.
Pixel PixelAt(const DdsLevel& level, int x, int y) {
    const size_t at = static_cast<size_t>((y * level.width + x) * 4);
    return {level.rgba[at], level.rgba[at + 1], level.rgba[at + 2], level.rgba[at + 3]};
}

// Folds the result into one string, empty on success and the reason on failure, so that a single
// comparison checks both and a mismatch prints the reason.
std::string Decode(const Bytes& file, DdsImage& image) {
    std::string error;
    return DecodeDds(file.data(), file.size(), image, error) ? "" : error;
}

// The masks apply to the pixel's bytes read as a little-endian number. The bytes 33 22 11 make
// 0x112233, so this format finds red 0x11 in the third byte, while the one below finds red 0x33 in
// the first.
inline constexpr PixelFormat R8G8B8{RgbPixels, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0};
inline constexpr PixelFormat B8G8R8{RgbPixels, 0, 24, 0xFF, 0xFF00, 0xFF0000, 0};

// Level 0 takes 3 * 2 * 3 = 18 bytes and level 1 the last 3, 21 in all. A reader that padded its
// rows to 12 bytes would look for level 1 at byte 24, past the end.
TEST(DdsFormats, ReadsTwentyFourBitPixelsPackedWithoutPadding) {
    // 3 x 2 pixels of 3 bytes, rows not padded to 4, then a 1 x 1 level right after.
    const Bytes payload = {0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0xFF, 0xFF,
                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x02, 0x01};
    struct Case {
        const char* name;
        PixelFormat format;
        Pixel first, mip;
    };
    const Case cases[] = {
        {"R8G8B8", R8G8B8, {0x11, 0x22, 0x33, 255}, {0x01, 0x02, 0x03, 255}},
        {"B8G8R8", B8G8R8, {0x33, 0x22, 0x11, 255}, {0x03, 0x02, 0x01, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DdsImage image;
        ASSERT_EQ(Decode(DdsFile(3, 2, 2, c.format, payload), image), "");
        ASSERT_EQ(image.levels.size(), 2u);
        EXPECT_EQ(PixelAt(image.levels[0], 0, 0), c.first);
        // Green is the middle byte in both formats, so one value serves both cases.
        EXPECT_EQ(PixelAt(image.levels[0], 2, 0)[1], 0x88);
        EXPECT_EQ(PixelAt(image.levels[0], 0, 1), (Pixel{255, 255, 255, 255}));
        EXPECT_EQ(PixelAt(image.levels[1], 0, 0), c.mip);
        // Without its last byte the file has two of the three bytes that level 1 needs. This comes
        // last because it decodes into the image that the checks above read.
        EXPECT_EQ(
            Decode(DdsFile(3, 2, 2, c.format, Bytes(payload.begin(), payload.end() - 1)), image),
            "truncated mip level 1");
    }
}

// A file whose header hands the format to a DX10 extension.
Bytes Dx10File(uint32_t width, uint32_t height, uint32_t dxgiFormat, const Bytes& payload,
               uint32_t dimension = 3, uint32_t flags = 0, uint32_t arraySize = 1) {
    // The empty payload ends the file at byte 128, where the five extension fields must follow
    // directly. They take 20 bytes, so the pixels start at byte 148.
    Bytes file = DdsFile(width, height, 0, PixelFormat{FourCcPixels, FourCc("DX10")}, {});
    for (const uint32_t field : {dxgiFormat, dimension, flags, arraySize, 0u}) {
        AppendU32(file, field);
    }
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

// A block of one colour, 565 red.
Bytes RedBlock() {
    // Both end colours are 0xF800, stored low byte first, and the zero index bits make every pixel
    // take the first one.
    return {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
}

TEST(DdsFormats, Dx10HeadersDescribeTheSameFormats) {
    const Bytes word = {0x11, 0x22, 0x33, 0x80};  // one pixel, bytes as stored
    const Bytes red = RedBlock();
    // In BC2 and BC3 the 8 alpha bytes come before the 8 colour bytes, hence the order of the
    // inserts. A 4-bit alpha widens by a factor of 17: 8 * 17 = 136, which is 0x88.
    Bytes bc2 = Bytes(8, 0x88);  // explicit alpha 8 of 15 for every pixel
    bc2.insert(bc2.end(), red.begin(), red.end());
    Bytes bc3 = {0x80, 0x80, 0, 0, 0, 0, 0, 0};  // interpolated alpha, both ends 128
    bc3.insert(bc3.end(), red.begin(), red.end());
    struct Case {
        const char* name;
        uint32_t dxgiFormat;
        Bytes payload;
        Pixel expected;
    };
    // The sRGB formats expect the stored bytes unchanged, with no conversion to linear values.
    // B8G8R8X8 expects 255 although the fourth stored byte is 0x80, since that byte is not alpha
    // there.
    const Case cases[] = {
        {"R8G8B8A8", 28, word, {0x11, 0x22, 0x33, 0x80}},
        {"R8G8B8A8 sRGB", 29, word, {0x11, 0x22, 0x33, 0x80}},
        {"B8G8R8A8", 87, word, {0x33, 0x22, 0x11, 0x80}},
        {"B8G8R8X8", 88, word, {0x33, 0x22, 0x11, 255}},
        {"BC1", 71, RedBlock(), {255, 0, 0, 255}},
        {"BC2", 74, bc2, {255, 0, 0, 0x88}},
        {"BC3 sRGB", 78, bc3, {255, 0, 0, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One uncompressed pixel is 4 bytes and a block is 8 or 16, so the payload size tells
        // whether the picture must be 1 x 1 or a whole 4 x 4 block.
        const bool compressed = c.payload.size() > 4;
        DdsImage image;
        ASSERT_EQ(Decode(Dx10File(compressed ? 4 : 1, compressed ? 4 : 1, c.dxgiFormat, c.payload),
                         image),
                  "");
        EXPECT_EQ(PixelAt(image.levels[0], 0, 0), c.expected);
    }
}

TEST(DdsFormats, Dx10HeadersItCannotTakeFailWithAReason) {
    // This file is 128 + 20 + 8 = 156 bytes long. Cut to 140 it ends inside the extension, and cut
    // by one byte it ends inside the only block. The other cases each change one extension field.
    const Bytes good = Dx10File(4, 4, 71, RedBlock());
    const struct {
        Bytes file;
        const char* error;
    } cases[] = {
        {Bytes(good.begin(), good.begin() + 140), "truncated header"},
        {Bytes(good.begin(), good.end() - 1), "truncated mip level 0"},
        {Dx10File(4, 4, 2, RedBlock()), "unsupported DX10 format 2"},
        {Dx10File(4, 4, 71, RedBlock(), 2), "unsupported resource dimension 2"},
        {Dx10File(4, 4, 71, RedBlock(), 4), "volume textures are not supported"},
        {Dx10File(4, 4, 71, RedBlock(), 3, 0x4), "cube maps are not supported"},
        {Dx10File(4, 4, 71, RedBlock(), 3, 0, 2), "texture arrays are not supported"},
    };
    for (const auto& c : cases) {
        DdsImage image;
        EXPECT_EQ(Decode(c.file, image), c.error);
        EXPECT_TRUE(image.levels.empty());
    }
}

// ImageMagick's convert, when the test command has installed it.
bool HaveImageMagick() {
    // The status is that of grep, the last command in the pipe. It is 0 only if the output names
    // ImageMagick, so another program called convert does not count.
    return std::system("convert -version 2>/dev/null | grep -q ImageMagick") == 0;
}

TEST(DdsFormats, ReadsWhatImageMagickWrites) {
    if (!HaveImageMagick()) {
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    }
    // The process id keeps test processes that run at the same time out of each other's files.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("dds_imagemagick_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // 8 x 8 in four blocks of one colour each, which every format stores exactly: red, green,
    // blue and white, with alphas 255, 128, 64 and 255 in the picture that has alpha.
    const Pixel blocks[4] = {
        {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 64}, {255, 255, 255, 255}};
    // Writes a PAM picture, a text header followed by raw bytes. Without alpha it writes the first
    // three bytes of each pixel and drops the fourth.
    const auto write = [&](const char* name, bool alpha) {
        std::ofstream file(folder / name, std::ios::binary);
        file << "P7\nWIDTH 8\nHEIGHT 8\nDEPTH " << (alpha ? 4 : 3) << "\nMAXVAL 255\nTUPLTYPE "
             << (alpha ? "RGB_ALPHA" : "RGB") << "\nENDHDR\n";
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Integer division picks the quarter: pixel (5, 2) gives 0 * 2 + 1, the green
                // block.
                const Pixel& p = blocks[(y / 4) * 2 + x / 4];
                file.write(reinterpret_cast<const char*>(p.data()), alpha ? 4 : 3);
            }
        }
    };
    write("opaque.pam", false);
    write("alpha.pam", true);
    struct Case {
        const char* source;
        const char* compression;
        bool alpha;
    };
    const Case cases[] = {
        {"opaque.pam", "none", false},  // 24-bit
        {"alpha.pam", "none", true},    // 32-bit with alpha
        {"opaque.pam", "dxt1", false},
        {"alpha.pam", "dxt5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.compression);
        // Each case overwrites the same output file, so it must be read before the next
        // conversion.
        const std::string out = (folder / "out.dds").string();
        const std::string command = "convert " + (folder / c.source).string() +
                                    " -define dds:compression=" + c.compression + " " + out;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        DdsImage image;
        std::string error;
        ASSERT_TRUE(ReadDdsFile(out.c_str(), CommonTextureLimit, image, error)) << error;
        // ImageMagick writes the whole chain down to 1 x 1.
        ASSERT_EQ(image.levels.size(), 4u);
        for (int block = 0; block < 4; ++block) {
            Pixel expected = blocks[block];
            if (!c.alpha) {
                expected[3] = 255;
            }
            // Takes one pixel inside each block: block 3 is read at (5, 6). The four colours
            // differ, so a flipped or mirrored picture fails.
            EXPECT_EQ(PixelAt(image.levels[0], (block % 2) * 4 + 1, (block / 2) * 4 + 2), expected)
                << "block " << block;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
