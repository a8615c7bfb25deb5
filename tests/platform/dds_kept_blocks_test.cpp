// Compressed pictures read as their blocks: the same picture as decoded, once decoded, and an
// opacity test on the blocks that agrees with their decoded alpha.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/dds.h"
#include "platform/dds_blocks.h"
#include "platform/dds_file_builder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Keeps the low 8 bits of one draw per byte. The generator is shared with the caller, so adding or
// reordering calls changes all data drawn later from the same seed.
Bytes RandomBytes(std::mt19937& random, size_t count) {
    Bytes bytes(count);
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(random());
    }
    return bytes;
}

// A file of random blocks: `levels` levels of a `width` x `height` picture.
Bytes RandomFile(BlockFormat format, uint32_t width, uint32_t height, uint32_t levels,
                 std::mt19937& random) {
    const dds_test::PixelFormat pixels = format == BlockFormat::Dxt1   ? dds_test::Dxt1
                                         : format == BlockFormat::Dxt3 ? dds_test::Dxt3
                                                                       : dds_test::Dxt5;
    Bytes payload;
    for (uint32_t level = 0; level < levels; ++level) {
        // Sides halve, rounding down, and stop at 1: a 5 x 3 picture goes on with 2 x 1 and 1 x 1.
        // The blocks of each level follow those of the level before without a gap.
        const auto w = static_cast<int32_t>(std::max(1u, width >> level));
        const auto h = static_cast<int32_t>(std::max(1u, height >> level));
        const Bytes blocks = RandomBytes(random, LevelBlockBytes(format, w, h));
        payload.insert(payload.end(), blocks.begin(), blocks.end());
    }
    return dds_test::DdsFile(width, height, levels, pixels, payload);
}

TEST(DdsKeptBlocks, DecodeToTheSamePictureAsReadingDecoded) {
    struct Case {
        BlockFormat format;
        uint32_t width, height, levels;
    };
    // Sizes off the 4 x 4 grid, so that edge blocks reach past the picture.
    const Case cases[] = {{BlockFormat::Dxt1, 8, 8, 4},
                          {BlockFormat::Dxt3, 5, 3, 3},
                          {BlockFormat::Dxt5, 6, 10, 4},
                          {BlockFormat::Dxt5, 1, 1, 1}};
    // A fixed seed gives the same files on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Bytes file = RandomFile(c.format, c.width, c.height, c.levels, random);
        DdsImage decoded, kept;
        std::string error;
        ASSERT_TRUE(DecodeDds(file.data(), file.size(), decoded, error)) << error;
        ASSERT_TRUE(DecodeDds(file.data(), file.size(), kept, error, DdsBlocks::Keep)) << error;
        ASSERT_EQ(kept.keptBlocks, c.format);
        ASSERT_EQ(kept.levels.size(), c.levels);
        // Walks the payload alongside the levels. Each level must hold exactly the file's bytes
        // from here on, and its length moves the position to the next level.
        size_t at = dds_test::PayloadAt;
        for (const DdsLevel& level : kept.levels) {
            EXPECT_TRUE(level.rgba.empty());
            EXPECT_EQ(level.blocks,
                      Bytes(file.begin() + static_cast<ptrdiff_t>(at),
                            file.begin() + static_cast<ptrdiff_t>(at + level.blocks.size())));
            at += level.blocks.size();
        }
        // The levels together must use up the payload, so a level that kept too few blocks fails
        // here even if its bytes matched.
        EXPECT_EQ(at, file.size());
        // Decoding the kept blocks afterwards must give what decoding while reading gave, and must
        // leave neither blocks nor the mark of a block format behind.
        const DdsImage decodedLater = DecodedImage(kept);
        EXPECT_FALSE(decodedLater.keptBlocks.has_value());
        for (size_t level = 0; level < decoded.levels.size(); ++level) {
            EXPECT_EQ(decodedLater.levels[level].width, decoded.levels[level].width);
            EXPECT_EQ(decodedLater.levels[level].height, decoded.levels[level].height);
            EXPECT_EQ(decodedLater.levels[level].rgba, decoded.levels[level].rgba);
            EXPECT_TRUE(decodedLater.levels[level].blocks.empty());
        }
    }
}

TEST(DdsKeptBlocks, UncompressedFilesComeAsPixelsEither) {
    Bytes file = dds_test::DdsFile(1, 1, 0, dds_test::A8R8G8B8, {});
    // The word is stored as the bytes 30 20 10 80. Its masks give red 0x10, green 0x20, blue 0x30
    // and alpha 0x80, the order expected below. Asking to keep blocks changes nothing for such a
    // file.
    dds_test::AppendU32(file, 0x80102030u);
    DdsImage image;
    std::string error;
    ASSERT_TRUE(DecodeDds(file.data(), file.size(), image, error, DdsBlocks::Keep)) << error;
    EXPECT_FALSE(image.keptBlocks.has_value());
    EXPECT_EQ(image.levels[0].rgba, (Bytes{0x10, 0x20, 0x30, 0x80}));
}

// Random blocks rarely hit the opaque cases (DXT5 ends of 255, DXT3 nibbles of 15): half the
// bytes are drawn from the values that make them.
Bytes LeaningBlock(BlockFormat format, std::mt19937& random) {
    Bytes block = RandomBytes(random, BlockBytes(format));
    for (uint8_t& byte : block) {
        // About a quarter of the bytes become 0xFF and a quarter 0x00, and the rest stay random.
        // One 0xFF byte is an alpha end of 255 in DXT5 or two alphas of 15 in DXT3.
        if (random() % 2 == 0) {
            byte = random() % 2 == 0 ? 0xFF : 0x00;
        }
    }
    return block;
}

TEST(DdsKeptBlocks, OpacityOfABlockMatchesItsDecodedAlpha) {
    std::mt19937 random(11);
    int opaque = 0, translucent = 0;
    for (const BlockFormat format : {BlockFormat::Dxt1, BlockFormat::Dxt3, BlockFormat::Dxt5}) {
        for (int i = 0; i < 20000; ++i) {
            const Bytes block = LeaningBlock(format, random);
            const BlockPixels pixels = DecodeBlock(format, block.data());
            // Goes through all 16 sizes from 1 x 1 to 4 x 4 every 16 blocks, as for blocks cut off
            // by the picture's edge. Block 6 gets 3 columns and 2 rows.
            const int columns = 1 + i % 4, rows = 1 + i / 4 % 4;
            bool decodedOpaque = true;
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < columns; ++x) {
                    // A decoded block has 16 bytes a row, so the alpha of pixel (2, 1) is byte 16
                    // + 8 + 3 = 27. Pixels outside the columns and rows are left out, as they must
                    // not affect the answer.
                    decodedOpaque =
                        decodedOpaque && pixels[static_cast<size_t>(y * 16 + x * 4 + 3)] == 255;
                }
            }
            // Stops at the first mismatch. The format and block number in the message, with the
            // fixed seed, are enough to find the block again.
            ASSERT_EQ(BlockIsOpaque(format, block.data(), columns, rows), decodedOpaque)
                << "format " << static_cast<int>(format) << ", block " << i;
            ++(decodedOpaque ? opaque : translucent);
        }
    }
    // Both answers come up often enough for the comparison to mean something.
    EXPECT_GT(opaque, 5000);
    // The two counts add up to 60000, 20000 blocks for each format.
    EXPECT_GT(translucent, 5000);
}

}  // namespace
