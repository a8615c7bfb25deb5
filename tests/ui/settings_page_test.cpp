// The settings page through the keys and the menu's ticks: rows chosen one per press, a setting
// changed and kept on Enter, and no change from a key meant for another page.
#include "ui/settings_page.h"

#include <cstdlib>

#include "platform/keys.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "rules/settings_rows.h"
#include "settings_files.h"
#include "ui/keyboard.h"
#include "ui/menu.h"

namespace {

class SettingsPageKeys : public PlayerSettingsTest {
  protected:
    void SetUp() override {
        PlayerSettingsTest::SetUp();
        std::srand(1);
        NewGame();
        GameState.GameFlags = MenuShown | OptionsScreen | SubScreen;
        OptionValue = SettingsPage;
    }

    // A press as a person makes it: down, a menu tick or two while held, up.
    static void Press(uint32_t key, int32_t ticksHeld = 1) {
        OnKeyDown(key);
        for (int32_t tick = 0; tick < ticksHeld; ++tick) {
            MenuFastDropTick();
        }
        OnKeyUp(key);
    }
};

}  // namespace

TEST_F(SettingsPageKeys, UpAndDownChooseARowOncePerPressAndStopAtTheEnds) {
    struct Step {
        uint32_t key;
        int32_t ticksHeld, row;
    };
    const Step steps[] = {
        {KeyUpArrow, 1, 0},   {KeyDownArrow, 3, 1}, {KeyDownArrow, 1, 2}, {KeyDownArrow, 1, 3},
        {KeyDownArrow, 1, 4}, {KeyDownArrow, 1, 5}, {KeyDownArrow, 1, 5}, {KeyUpArrow, 2, 4},
    };
    for (const Step& step : steps) {
        Press(step.key, step.ticksHeld);
        EXPECT_EQ(SelectedSettingRow, step.row) << "after key " << step.key;
    }
    EXPECT_EQ(PlayerSettings, PlayerSettingsRecord{});
    EXPECT_EQ(OptionValue, SettingsPage);
}

TEST_F(SettingsPageKeys, EnterChangesTheChosenRowOncePerPressAndKeepsIt) {
    Press(KeyDownArrow);
    Press(KeyDownArrow);
    Press(KeyEnter, 4);
    EXPECT_EQ(PlayerSettings.KeyRepeatDelayMs, 200);
    EXPECT_NE(SettingsText().find("key_repeat_delay = 200\n"), std::string::npos) << SettingsText();
    // A tap let go before the tick still counts.
    OnKeyDown(KeyEnter);
    OnKeyUp(KeyEnter);
    MenuFastDropTick();
    EXPECT_EQ(PlayerSettings.KeyRepeatDelayMs, 0) << "after the last value, the first";
    EXPECT_NE(SettingsText().find("key_repeat_delay = classic\n"), std::string::npos);
}

TEST_F(SettingsPageKeys, KeysMeantForAnotherPageOrUnseenChangeNoSetting) {
    // The Enter that opens the options screen, left on this page last time.
    GameState.GameFlags = MenuShown;
    MenuItemFlags[NewGameItem] = 0;
    MenuItemFlags[OptionsItem] = 1;
    SelectedMenuItem = OptionsItem;
    Press(KeyEnter, 3);
    EXPECT_EQ(GameState.GameFlags, MenuShown | OptionsScreen | SubScreen);

    // Enter pressed with the Right that brings the page up.
    OptionValue = SettingsPage - 1;
    OnKeyDown(KeyRightArrow);
    OnKeyDown(KeyEnter);
    MenuFastDropTick();
    OnKeyUp(KeyEnter);
    OnKeyUp(KeyRightArrow);
    EXPECT_EQ(OptionValue, SettingsPage);

    // Left turns back a page; Enter there is the help page's, which has none.
    Press(KeyLeftArrow);
    Press(KeyEnter);
    Press(KeyDownArrow);
    EXPECT_EQ(SelectedSettingRow, 0);

    // Under the loading screen the page is not seen.
    OptionValue = SettingsPage;
    GameState.GameFlags |= Loading;
    Press(KeyDownArrow);
    Press(KeyEnter);
    EXPECT_EQ(SelectedSettingRow, 0);

    EXPECT_EQ(PlayerSettings, PlayerSettingsRecord{});
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}
