// Loading a texture file into the device: the picture arrives whole, or a reason and no texture.
#include "platform/texture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dds_file_builder.h"
#include "platform/sim/recording_device.h"

// Writes a small DDS file, loads it with LoadTextureFile into a RecordingDevice and compares the
// recorded picture with the pixels written. It then tries a missing file, and the good file again
// under a lower device limit, and checks for a null texture and the exact reason.
TEST(TextureFile, MakesATextureOfTheFilesPictureOrSaysWhyNot) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "textures";
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> bytes = dds_test::DdsFile(1, 2, 0, dds_test::A8R8G8B8, {});
    // One pixel for each of the two rows, as alpha, red, green, blue from the top byte down. The
    // picture holds red, green, blue, alpha, so 0x80405060 is expected as 40 50 60 80.
    for (uint32_t pixel : {0xFF102030u, 0x80405060u}) {
        dds_test::AppendU32(bytes, pixel);
    }
    const std::string good = (folder / "good.dds").string();
    std::ofstream(good, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    RecordingDevice device(64, 64);
    std::string error;
    Texture* texture = LoadTextureFile(device, good.c_str(), error);
    ASSERT_NE(texture, nullptr) << error;
    const DdsImage* image = RecordingDevice::ImageOf(texture);
    EXPECT_EQ(image->levels[0].height, 2);
    EXPECT_EQ(image->levels[0].rgba,
              (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x80}));
    texture->Release();

    EXPECT_EQ(LoadTextureFile(device, (folder / "missing.dds").string().c_str(), error), nullptr);
    EXPECT_EQ(error, "file not found");
    // The device's own limit, not the reader's.
    device.SetLargestTexture({1, TextureMemoryBudget});
    // The same file loaded before; now its height of 2 exceeds the limit of 1.
    EXPECT_EQ(LoadTextureFile(device, good.c_str(), error), nullptr);
    EXPECT_EQ(error, "too large for the device: 1 x 2 (it takes no side longer than 1)");
    // The good texture was released above, so zero shows that neither failed load left an object
    // behind.
    EXPECT_EQ(device.LiveObjects(), 0);
    std::filesystem::remove_all(folder);
}
