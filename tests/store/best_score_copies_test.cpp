// The best-score file with other processes at work: two copies of the game reaching game over at
// once, and a copy killed in the middle of a write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "store/record_files.h"
#include "store/stored_number.h"

namespace fs = std::filesystem;

namespace {

int32_t StoredNumber() {
    int32_t stored = 0;
    return ParseStoredNumber(Content(BestScoreFile).c_str(), stored) ? stored : 0;
}

// A child process that is killed and waited for when the test is done with it, however the test
// ends.
class ChildProcess {
  public:
    // A failed fork counts as a child that ended at once, with status 126.
    explicit ChildProcess(pid_t pid) : pid_(pid), status_(pid < 0 ? 126 : -1) {}
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status once the child has ended (128 + the signal that ended it), else -1.
    int Ended() {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return status_;
    }

    void Kill() {
        if (pid_ <= 0) {
            return;
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        status_ = 128 + SIGKILL;
    }

  private:
    pid_t pid_;
    int status_;
};

// A copy of the game at game over with `score`, in a child process: it waits until the pipe
// `start` is closed by the test, then runs the update pass after pass, as the main loop does,
// until the record holds `score` or more. Exits 0 then, 1 when that has not happened within ten
// seconds.
pid_t StartCopyAtGameOver(int32_t score, const int start[2]) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    close(start[1]);
    // What the copies say while they wait for each other is not under test here.
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    char byte = 0;
    while (read(start[0], &byte, 1) > 0) {
    }
    ResetBestScoreToStart();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        UpdateBestScore(score);
        if (StoredNumber() >= score) {
            _exit(0);
        }
    }
    _exit(1);
}

// A copy of the game that sets records from `first` up, one write after another, until killed.
pid_t StartCopySettingRecords(int32_t first) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    ResetBestScoreToStart();
    for (int32_t score = first;; ++score) {
        UpdateBestScore(score);
    }
}

class BestScoreCopiesTest : public BestScoreFileTest {};

}  // namespace

TEST_F(BestScoreCopiesTest, OfTwoCopiesEndingAtOnceTheHigherScoreStaysWhole) {
    const std::set<std::string> whole = {"100", "200", "1500"};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Write(BestScoreFile, "100");
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        ChildProcess high(StartCopyAtGameOver(1500, start));
        ChildProcess low(StartCopyAtGameOver(200, start));
        close(start[0]);
        // Both copies go at once; while they write, every look at the file finds a whole record.
        close(start[1]);
        while (high.Ended() < 0 || low.Ended() < 0) {
            const std::string seen = Content(BestScoreFile);
            ASSERT_TRUE(whole.count(seen)) << '"' << seen << '"';
        }
        ASSERT_EQ(high.Ended(), 0);
        ASSERT_EQ(low.Ended(), 0);
        ASSERT_EQ(Content(BestScoreFile), "1500");
        ASSERT_EQ(OtherFilesInData(), std::vector<std::string>{});
    }
}

// The kills land anywhere in a write: making the temporary file, writing it, waiting for the disk,
// renaming it. The record is whole after each, and a temporary file left behind is never read.
TEST_F(BestScoreCopiesTest, AKillAtAnyMomentLeavesTheOldRecordOrTheNewWhole) {
    std::mt19937 random(14);
    int32_t last = 0;
    Write(BestScoreFile, "0");
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ChildProcess copy(StartCopySettingRecords(last + 1));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        copy.Kill();
        const std::string record = Content(BestScoreFile);
        int32_t stored = 0;
        ASSERT_TRUE(ParseStoredNumber(record.c_str(), stored)) << '"' << record << '"';
        ASSERT_EQ(record, FormatStoredNumber(stored));
        ASSERT_GE(stored, last);
        last = stored;
        ASSERT_EQ(Read(), "");
        ASSERT_EQ(ShownScore, stored);
    }

    // The kernel dropped the lock of each killed copy, and the next record goes ahead; once the
    // left-over temporary files are older than any write takes, it removes them.
    for (const std::string& name : OtherFilesInData()) {
        fs::last_write_time(fs::path("Data") / name,
                            fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    EXPECT_EQ(Update(last + 1), "");
    EXPECT_EQ(StoredNumber(), last + 1);
    EXPECT_EQ(OtherFilesInData(), std::vector<std::string>{});
}

// What a replace removes from the record's folder: only its own temporary files that are stale.
TEST_F(BestScoreCopiesTest, StaleTemporaryFilesAreNeverReadAndGoWithTheNextRecord) {
    Write(BestScoreFile, "100");
    const struct {
        const char* name;
        bool pipe;
        bool stale;
        bool removed;
    } planted[] = {
        {"highestscore.hs.tmp-Ab3xYz", false, true, true},
        // Maybe another copy's write, still going on.
        {"highestscore.hs.tmp-Qw9rTy", false, false, false},
        // Not the game's.
        {"highestscore.hs.backup", false, true, false},
        {"highestscore.hs.tmp-abc", false, true, false},
        {"highestscore.hs.tmp-Fif0XY", true, true, false},
        // The one temporary name of older versions: a pipe there no longer stops a write.
        {"highestscore.hs.tmp", true, true, false},
    };
    const auto stale = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const auto& p : planted) {
        const fs::path path = fs::path("Data") / p.name;
        if (p.pipe) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            Write(path, "999999");
        }
        if (p.stale) {
            fs::last_write_time(path, stale);
        }
    }
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(ShownScore, 100);

    EXPECT_EQ(Update(150), "");
    EXPECT_EQ(Content(BestScoreFile), "150");
    for (const auto& p : planted) {
        EXPECT_EQ(fs::exists(fs::symlink_status(fs::path("Data") / p.name)), !p.removed) << p.name;
    }
}
