// The best-score file where the player may not write: the record stays as it is, date and all,
// the problem is said once, and the record is kept again once the player may write.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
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
    if (geteuid() != 0) return {geteuid(), getegid()};
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) return {65534, 65534};
    return {nobody->pw_uid, nobody->pw_gid};
}

// Makes this process the player; false when it cannot.
bool BecomePlayer() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(ThePlayer().group) == 0 &&
           setuid(ThePlayer().user) == 0;
}

bool CanBecomePlayer() {
    const pid_t child = fork();
    if (child == 0) _exit(BecomePlayer() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Something that keeps the player from writing the record, and its undoing.
struct RefusedWriteCase {
    const char* name;
    bool needsRoot;  // another user's file can only be made by root
    void (*refuse)();
    void (*mend)();
};

void PrintTo(const RefusedWriteCase& c, std::ostream* out) {
    *out << c.name;
}

class BestScorePlayer : public ::testing::TestWithParam<RefusedWriteCase> {
  protected:
    void SetUp() override {
        if (GetParam().needsRoot && geteuid() != 0) {
            GTEST_SKIP() << "only root can give the player a record of another user";
        }
        if (!CanBecomePlayer()) GTEST_SKIP() << "root cannot become nobody here";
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
    // player, and gives back what it said on stderr.
    std::string UpdateAsPlayer(int times) {
        const int said = open("said", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t child = fork();
        if (child == 0) {
            dup2(said, STDERR_FILENO);
            if (!BecomePlayer()) _exit(1);
            ResetGameStateToStart();
            ResetBestScoreToStart();
            GameState.Score = 1500;
            for (int i = 0; i < times; ++i) UpdateBestScore();
            _exit(0);
        }
        close(said);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return Content("said");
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

}  // namespace

// The file's permissions or its folder's say the record is not to change: a rename over it
// would change it all the same.
TEST_P(BestScorePlayer, ARecordThePlayerMayNotWriteStaysAsItIs) {
    GetParam().refuse();
    const std::string said = UpdateAsPlayer(5);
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
    Refusals, BestScorePlayer,
    ::testing::Values(RefusedWriteCase{"ReadOnlyRecord", false, ReadOnlyRecord, WritableRecord},
                      RefusedWriteCase{"RecordOfAnotherUser", true, RecordOfAnotherUser,
                                       RecordOfThePlayer},
                      RefusedWriteCase{"ReadOnlyData", false, ReadOnlyData, WritableData}),
    [](const ::testing::TestParamInfo<RefusedWriteCase>& info) { return info.param.name; });
