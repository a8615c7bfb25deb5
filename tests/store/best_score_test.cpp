// The best-score file on real files: the update at game over, the read, and what must never
// harm the record or stop the game: a file of another kind in its place, a huge file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/record_files.h"
#include "store/stored_number.h"

namespace fs = std::filesystem;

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
    EXPECT_EQ(OtherFilesInData(), std::vector<std::string>{});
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

TEST_F(BestScoreFileTest, GarbageIsNamedOnceAndTakenAsZero) {
    Write(BestScoreFile, "garbage");
    const std::string said = Update(0, 3);
    EXPECT_EQ(Content(BestScoreFile), "garbage");
    EXPECT_NE(said.find("Data/highestscore.hs"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

// Another program holding the lock (here: this one, through a second opening of the folder) holds
// the update off without stopping the game; the next pass after it lets go writes the record.
TEST_F(BestScoreFileTest, ALockedFolderPutsTheRecordOffAndEachProblemIsSaidOnce) {
    Write(BestScoreFile, "garbage");
    const int folder = open("Data", O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    EXPECT_EQ(Update(1500, 5),
              "Data/highestscore.hs: holds no number; taken as 0\n"
              "Data/highestscore.hs: is being written by another program; trying again\n");
    EXPECT_EQ(Content(BestScoreFile), "garbage");
    close(folder);
    EXPECT_EQ(Update(1500), "");
    EXPECT_EQ(Content(BestScoreFile), "1500");
}

TEST_F(BestScoreFileTest, TheReadShowsTheStoredNumberOrKeepsTheLastOne) {
    Write(BestScoreFile, " 0x10\n");
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(ShownScore, 16);

    // A new record between two openings of the screen shows at the second.
    Update(1500);
    Read();
    EXPECT_EQ(ShownScore, 1500);

    for (const char* damaged : {"", "x12", "-"}) {
        Write(BestScoreFile, damaged);
        EXPECT_NE(Read().find("Data/highestscore.hs: "), std::string::npos) << damaged;
        EXPECT_EQ(ShownScore, 1500) << damaged;
    }
    fs::remove(BestScoreFile);
    EXPECT_NE(Read().find("Data/highestscore.hs: "), std::string::npos);
    EXPECT_EQ(ShownScore, 1500);
}

TEST_F(BestScoreFileTest, TheRecordToBeatIsWhatTheUpdateComparesWith) {
    EXPECT_EQ(RecordToBeat(), 0) << "no file";
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"1500\n", 1500}, {"0", 0}, {"garbage", 0}, {"", 0}};
    for (const auto& [text, record] : cases) {
        Write(BestScoreFile, text);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RecordToBeat(), record) << text;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the update says what is wrong";
    }
    // A file that cannot be read might hold any record: no game can be said to have beaten it.
    fs::remove(BestScoreFile);
    fs::create_directory(BestScoreFile);
    EXPECT_EQ(RecordToBeat(), std::nullopt);
}

namespace {

// Something else than a regular file under the record's name.
struct NotAFileCase {
    const char* kind;
    void (*make)();
    const char* reason;
    fs::file_type type;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) {
    *out << c.kind;
}

class BestScoreNotAFile : public BestScoreFileTest,
                          public ::testing::WithParamInterface<NotAFileCase> {};

void MakePipe() {
    ASSERT_EQ(mkfifo(BestScoreFile, 0600), 0);
}

void MakeDeviceLink() {
    fs::create_symlink("/dev/zero", BestScoreFile);
}

// The socket's file stays when the socket is closed; nothing listens on it.
void MakeSocket() {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string(BestScoreFile).copy(address.sun_path, sizeof address.sun_path - 1);
    const int bound = bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    close(listener);
    ASSERT_EQ(bound, 0);
}

void MakeFolder() {
    fs::create_directory(BestScoreFile);
    Write(fs::path(BestScoreFile) / "inside", "keep me");
}

}  // namespace

// A pipe would block the game in its open, a device that never ends would fill its memory; none
// of them is a record, and none may be written over: each is named once and left as it is.
TEST_P(BestScoreNotAFile, IsNamedOnceAndLeftAlone) {
    GetParam().make();
    const std::string said = Update(1500, 3);
    EXPECT_EQ(said, std::string(BestScoreFile) + ": " + GetParam().reason +
                        "; the best score is not updated\n");
    EXPECT_EQ(fs::symlink_status(BestScoreFile).type(), GetParam().type);
    EXPECT_EQ(OtherFilesInData(), std::vector<std::string>{});

    ShownScore = 7;
    EXPECT_EQ(Read(), std::string(BestScoreFile) + ": " + GetParam().reason + "\n");
    EXPECT_EQ(ShownScore, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BestScoreNotAFile,
    ::testing::Values(NotAFileCase{"pipe", MakePipe, "is a named pipe", fs::file_type::fifo},
                      NotAFileCase{"device", MakeDeviceLink, "is a device", fs::file_type::symlink},
                      NotAFileCase{"socket", MakeSocket, "cannot open: No such device or address",
                                   fs::file_type::socket},
                      NotAFileCase{"folder", MakeFolder, "is a folder", fs::file_type::directory}));

TEST_F(BestScoreFileTest, AFolderInTheRecordsPlaceKeepsWhatItHolds) {
    MakeFolder();
    Update(1500);
    EXPECT_EQ(Content(fs::path(BestScoreFile) / "inside"), "keep me");
}

// Files of gigabytes, holes that read as NUL bytes: only their start is read, so the update runs
// on every pass as on a record of a few bytes, and what a number there says still holds.
TEST_F(BestScoreFileTest, AHugeFileIsReadByItsStartOnly) {
    constexpr uintmax_t EightGigabytes = uintmax_t{8} << 30;
    const struct {
        const char* start;
        const char* said;
        bool replaced;
    } cases[] = {
        {"2000", "", false},
        {"", "Data/highestscore.hs: holds no number; taken as 0\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ResetBestScoreToStart();
        Write(BestScoreFile, c.start);
        fs::resize_file(BestScoreFile, EightGigabytes);
        EXPECT_EQ(Update(1500, 3), c.said);
        if (c.replaced) {
            EXPECT_EQ(Content(BestScoreFile), "1500");
        } else {
            EXPECT_EQ(fs::file_size(BestScoreFile), EightGigabytes);
            EXPECT_EQ(Read(), "");
            EXPECT_EQ(ShownScore, 2000);
        }
    }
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
