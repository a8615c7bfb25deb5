// The best-score file's number as text: read as "%i" reads it, written as "%i" writes it.
#pragma once

#include <cstdint>
#include <string>

// Reads the integer at the start of `text` as scanf's "%i" does: leading white space, an
// optional sign, then decimal digits, octal after a leading 0, hexadecimal after 0x or 0X,
// stopping at the first character that does not fit. False when no digit is there. A number
// beyond the 32-bit range reads as the nearest bound, so a huge record is never taken as small.
bool ParseStoredNumber(const char* text, int32_t& value);

// The text "%i" writes: decimal, a minus sign only when negative, nothing else.
std::string FormatStoredNumber(int32_t value);
