// The best-score file's number as text.
#include "store/stored_number.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

bool ParseStoredNumber(const char* text, int32_t& value) {
    // strtoll with base 0 is the conversion "%i" is defined by; unlike sscanf it is defined
    // for numbers out of range.
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 0);
    if (end == text) {
        return false;
    }
    value = static_cast<int32_t>(std::clamp<long long>(number, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
    return true;
}

std::string FormatStoredNumber(int32_t value) {
    return std::to_string(value);
}
