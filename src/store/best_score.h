// The best-score file: one integer as text; its last-write time is the date of the record.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/file_time.h"

inline constexpr const char* BestScoreFile = "Data/highestscore.hs";

// Back to the state at program start: no problem said.
void ResetBestScoreToStart();

// Writes `score` when it beats the stored number, and says whether it did; runs on every
// main-loop pass while game over.
// While another copy of the game writes the record, a pass leaves it to that copy and the next
// pass compares again, so of two copies ending at once the higher score stays. Never waits, and
// never writes over a file that is there but cannot be read, or that the player may not write.
bool UpdateBestScore(int32_t score);
// The record a game's score has to beat: the stored number, 0 when there is no file or no number
// in it; none when a file is there that cannot be read. Says nothing: the update that follows
// says what is wrong.
std::optional<int32_t> RecordToBeat();
// Reads the stored number into `shown`; leaves it as it was when the read fails.
void ReadBestScore(int32_t& shown);
// The local date and time of the record's last write, in the time zone set now; none when the
// file cannot be asked.
std::optional<LocalDateTime> BestScoreDate();
