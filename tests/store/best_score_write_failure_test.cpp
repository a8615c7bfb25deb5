// The best-score file where a new record cannot be written: the player may not write it, or the
// disk takes no more. The record stays as it is, date and all, the problem is said once, and
// the record is kept again once the cause is gone.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "store/record_files.h"

namespace fs = std::filesystem;

namespace {

struct Player {
    uid_t user;
    gid_t group;
};

// Root writes anywhere, so when the tests run as root the player is `nobody`.
Player ThePlayer() {
    if (geteuid() != 0) {
        return {geteuid(), getegid()};
    }
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) {
        return {65534, 65534};
    }
    return {nobody->pw_uid, nobody->pw_gid};
}

// Makes this process the player; false when it cannot.
bool BecomePlayer() {
    if (geteuid() != 0) {
        return true;
    }
    return setgroups(0, nullptr) == 0 && setgid(ThePlayer().group) == 0 &&
           setuid(ThePlayer().user) == 0;
}

bool CanBecomePlayer() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(BecomePlayer() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Something that keeps a new record from being written, and its undoing: `refuse` and `mend`
// change the files, `inPlayer` is what the player's process does before its updates.
struct WriteFailureCase {
    const char* name;
    bool needsRoot;  // another user's file can only be made by root
    void (*refuse)();
    void (*mend)();
    void (*inPlayer)();
};

void PrintTo(const WriteFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class BestScoreWriteFailure : public ::testing::TestWithParam<WriteFailureCase> {
  protected:
    void SetUp() override {
        if (GetParam().needsRoot && geteuid() != 0) {
            GTEST_SKIP() << "only root can give the player a record of another user";
        }
        if (!CanBecomePlayer()) {
            GTEST_SKIP() << "root cannot become nobody here";
        }
        // The player's own folder, reachable through ours.
        fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read |
                                            fs::perms::others_exec);
        fs::create_directory("Data");
        Write(BestScoreFile, "1200");
        ASSERT_EQ(chown("Data", ThePlayer().user, ThePlayer().group), 0);
        ASSERT_EQ(chown(BestScoreFile, ThePlayer().user, ThePlayer().group), 0);
        recordDate_ = fs::last_write_time(BestScoreFile) - std::chrono::hours(24);
        fs::last_write_time(BestScoreFile, recordDate_);
    }

    // Runs the update `times` times at game over with Score 1500 in a child process that is the
    // player and has run `inPlayer` (when given), and gives back what it said on stderr.
    static std::string UpdateAsPlayer(int times, void (*inPlayer)() = nullptr) {
        int said[2];
        if (pipe(said) != 0) {
            return "no pipe for stderr";
        }
        const pid_t child = fork();
        if (child == 0) {
            close(said[0]);
            dup2(said[1], STDERR_FILENO);
            if (!BecomePlayer()) {
                _exit(1);
            }
            if (inPlayer != nullptr) {
                inPlayer();
            }
            ResetBestScoreToStart();
            for (int i = 0; i < times; ++i) {
                UpdateBestScore(1500);
            }
            _exit(0);
        }
        close(said[1]);
        std::string text;
        char buffer[256];
        ssize_t n = 0;
        while ((n = read(said[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, n);
        }
        close(said[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return text;
    }

    TemporaryWorkingFolder folder_;
    fs::file_time_type recordDate_;
};

void ReadOnlyRecord() {
    fs::permissions(BestScoreFile,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

void WritableRecord() {
    fs::permissions(BestScoreFile, fs::perms::owner_write, fs::perm_options::add);
}

void RecordOfAnotherUser() {
    ASSERT_EQ(chown(BestScoreFile, 0, 0), 0);
}

void RecordOfThePlayer() {
    ASSERT_EQ(chown(BestScoreFile, ThePlayer().user, ThePlayer().group), 0);
}

void ReadOnlyData() {
    fs::permissions("Data",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

void WritableData() {
    fs::permissions("Data", fs::perms::owner_write, fs::perm_options::add);
}

void Nothing() {}

// Files of this process may grow to one byte: a write of the temporary file starts, and fails
// as on a full disk, even for root.
void DiskTakesOneByteMore() {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit oneByte = {1, 1};
    setrlimit(RLIMIT_FSIZE, &oneByte);
}

}  // namespace

// Permissions on the file or its folder say the record is not to change (a rename over it
// would change it all the same); a write cut short leaves no temporary file behind.
TEST_P(BestScoreWriteFailure, KeepsTheRecordAsItIsAndSaysSoOnce) {
    GetParam().refuse();
    const std::string said = UpdateAsPlayer(5, GetParam().inPlayer);
    EXPECT_EQ(Content(BestScoreFile), "1200");
    EXPECT_EQ(fs::last_write_time(BestScoreFile), recordDate_);
    EXPECT_EQ(said.rfind("Data/highestscore.hs: ", 0), 0u) << said;
    EXPECT_NE(said.find("; the new best score 1500 is not kept\n"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_EQ(OtherFilesInData(), std::vector<std::string>{});

    GetParam().mend();
    EXPECT_EQ(UpdateAsPlayer(1), "");
    EXPECT_EQ(Content(BestScoreFile), "1500");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, BestScoreWriteFailure,
    ::testing::Values(WriteFailureCase{"ReadOnlyRecord", false, ReadOnlyRecord, WritableRecord,
                                       nullptr},
                      WriteFailureCase{"RecordOfAnotherUser", true, RecordOfAnotherUser,
                                       RecordOfThePlayer, nullptr},
                      WriteFailureCase{"ReadOnlyData", false, ReadOnlyData, WritableData, nullptr},
                      WriteFailureCase{"FullDisk", false, Nothing, Nothing, DiskTakesOneByteMore}),
    [](const ::testing::TestParamInfo<WriteFailureCase>& testInfo) { return testInfo.param.name; });
