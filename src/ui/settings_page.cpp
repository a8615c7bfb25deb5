// The settings page's keys: Up and Down choose a row, Enter changes its setting.
#include "ui/settings_page.h"

#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "rules/settings_rows.h"
#include "ui/setting_changes.h"
#include "ui/sound_cues.h"

void SettingsPageTick(uint32_t pressed) {
    // Under the loading screen the page is not seen, so nothing on it may change.
    if ((GameState.GameFlags & Loading) != 0) {
        return;
    }
    if ((pressed & EnterHeld) != 0) {
        // After the change, so that a new effects volume is heard at once.
        ChangeSetting(SelectedSettingRow);
        PlayCue(SoundEffect::MenuItemChosen);
        return;
    }
    const int32_t chosen = SelectedSettingRow;
    if ((pressed & UpHeld) != 0 && SelectedSettingRow > 0) {
        --SelectedSettingRow;
    } else if ((pressed & DownHeld) != 0 && SelectedSettingRow + 1 < SettingRowCount) {
        ++SelectedSettingRow;
    }
    if (SelectedSettingRow != chosen) {
        PlayCue(SoundEffect::MenuSelectionMoved);
    }
}
