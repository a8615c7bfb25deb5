// The best-score screen's date line.
#include "render/screens_date_line.h"

#include <gtest/gtest.h>

// Checks the wording of a record's date: the ordinal ending for each day from 1 to 31, and the
// whole date line compared character by character.
TEST(ScreensDateLine, OrdinalSuffixOfEveryDay) {
    for (int32_t day = 1; day <= 31; ++day) {
        // Days 11, 12 and 13 match no case below and so keep this ending.
        std::string expected = "th";
        if (day == 1 || day == 21 || day == 31) {
            expected = "st";
        }
        if (day == 2 || day == 22) {
            expected = "nd";
        }
        if (day == 3 || day == 23) {
            expected = "rd";
        }
        EXPECT_EQ(DayOrdinalSuffix(day), expected) << "day " << day;
    }
}

TEST(ScreensDateLine, NumbersWithoutLeadingZerosAndTheBracketedTime) {
    struct DateCase {
        LocalDateTime time;
        const char* line;
    };
    // The fields run year, month, day, hour, minute, second; the five trailing spaces count in the
    // comparison.
    const DateCase cases[] = {
        {{2008, 4, 7, 9, 5, 3}, "7th 4 2008  [9:5:3]     "},
        {{2024, 12, 31, 23, 59, 59}, "31st 12 2024  [23:59:59]     "},
        {{2011, 1, 12, 0, 0, 0}, "12th 1 2011  [0:0:0]     "},
        {{1999, 10, 22, 10, 30, 1}, "22nd 10 1999  [10:30:1]     "},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(BestScoreDateLine(c.time), c.line);
    }
}
