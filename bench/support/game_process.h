// The game, or the probe that reports on it, as a child process to measure from outside.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// Microseconds on the monotonic clock, the one the probe stamps its lines with.
long long MonotonicMicroseconds();

// Whether an X display is set; the game needs one (xvfb-run -a gives it).
bool HaveDisplay();

class GameProcess {
  public:
    // Starts `program` with `arguments` in the game's data folder, its stdout readable line by
    // line, its sound going nowhere at the pace of a sound card, its settings the defaults.
    GameProcess(const std::string& program, const std::vector<std::string>& arguments = {});
    // Ends the game with SIGTERM, as the desktop would, and waits for it.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    long long StartMicroseconds() const { return startMicroseconds_; }
    // The next line of its stdout, or nothing once `timeoutSeconds` pass or the output ends.
    std::optional<std::string> ReadLine(double timeoutSeconds);
    // Reads lines until one contains `text`; the line, or nothing on a timeout.
    std::optional<std::string> WaitForLine(const std::string& text, double timeoutSeconds);
    // CPU time it has used so far, all its threads, user and system, in seconds.
    double CpuSeconds() const;

  private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
    long long startMicroseconds_ = 0;
};

// The first number of a probe line: its monotonic time stamp in microseconds.
long long StampOf(const std::string& line);
