// The best-score file on real files: the update at game over, the read, and failures that keep
// the record.
#include "store/best_score.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rules/game_state.h"
#include "store/stored_number.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each test runs in a fresh folder of its own, holding an empty Data folder.
class BestScoreFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory("Data");
        ResetGameStateToStart();
        ResetBestScoreToStart();
    }

    // What UpdateBestScore said on stderr, run `times` times at game over with `score`.
    std::string Update(int32_t score, int times = 1) {
        GameState.Score = score;
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < times; ++i) UpdateBestScore();
        return ::testing::internal::GetCapturedStderr();
    }

    // What ReadBestScore said on stderr.
    static std::string Read() {
        ::testing::internal::CaptureStderr();
        ReadBestScore();
        return ::testing::internal::GetCapturedStderr();
    }

    TemporaryWorkingFolder folder_;
};

}  // namespace

namespace {

struct UpdateCase {
    const char* stored;
    int32_t score;
    const char* expected;
};

void PrintTo(const UpdateCase& c, std::ostream* out) {
    *out << '"' << c.stored << "\" and " << c.score;
}

class BestScoreUpdate : public BestScoreFileTest,
                        public ::testing::WithParamInterface<UpdateCase> {};

}  // namespace

TEST_P(BestScoreUpdate, LeavesExactlyTheBetterNumberInTheFile) {
    Write(BestScoreFile, GetParam().stored);
    Update(GetParam().score);
    EXPECT_EQ(Content(BestScoreFile), GetParam().expected);
    EXPECT_FALSE(fs::exists(std::string(BestScoreFile) + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    StoredTexts, BestScoreUpdate,
    ::testing::Values(UpdateCase{"1200", 1500, "1500"}, UpdateCase{"1500", 1500, "1500"},
                      UpdateCase{"1500", 900, "1500"},
                      // The new text is shorter than the old: no tail of the old may stay.
                      UpdateCase{" 42\n", 100, "100"}, UpdateCase{"-5", 0, "0"},
                      UpdateCase{"0x10", 16, "0x10"}, UpdateCase{"0x10", 17, "17"},
                      // Octal after a leading 0: 017 is 15.
                      UpdateCase{"017", 16, "16"}, UpdateCase{"017", 15, "017"},
                      UpdateCase{"99999999999", 2000000000, "99999999999"},
                      UpdateCase{"garbage", 10, "10"}, UpdateCase{"", 0, ""}));

TEST_F(BestScoreFileTest, AnEqualScoreKeepsTheRecordsDate) {
    Write(BestScoreFile, "1500");
    const auto old = fs::last_write_time(BestScoreFile) - std::chrono::hours(24);
    fs::last_write_time(BestScoreFile, old);
    Update(1500, 3);
    EXPECT_EQ(fs::last_write_time(BestScoreFile), old);
    Update(1501);
    EXPECT_NE(fs::last_write_time(BestScoreFile), old);
}

TEST_F(BestScoreFileTest, AMissingFileIsCreatedAtTheFirstRecordOnly) {
    Update(0);
    EXPECT_FALSE(fs::exists(BestScoreFile));
    EXPECT_EQ(Update(250), "");
    EXPECT_EQ(Content(BestScoreFile), "250");
}

TEST_F(BestScoreFileTest, TheReplacedFileKeepsItsPermissions) {
    Write(BestScoreFile, "5");
    fs::permissions(BestScoreFile,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Update(6);
    EXPECT_EQ(fs::status(BestScoreFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(BestScoreFileTest, AFailedWriteKeepsTheOldRecordAndSaysSoOnce) {
    Write(BestScoreFile, "1200");
    // A folder in the way of the temporary file makes the write fail, even for root.
    fs::create_directory(std::string(BestScoreFile) + ".tmp");
    const std::string said = Update(1500, 5);
    EXPECT_EQ(Content(BestScoreFile), "1200");
    EXPECT_NE(said.find("Data/highestscore.hs"), std::string::npos) << said;
    EXPECT_NE(said.find("1500"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;

    fs::remove(std::string(BestScoreFile) + ".tmp");
    EXPECT_EQ(Update(1500), "");
    EXPECT_EQ(Content(BestScoreFile), "1500");
}

TEST_F(BestScoreFileTest, AnUnreadableRecordIsNeverWrittenOver) {
    // A folder under the file's name cannot be read: the record it might be is left alone.
    fs::create_directory(BestScoreFile);
    const std::string said = Update(1500, 3);
    EXPECT_TRUE(fs::is_directory(BestScoreFile));
    EXPECT_NE(said.find("Data/highestscore.hs"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(BestScoreFileTest, GarbageIsNamedOnceAndTakenAsZero) {
    Write(BestScoreFile, "garbage");
    const std::string said = Update(0, 3);
    EXPECT_EQ(Content(BestScoreFile), "garbage");
    EXPECT_NE(said.find("Data/highestscore.hs"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(BestScoreFileTest, TheReadShowsTheStoredNumberOrKeepsTheLastOne) {
    Write(BestScoreFile, " 0x10\n");
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(BestScoreShown, 16);

    // A new record between two openings of the screen shows at the second.
    Update(1500);
    Read();
    EXPECT_EQ(BestScoreShown, 1500);

    for (const char* damaged : {"", "x12", "-"}) {
        Write(BestScoreFile, damaged);
        EXPECT_NE(Read().find("Data/highestscore.hs: "), std::string::npos) << damaged;
        EXPECT_EQ(BestScoreShown, 1500) << damaged;
    }
    fs::remove(BestScoreFile);
    EXPECT_NE(Read().find("Data/highestscore.hs: "), std::string::npos);
    EXPECT_EQ(BestScoreShown, 1500);
}

TEST(StoredNumber, ReadsAsPercentIDoes) {
    struct Case {
        const char* text;
        bool read;
        int32_t value;
    };
    const Case cases[] = {
        {"1200", true, 1200},
        {" \t\n42\n", true, 42},
        {"-5", true, -5},
        {"+7", true, 7},
        {"0x10", true, 16},
        {"0X1f", true, 31},
        {"010", true, 8},
        {"08", true, 0},
        {"12abc", true, 12},
        {"-0x10", true, -16},
        {"2147483647", true, 2147483647},
        {"2147483648", true, 2147483647},
        {"-99999999999", true, -2147483648},
        {"", false, 0},
        {"abc", false, 0},
        {"- 5", false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = -1;
        EXPECT_EQ(ParseStoredNumber(c.text, value), c.read) << '"' << c.text << '"';
        if (c.read) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(FormatStoredNumber(-5), "-5");
    EXPECT_EQ(FormatStoredNumber(1500), "1500");
}
