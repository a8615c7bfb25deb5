// The last-write time of a file, as local date and time.
#pragma once

#include <cstdint>
#include <optional>

struct LocalDateTime {
    int32_t year, month, day;  // month 1..12, day 1..31
    int32_t hour, minute, second;
};

// The last-write time of `path` in the time zone that is set now; empty when it cannot be read.
std::optional<LocalDateTime> FileLocalWriteTime(const char* path);
