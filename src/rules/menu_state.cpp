// The menu's state: the selected item, the options page, the settings row, the best score shown.
#include "rules/menu_state.h"

int32_t MenuItemFlags[MenuItemCount] = {1, 0, 0, 0};
int32_t SelectedMenuItem = NewGameItem;
int32_t MenuKeyLatch = 0;
int32_t OptionValue = OptionMin;
int32_t SelectedSettingRow = 0;
int32_t BestScoreShown = 0;

void ResetMenuToStart() {
    for (int32_t& flag : MenuItemFlags) {
        flag = 0;
    }
    MenuItemFlags[NewGameItem] = 1;
    SelectedMenuItem = NewGameItem;
    MenuKeyLatch = 0;
    OptionValue = OptionMin;
    SelectedSettingRow = 0;
    BestScoreShown = 0;
}
