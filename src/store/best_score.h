// The best-score file: one integer as text; its last-write time is the date of the record.
#pragma once

#include <cstdint>

inline constexpr const char* BestScoreFile = "Data/highestscore.hs";

// The number last read for the best-score screen.
extern int32_t BestScoreShown;

// Back to the state at program start: nothing read, no problem said.
void ResetBestScoreToStart();

// Writes `score` when it beats the stored number; runs on every main-loop pass while game over.
// While another copy of the game writes the record, a pass leaves it to that copy and the next
// pass compares again, so of two copies ending at once the higher score stays. Never waits, and
// never writes over a file that is there but cannot be read, or that the player may not write.
void UpdateBestScore(int32_t score);
// Reads the stored number into BestScoreShown; leaves it as it was when the read fails.
void ReadBestScore();
