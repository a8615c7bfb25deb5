// The best-score file with another copy of the game at work: two copies reaching game over at
// once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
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
        if (pid_ <= 0) return;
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
    if (child != 0) return child;
    close(start[1]);
    // What the copies say while they wait for each other is not under test here.
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    char byte = 0;
    while (read(start[0], &byte, 1) > 0) {
    }
    ResetBestScoreToStart();
    GameState.Score = score;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        UpdateBestScore();
        if (StoredNumber() >= score) _exit(0);
    }
    _exit(1);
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
