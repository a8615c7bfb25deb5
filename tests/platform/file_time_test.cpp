// A file's last-write time in the time zone set at the moment of asking.
#include "platform/file_time.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Sets TZ for the test and puts back what was there.
class ZoneOverride {
  public:
    ZoneOverride() {
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
        }
    }
    ~ZoneOverride() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void Set(const char* zone) { setenv("TZ", zone, 1); }

  private:
    std::optional<std::string> saved_;
};

std::string Text(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

}  // namespace

TEST(FileTime, GivesTheWriteTimeInTheZoneSetNow) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "dated.hs").string();
    std::ofstream(path) << "1500";
    // 2023-12-31 20:15:42 UTC: the last evening of the year in one zone, New Year in another.
    const timespec times[2] = {{1704053742, 0}, {1704053742, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    ZoneOverride zone;
    const struct {
        const char* zone;
        const char* expected;
    } cases[] = {
        {"UTC0", "2023-12-31 20:15:42"},
        {"JST-9", "2024-01-01 05:15:42"},  // nine hours east of UTC
        {"UTC0", "2023-12-31 20:15:42"},   // and back: each call reads the zone anew
    };
    for (const auto& c : cases) {
        zone.Set(c.zone);
        const std::optional<LocalDateTime> time = FileLocalWriteTime(path.c_str());
        ASSERT_TRUE(time.has_value()) << c.zone;
        EXPECT_EQ(Text(*time), c.expected) << c.zone;
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(FileLocalWriteTime(path.c_str()).has_value());
}
