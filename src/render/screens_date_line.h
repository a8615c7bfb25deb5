// The best-score screen's date line, from the local time of the record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_time.h"

// "st", "nd", "rd" or "th" for a day of the month.
const char* DayOrdinalSuffix(int32_t day);

// "7th 4 2008  [9:5:3]     ": day with its suffix, month and year, then the time in brackets,
// every number without leading zeros.
std::string BestScoreDateLine(const LocalDateTime& time);
