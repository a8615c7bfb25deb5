// The best-score file: one integer as text; its last-write time is the date of the record.
#pragma once

#include <cstdint>

inline constexpr const char* BestScoreFile = "Data/highestscore.hs";

// The number last read for the best-score screen.
extern int32_t BestScoreShown;

// Back to the state at program start: nothing read, no problem said.
void ResetBestScoreToStart();

// Writes Score when it beats the stored number; runs on every main-loop pass while game over.
void UpdateBestScore();
// Reads the stored number into BestScoreShown; leaves it as it was when the read fails.
void ReadBestScore();
