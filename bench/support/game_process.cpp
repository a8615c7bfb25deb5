// The game as a child process, measured from outside.
#include "support/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Runs a program as a child with its stdout on a pipe and measures it from the parent. The
// constructor forks, and the parent keeps the pipe's read end. ReadLine fills a buffer from it and
// cuts off one line per call, and WaitForLine repeats that until a line matches, discarding the
// others. CPU time comes from the child's /proc entry. The start time and the deadlines share one
// steady clock, so changes to the wall clock don't disturb them.
long long MonotonicMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return;
    }
    startMicroseconds_ = MonotonicMicroseconds();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        if (chdir(MORVEK_GAME_DIR) != 0) {
            // _exit skips the exit handlers and stdio buffers copied from the parent, which exit
            // would run and flush a second time.
            _exit(127);
        }
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        // The game's default settings, from a settings folder of the build's own: whatever the
        // player running the benchmarks has set (a window, the music off) would change the
        // figures.
        setenv("XDG_CONFIG_HOME", MORVEK_BENCH_CONFIG_DIR, 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent's copy of the write end must go, or read would never report the end of output
    // after the child exits.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    if (output_ >= 0) {
        close(output_);
    }
}

std::optional<std::string> GameProcess::ReadLine(double timeoutSeconds) {
    const long long deadline =
        MonotonicMicroseconds() + static_cast<long long>(timeoutSeconds * 1e6);
    for (;;) {
        // Lines left over from an earlier read come first, even when the time is already up.
        const size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const long long left = deadline - MonotonicMicroseconds();
        if (left <= 0 || output_ < 0) {
            return std::nullopt;
        }
        pollfd ready{output_, POLLIN, 0};
        // Adding 1 keeps the wait above zero: 400 microseconds left become 1 ms, not a busy loop
        // of 0 ms polls. A timeout or an interrupted poll goes back to the deadline check.
        if (poll(&ready, 1, static_cast<int>(left / 1000) + 1) <= 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t got = read(output_, chunk, sizeof chunk);
        if (got <= 0) {
            return std::nullopt;
        }
        buffered_.append(chunk, static_cast<size_t>(got));
    }
}

std::optional<std::string> GameProcess::WaitForLine(const std::string& text,
                                                    double timeoutSeconds) {
    const long long deadline =
        MonotonicMicroseconds() + static_cast<long long>(timeoutSeconds * 1e6);
    while (MonotonicMicroseconds() < deadline) {
        // Each read gets only the time that remains, so unrelated lines can't extend the total
        // wait.
        const double left = static_cast<double>(deadline - MonotonicMicroseconds()) / 1e6;
        std::optional<std::string> line = ReadLine(left);
        if (!line) {
            return std::nullopt;
        }
        if (line->find(text) != std::string::npos) {
            return line;
        }
    }
    return std::nullopt;
}

double GameProcess::CpuSeconds() const {
    // Fields 14 and 15 of /proc/PID/stat, after the parenthesised command name.
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may itself contain spaces and parentheses, so the last one marks its end.
    const size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0.0;
    }
    // Skipping the parenthesis and the space starts at field 3, hence the first index below.
    std::istringstream fields(text.substr(nameEnd + 2));
    std::string field;
    long long userTicks = 0, systemTicks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            userTicks = std::atoll(field.c_str());
        }
        if (index == 15) {
            systemTicks = std::atoll(field.c_str());
            break;
        }
    }
    // At 100 ticks per second, 250 user and 50 system ticks give 3.0 seconds.
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long long StampOf(const std::string& line) {
    return std::atoll(line.c_str());
}
