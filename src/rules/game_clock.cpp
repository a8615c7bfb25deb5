// The timer gate, the per-loop game tick with its speed levels, and the scoring tables.
#include <algorithm>

#include "platform/timer_table.h"
#include "platform/timers.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"

// Milliseconds, by the indexes GravityBase, FastDropBase, RepeatLeftBase, RepeatRightBase.
const int32_t TimerBaseIntervals[4] = {250, 50, 50, 50};

// Points of a cube by its letter index 0..7.
const int32_t LetterValues[8] = {1, 2, 3, 4, 5, 6, 7, 8};

void (*UpdateBestScoreHook)(int32_t score) = nullptr;

namespace {

// From this score on the intervals stop shrinking.
constexpr int32_t TopSpeedScore = 100000;
constexpr int32_t TopSpeedGravityInterval = 50;
constexpr int32_t TopSpeedFastDropInterval = 40;

void ApplyLevelToFallTimers() {
    const int32_t level = GameState.Level;
    const bool topSpeed = GameState.Score >= TopSpeedScore;
    const int32_t gravity =
        topSpeed ? TopSpeedGravityInterval : TimerBaseIntervals[GravityBase] - 10 * level;
    const int32_t fastDrop =
        topSpeed ? TopSpeedFastDropInterval : TimerBaseIntervals[FastDropBase] - level / 2;
    StopTimer(GravityTimer);
    ArmTimer(GravityTimer, gravity, GravityTimerProcedure);
    StopTimer(FastDropTimer);
    ArmTimer(FastDropTimer, fastDrop, FastDropTimerProcedure);
}

}  // namespace

int32_t RepeatInterval(int32_t baseIndex) {
    // From level 100 the formula reaches 0 and then goes negative; the platform's minimum holds.
    return std::max(TimerBaseIntervals[baseIndex] - GameState.Level / 2, MinimumTimerInterval);
}

// Open in the menu, so the game underneath runs on unseen; otherwise open only in a started,
// unpaused game.
bool PlayGate() {
    const uint32_t flags = GameState.GameFlags;
    if ((flags & MenuShown) != 0) {
        return true;
    }
    return (flags & Paused) == 0 && (flags & Started) != 0;
}

void GameClockTick() {
    const int32_t level = GameState.Score / LevelStep;
    if (level > GameState.Level) {
        GameState.Level = level;
        ApplyLevelToFallTimers();
        ReportGameEvent({.kind = GameEventKind::LevelRose, .count = level, .area = {}});
    }
    // Runs on every pass while the game is over: points of a clearing still under way count too.
    if ((GameState.GameFlags & GameOver) != 0) {
        StopPlayTimers();
        if (UpdateBestScoreHook != nullptr) {
            UpdateBestScoreHook(GameState.Score);
        }
    }
}

void StopPlayTimers() {
    if ((GameState.GameFlags & (GameOver | QuitRequested)) == 0) {
        return;
    }
    StopTimer(GravityTimer);
    StopTimer(SwayTimer);
}
