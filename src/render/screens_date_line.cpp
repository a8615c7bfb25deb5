// The best-score screen's date line.
#include "render/screens_date_line.h"

const char* DayOrdinalSuffix(int32_t day) {
    // Tested before the last digit: 11 % 10 is 1 and would give "st", while 21 / 10 is 2, so 21
    // goes on to the switch.
    if (day / 10 == 1) {
        return "th";  // 11th, 12th, 13th
    }
    switch (day % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string BestScoreDateLine(const LocalDateTime& time) {
    using std::to_string;
    // The leading to_string makes every + a std::string join, the suffix's plain char pointer
    // included.
    return to_string(time.day) + DayOrdinalSuffix(time.day) + " " + to_string(time.month) + " " +
           to_string(time.year) + "  [" + to_string(time.hour) + ":" + to_string(time.minute) +
           ":" + to_string(time.second) + "]     ";
}
