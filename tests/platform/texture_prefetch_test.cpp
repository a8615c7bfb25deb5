// Texture files read ahead: each picture handed over once, and only while its file is the one
// that was read; anything else is left for the loader to read as it finds it.
#include "platform/texture_prefetch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/dds_file_builder.h"
#include "platform/sim/recording_device.h"
#include "platform/texture_file.h"

namespace {

void WritePixel(const std::string& path, uint32_t argb) {
    std::vector<uint8_t> bytes = dds_test::DdsFile(1, 1, 0, dds_test::A8R8G8B8, {});
    dds_test::AppendU32(bytes, argb);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

uint8_t Red(const DdsImage& image) {
    return image.levels[0].rgba[0];
}

class TexturePrefetch : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_);
        WritePixel(first_, 0xFF100000u);
        WritePixel(second_, 0xFF200000u);
    }
    void TearDown() override {
        StopPrefetchingTextures();
        std::filesystem::remove_all(folder_);
    }

    // A folder of each test's own process: the cases run side by side, each alone and all in one
    // binary, at the same time.
    const std::filesystem::path folder_ =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("prefetch_") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         std::to_string(getpid()));
    const std::string first_ = (folder_ / "first.dds").string();
    const std::string second_ = (folder_ / "second.dds").string();
    const std::string missing_ = (folder_ / "missing.dds").string();
};

TEST_F(TexturePrefetch, HandsAPictureOverOnceWhileItsFileIsUnchanged) {
    PrefetchTextureFiles({first_, second_, missing_});
    const std::optional<DdsImage> first = TakePrefetchedTexture(first_);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Red(*first), 0x10);
    EXPECT_FALSE(TakePrefetchedTexture(first_).has_value());
    // Files are read in order, so once the missing one is done the second has been read.
    EXPECT_FALSE(TakePrefetchedTexture(missing_).has_value());
    EXPECT_FALSE(TakePrefetchedTexture((folder_ / "never_asked.dds").string()).has_value());

    const auto readAt = std::filesystem::last_write_time(second_);
    WritePixel(second_, 0xFF300000u);
    std::filesystem::last_write_time(second_, readAt + std::chrono::seconds(2));
    EXPECT_FALSE(TakePrefetchedTexture(second_).has_value());
}

TEST_F(TexturePrefetch, LoaderReadsAChangedFileAsItNowIs) {
    PrefetchTextureFiles({second_, first_});
    ASSERT_TRUE(TakePrefetchedTexture(first_).has_value());  // the second is read by now
    const auto readAt = std::filesystem::last_write_time(second_);
    WritePixel(second_, 0xFF300000u);
    std::filesystem::last_write_time(second_, readAt + std::chrono::seconds(2));

    RecordingDevice device(64, 64);
    std::string error;
    Texture* texture = LoadTextureFile(device, second_.c_str(), error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(Red(*RecordingDevice::ImageOf(texture)), 0x30);
    texture->Release();
}

TEST_F(TexturePrefetch, ATakeOfALaterFileIsNotHeldUpByPicturesNobodyTook) {
    // A picture of 64 MB fills the room ahead of the loader; the worker then waits, and a take of
    // a file after it comes back at once, for the loader to read that file itself.
    const std::string large = (folder_ / "large.dds").string();
    std::vector<uint8_t> bytes = dds_test::DdsFile(4096, 4096, 0, dds_test::A8R8G8B8, {});
    bytes.resize(bytes.size() + size_t{4096} * 4096 * 4, 0xFF);
    std::ofstream(large, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    PrefetchTextureFiles({large, first_, second_});
    EXPECT_FALSE(TakePrefetchedTexture(second_).has_value());
    const std::optional<DdsImage> taken = TakePrefetchedTexture(large);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->levels[0].width, 4096);
}

TEST_F(TexturePrefetch, StoppingDropsWhatWasRead) {
    PrefetchTextureFiles({first_});
    StopPrefetchingTextures();
    EXPECT_FALSE(TakePrefetchedTexture(first_).has_value());
}

}  // namespace
