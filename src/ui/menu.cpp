// The menu's work on each fast-drop tick while the menu is shown.
#include "ui/menu.h"

#include <cstdint>

#include "audio/background_music.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "store/best_score.h"
#include "ui/settings_page.h"
#include "ui/sound_cues.h"

namespace {

// Keys pressed in the menu since its last tick, as InputFlags bits. The tick reads them with the
// held keys, so a tap let go before it acts once, as if held until then.
uint32_t MenuPresses = 0;

// `keys`: the InputFlags bits of the keys held at this tick or pressed since the last.
bool Holds(uint32_t keys, uint32_t bit) {
    return (keys & bit) != 0;
}

void ChooseItem(int32_t item) {
    PlayCue(SoundEffect::MenuItemChosen);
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

// `held`: the arrow that moved it is still down. A tap already let go has had its key-up, which
// would have freed the latch, so latching after it would swallow the next press.
void MoveSelection(int32_t step, bool held) {
    MenuItemFlags[SelectedMenuItem] = 0;
    SelectedMenuItem += step;
    MenuItemFlags[SelectedMenuItem] = 1;
    MenuKeyLatch = held ? 1 : 0;
    PlayCue(SoundEffect::MenuSelectionMoved);
}

void StepSelection(uint32_t keys) {
    if (Holds(keys, EnterHeld)) {
        for (int32_t item = 0; item < MenuItemCount; ++item) {
            if (MenuItemFlags[item] != 0) {
                ChooseItem(item);
                return;
            }
        }
        return;
    }
    // The latch lets the selection move once per press; a key-up in the menu frees it.
    if (Holds(keys, UpHeld) && SelectedMenuItem - 1 >= 0 && MenuKeyLatch == 0) {
        MoveSelection(-1, Holds(GameState.InputFlags, UpHeld));
    } else if (Holds(keys, DownHeld) && SelectedMenuItem + 1 < MenuItemCount && MenuKeyLatch == 0) {
        MoveSelection(1, Holds(GameState.InputFlags, DownHeld));
    }
}

// One page per press of an arrow: stepping on every tick that finds it held would carry a
// normal tap across two pages. With both pressed, Right steps last.
void StepOption(uint32_t pressed) {
    const int32_t shown = OptionValue;
    if (Holds(pressed, LeftHeld) && OptionValue - 1 >= OptionMin) {
        --OptionValue;
    }
    if (Holds(pressed, RightHeld) && OptionValue + 1 < OptionMax) {
        ++OptionValue;
    }
    if (OptionValue != shown) {
        PlayCue(SoundEffect::MenuSelectionMoved);
    }
}

}  // namespace

void NoteMenuPresses(uint32_t heldBits) {
    MenuPresses |= heldBits;
}

void ResetMenuPressesToStart() {
    MenuPresses = 0;
}

void MenuFastDropTick() {
    const uint32_t pressed = MenuPresses;
    const uint32_t keys = GameState.InputFlags | pressed;
    MenuPresses = 0;
    // The settings page takes only keys pressed while it is up: neither the Enter that opened
    // the options screen nor a key pressed with the Right that brought the page up.
    const bool onSettingsPage =
        (GameState.GameFlags & OptionsScreen) != 0 && OptionValue == SettingsPage;
    if ((GameState.GameFlags & SubScreen) == 0) {
        StepSelection(keys);
    }
    if ((GameState.GameFlags & OptionsScreen) != 0) {
        StepOption(pressed);
    }
    if (onSettingsPage && OptionValue == SettingsPage) {
        SettingsPageTick(pressed);
    }
}
