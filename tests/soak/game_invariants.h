// The facts about the game state that hold after every main-loop iteration, whatever was played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Checks the game state after each iteration. Some facts reach back in time (a game over that
// was already there before the iteration, a clearing timer armed before the last new game), so
// the checker follows the timer table from one iteration to the next.
class GameInvariants {
  public:
    // Call right after StartGame: takes the timers as they stand as the starting point.
    void StartSession();
    // Call before each iteration.
    void BeforeIteration();
    // Call after each iteration; returns what no longer holds, empty when all is well.
    std::vector<std::string> AfterIteration();

    // The new games seen since StartSession, the one of start-up apart.
    int32_t NewGames() const { return newGames_; }

  private:
    struct TimerHistory {
        uint32_t generation = 0;
        int64_t lastArmed = -1;    // the iteration that last armed it
        int64_t lastStopped = -1;  // the iteration that last stopped it
    };

    void FollowTimers();
    void CheckTimers(std::vector<std::string>& faults) const;
    bool ArmedBeforeLastNewGame(int32_t timerId) const;

    int64_t iteration_ = 0;
    int64_t lastNewGame_ = 0;
    int32_t newGames_ = 0;
    uint32_t flagsBefore_ = 0;
    TimerHistory timers_[8];
};
