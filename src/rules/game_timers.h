// The game's eight window timers, the gate every timer procedure passes, and the per-loop tick.
#pragma once

#include <cstdint>

inline constexpr int32_t FastDropTimer = 0;
inline constexpr int32_t GravityTimer = 1;
inline constexpr int32_t RowClearTimer = 2;
inline constexpr int32_t SquareClearTimer = 3;
inline constexpr int32_t SwayTimer = 4;
inline constexpr int32_t BombClearTimer = 5;
inline constexpr int32_t RepeatLeftTimer = 6;
inline constexpr int32_t RepeatRightTimer = 7;

// Indexes of TimerBaseIntervals.
inline constexpr int32_t GravityBase = 0;
inline constexpr int32_t FastDropBase = 1;
inline constexpr int32_t RepeatLeftBase = 2;
inline constexpr int32_t RepeatRightBase = 3;
extern const int32_t TimerBaseIntervals[4];  // 250, 50, 50, 50 ms

inline constexpr int32_t ClearDelay = 300;
inline constexpr int32_t LevelStep = 5000;  // points per speed level and per level-up bonus piece
inline constexpr int32_t SwayInterval = 100;
inline constexpr float SwayRange = 250.0f;
// The camera's sway: how far it stands from its home along x, in whole units, and which way it
// moves. The field camera adds the offset to CameraHomeX.
extern float SwayOffset;
extern int32_t SwayDirection;  // 1 while SwayOffset decreases, 0 while it increases

extern const int32_t LetterValues[8];

// The procedures, armed with the ids above.
void FastDropTimerProcedure();
void GravityTimerProcedure();
void RowClearTimerProcedure();
void SquareClearTimerProcedure();
void SwayTimerProcedure();
void BombClearTimerProcedure();
void RepeatLeftTimerProcedure();
void RepeatRightTimerProcedure();

// The interval of a repeat timer armed now: base - Level / 2, never under the platform's 10 ms.
int32_t RepeatInterval(int32_t baseIndex);

bool PlayGate();
void GameClockTick();
void StopPlayTimers();

// What the rules call outside themselves, set by the shell at start; null calls are skipped.
extern void (*MenuBranchOfFastDrop)();  // the menu's work on each fast-drop tick in the menu
extern void (*UpdateBestScoreHook)(int32_t score);  // the best-score update while game over
