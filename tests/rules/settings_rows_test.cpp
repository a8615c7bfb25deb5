// The settings page's rows: each default is one of its row's choices, and Enter walks them all.
#include "rules/settings_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/player_settings.h"

// Walks each row from its default and checks the value after every step, then changes one row at a
// time and compares them all with their defaults. Both tests first reset the player settings,
// which the rows share, so nothing carries over.
TEST(SettingRows, EnterStepsThroughEveryChoiceInOrderAndBackToTheDefault) {
    for (const SettingRow& row : SettingRows) {
        SCOPED_TRACE(row.storedName);
        ResetPlayerSettingsToStart();
        const int32_t start = CurrentChoice(row);
        EXPECT_EQ(row.choices[static_cast<size_t>(start)].value, row.read())
            << "the default is not among the choices";
        for (size_t step = 1; step <= row.choices.size(); ++step) {
            StepSetting(row);
            // The remainder wraps past the last choice: with three choices and the default at 1,
            // the steps expect 2, 0 and 1, ending on the default.
            const size_t expected = (static_cast<size_t>(start) + step) % row.choices.size();
            EXPECT_EQ(row.read(), row.choices[expected].value) << "step " << step;
        }
    }
}

TEST(SettingRows, EachRowChangesOnlyItsOwnSettingAndHasANameOfItsOwn) {
    ResetPlayerSettingsToStart();
    int32_t defaults[SettingRowCount];
    for (int32_t row = 0; row < SettingRowCount; ++row) {
        defaults[row] = SettingRows[row].read();
    }
    std::set<std::string> names;
    for (const SettingRow& row : SettingRows) {
        EXPECT_TRUE(names.insert(row.storedName).second) << row.storedName;
        std::set<std::string> stored;
        for (const SettingChoice& choice : row.choices) {
            EXPECT_TRUE(stored.insert(choice.stored).second) << row.storedName;
        }
        ResetPlayerSettingsToStart();
        StepSetting(row);
        for (int32_t other = 0; other < SettingRowCount; ++other) {
            // Both sides must agree: the stepped row has to differ from its default, so it needs
            // at least two choices, and the others must not.
            EXPECT_EQ(SettingRows[other].read() != defaults[other], &SettingRows[other] == &row)
                << row.storedName << " changed " << SettingRows[other].storedName;
        }
    }
}
