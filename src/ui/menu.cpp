// The menu's work on each fast-drop tick while the menu is shown.
#include "ui/menu.h"

#include <cstdint>

#include "audio/background_music.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "store/best_score.h"

namespace {

bool Held(uint32_t bit) {
    return (GameState.InputFlags & bit) != 0;
}

void ChooseItem(int32_t item) {
    switch (item) {
        case NewGameItem:
            StopMusic();
            NewGame();
            GameState.GameFlags &= ~MenuShown;
            break;
        case BestScoreItem:
            GameState.GameFlags |= BestScoreScreen | SubScreen;
            ReadBestScore(BestScoreShown);
            break;
        case OptionsItem:
            GameState.GameFlags |= OptionsScreen | SubScreen;
            break;
        case QuitItem:
            GameState.GameFlags |= QuitRequested;
            break;
    }
}

void MoveSelection(int32_t step) {
    MenuItemFlags[SelectedMenuItem] = 0;
    SelectedMenuItem += step;
    MenuItemFlags[SelectedMenuItem] = 1;
    MenuKeyLatch = 1;
}

void StepSelection() {
    if (Held(EnterHeld)) {
        for (int32_t item = 0; item < MenuItemCount; ++item) {
            if (MenuItemFlags[item] != 0) {
                ChooseItem(item);
                return;
            }
        }
        return;
    }
    // The latch lets the selection move once per press; a key-up in the menu frees it.
    if (Held(UpHeld) && SelectedMenuItem - 1 >= 0 && MenuKeyLatch == 0) {
        MoveSelection(-1);
    } else if (Held(DownHeld) && SelectedMenuItem + 1 < MenuItemCount && MenuKeyLatch == 0) {
        MoveSelection(1);
    }
}

// No latch here: a held arrow steps the option on every tick up to its bound.
void StepOption() {
    if (Held(LeftHeld) && OptionValue - 1 >= OptionMin) --OptionValue;
    if (Held(RightHeld) && OptionValue + 1 < OptionMax) ++OptionValue;
}

}  // namespace

void MenuFastDropTick() {
    if ((GameState.GameFlags & SubScreen) == 0) StepSelection();
    if ((GameState.GameFlags & OptionsScreen) != 0) StepOption();
}
