// The keyboard and activation: screen bits first, then each key's own action.
#include "ui/keyboard.h"

#include "audio/background_music.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/timers.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/menu_state.h"
#include "rules/movement.h"
#include "rules/sideways_repeat.h"
#include "ui/gamepad.h"
#include "ui/menu.h"
#include "ui/sound_cues.h"

namespace {

bool FlagSet(uint32_t flag) {
    return (GameState.GameFlags & flag) != 0;
}
bool Held(uint32_t bit) {
    return (GameState.InputFlags & bit) != 0;
}

// Step 1: the keys that close or drive the menu's own screens.
void UpdateScreenBits(uint32_t key) {
    if (!FlagSet(MenuShown)) {
        GameState.GameFlags |= Started;
        return;
    }
    if (FlagSet(OptionsScreen)) {
        // Left and Right are marked held here, so step 2 neither moves nor arms a repeat:
        // the menu's tick steps the option instead.
        if (key == KeyEscape) {
            GameState.GameFlags &= ~(OptionsScreen | SubScreen);
            PlayCue(SoundEffect::ScreenClosed);
        }
        if (key == KeyLeftArrow) {
            GameState.InputFlags |= LeftHeld;
        }
        if (key == KeyRightArrow) {
            GameState.InputFlags |= RightHeld;
        }
    }
    if (FlagSet(BestScoreScreen) && key == KeyEscape) {
        GameState.GameFlags &= ~(BestScoreScreen | SubScreen);
        PlayCue(SoundEffect::ScreenClosed);
    }
}

void PressEscape() {
    if ((!FlagSet(MenuShown) && FlagSet(EscPrompt)) || FlagSet(GameOver)) {
        StopPlayTimers();
        if (!FlagSet(SubScreen)) {
            PlayMusic();
        }
        GameState.GameFlags |= MenuShown;
    } else if (!FlagSet(Paused)) {
        TogglePause();
        GameState.GameFlags ^= EscPrompt;
    }
}

bool PieceMayMove() {
    return !FlagSet(MenuShown) && !FlagSet(Paused);
}

// Left and Right: the held bit, the test and step of one move, and the start of the repeat.
struct SidewaysKey {
    uint32_t heldBit;
    bool (*canMove)();
    int32_t step;
    void (*startRepeat)();
};

const SidewaysKey LeftKey{
    .heldBit = LeftHeld, .canMove = CanMoveLeft, .step = -1, .startRepeat = StartRepeatLeft};
const SidewaysKey RightKey{
    .heldBit = RightHeld, .canMove = CanMoveRight, .step = 1, .startRepeat = StartRepeatRight};

// The first press moves at once; the repeat timer does the rest while the key is held.
void PressSideways(const SidewaysKey& key) {
    if (!Held(key.heldBit)) {
        if (PieceMayMove() && key.canMove()) {
            GameState.CurrentPiece.Column += key.step;
            PlayCue(SoundEffect::PieceMoved);
        }
        key.startRepeat();
    }
    GameState.InputFlags |= key.heldBit;
}

}  // namespace

void OnWindowMessage(const Message& message) {
    switch (message.kind) {
        case MessageKind::Activation:
            // Only the loss of activation counts; coming back changes nothing.
            if (!message.active) {
                GameState.GameFlags |= Paused;
            }
            break;
        case MessageKind::KeyDown:
            if (IsPadKey(message.key)) {
                OnKeyDown(KeyForPadPress(message.key));
            } else if (message.repeat) {
                OnKeyRepeat(message.key);
            } else {
                OnKeyDown(message.key);
            }
            break;
        case MessageKind::KeyUp:
            if (!IsPadKey(message.key)) {
                OnKeyUp(message.key);
            } else if (const uint32_t key = KeyForPadRelease(message.key); key != 0) {
                OnKeyUp(key);
            }
            break;
        case MessageKind::Timer:
        case MessageKind::Quit:
            break;
    }
}

void OnKeyDown(uint32_t key) {
    const uint32_t heldBefore = GameState.InputFlags;
    const bool inMenu = FlagSet(MenuShown);
    UpdateScreenBits(key);
    switch (key) {
        case KeyEnter:
            GameState.InputFlags |= EnterHeld;
            break;
        case KeyEscape:
            PressEscape();
            break;
        case KeyLeftArrow:
            PressSideways(LeftKey);
            break;
        case KeyRightArrow:
            PressSideways(RightKey);
            break;
        case KeyUpArrow:
            GameState.InputFlags |= UpHeld;
            if (!FlagSet(MenuShown)) {
                TurnPieceWithCue();
            }
            break;
        case KeyDownArrow:
            // The keyboard's own repeats come as more presses; only the first starts a drop.
            if (!Held(DownHeld) && PieceMayMove()) {
                PlayCue(SoundEffect::FastDropStarted);
            }
            GameState.InputFlags |= DownHeld;
            break;
        case KeyP:
            if (!FlagSet(MenuShown)) {
                TogglePause();
            }
            GameState.GameFlags &= ~EscPrompt;
            break;
        case KeyR:
            if (FlagSet(GameOver)) {
                StopPlayTimers();
                NewGame();
            }
            break;
        default:
            break;
    }
    if (inMenu) {
        NoteMenuPresses(GameState.InputFlags & ~heldBefore);
    }
}

void OnKeyRepeat(uint32_t key) {
    // Held, P would flicker the pause on and off at the keyboard's rate and end anywhere.
    if (key == KeyP) {
        return;
    }
    OnKeyDown(key);
}

void OnKeyUp(uint32_t key) {
    if (FlagSet(MenuShown)) {
        MenuKeyLatch = 0;
    }
    switch (key) {
        case KeyEnter:
            GameState.InputFlags &= ~EnterHeld;
            break;
        case KeyLeftArrow:
            GameState.InputFlags &= ~LeftHeld;
            StopTimer(RepeatLeftTimer);
            break;
        case KeyUpArrow:
            GameState.InputFlags &= ~UpHeld;
            break;
        case KeyRightArrow:
            GameState.InputFlags &= ~RightHeld;
            StopTimer(RepeatRightTimer);
            break;
        case KeyDownArrow:
            GameState.InputFlags &= ~DownHeld;
            break;
        default:
            break;
    }
}

void ResetInputToStart() {
    ResetMenuPressesToStart();
    ResetGamepadToStart();
}
