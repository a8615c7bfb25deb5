// A player who presses, holds and releases keys, waits, and leaves the window at random, and
// steers the falling piece to where it lands best: now and then when playing wildly, nearly always
// when playing with care (every other seed), which is what fills rows and builds squares.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// One step of play, each one a line of a replay script.
struct PlayStep {
    enum Kind { KeyDown, KeyUp, Wait, Frames, Deactivate, Activate, Close };
    Kind kind;
    uint32_t value = 0;  // the key, the milliseconds or the number of frames
};

std::string ScriptLine(const PlayStep& step);

class RandomPlayer {
  public:
    explicit RandomPlayer(uint32_t seed) : random_(seed), careful_(seed % 2 == 0) {}

    // The next step, for the screen the game state shows: the player plays in the game view,
    // moves through the menu, mostly resumes a paused game and restarts an ended one. Keys go
    // down and stay held until a later step lets them go.
    PlayStep NextStep();

  private:
    uint32_t Below(uint32_t bound) {
        return std::uniform_int_distribution<uint32_t>(0, bound - 1)(random_);
    }
    uint32_t KeyFor(uint32_t gameFlags);
    bool Held(uint32_t key) const;
    PlayStep Press(uint32_t key);
    PlayStep Release(uint32_t key);
    PlayStep Toggle(uint32_t key) { return Held(key) ? Release(key) : Press(key); }
    bool SteerPiece(PlayStep& step);
    uint32_t WaitLength();

    std::mt19937 random_;
    bool careful_;
    std::vector<uint32_t> held_;
    bool active_ = true;
};
