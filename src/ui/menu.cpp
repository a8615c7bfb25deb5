// The menu's data and its work on each fast-drop tick while the menu is shown.
#include "ui/menu.h"

#include "audio/music.h"
#include "rules/game_state.h"
#include "store/best_score.h"

int32_t MenuItemFlags[4] = {1, 0, 0, 0};
int32_t SelectedMenuItem = 0;
int32_t MenuKeyLatch = 0;
int32_t OptionValue = 10;

namespace {

constexpr int32_t MenuItemCount = 4;

bool Held(uint32_t bit) {
    return (GameState.InputFlags & bit) != 0;
}

void ChooseItem(int32_t item) {
    switch (item) {
        case 0:
            StopMusic();
            NewGame();
            GameState.GameFlags &= ~MenuShown;
            break;
        case 1:
            GameState.GameFlags |= BestScoreScreen | SubScreen;
            ReadBestScore();
            break;
        case 2:
            GameState.GameFlags |= OptionsScreen | SubScreen;
            break;
        case 3:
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

void ResetMenuToStart() {
    MenuItemFlags[0] = 1;
    MenuItemFlags[1] = MenuItemFlags[2] = MenuItemFlags[3] = 0;
    SelectedMenuItem = 0;
    MenuKeyLatch = 0;
    OptionValue = 10;
}

void MenuFastDropTick() {
    if ((GameState.GameFlags & SubScreen) == 0) StepSelection();
    if ((GameState.GameFlags & OptionsScreen) != 0) StepOption();
}
