// The auto-repeat of a held Left or Right: the key repeat delay, then one step per interval.
#include "rules/sideways_repeat.h"

#include <cstdint>

#include "platform/timers.h"
#include "rules/drill.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/movement.h"
#include "rules/piece_frame.h"
#include "rules/player_settings.h"

namespace {

// One side's timer, repeat base and procedure, and the interval its repeats take once the delay
// has passed: 0 while no first repeat is pending.
struct SidewaysRepeat {
    int32_t timerId;
    int32_t baseIndex;
    TimerProcedure procedure;
    int32_t intervalAfterDelay;
};

SidewaysRepeat LeftRepeat{RepeatLeftTimer, RepeatLeftBase, RepeatLeftTimerProcedure, 0};
SidewaysRepeat RightRepeat{RepeatRightTimer, RepeatRightBase, RepeatRightTimerProcedure, 0};

void Start(SidewaysRepeat& repeat) {
    // The interval is fixed at the press: a level rise while the key is held changes nothing.
    const int32_t interval = RepeatInterval(repeat.baseIndex);
    const int32_t delay = PlayerSettings.KeyRepeatDelayMs;
    if (delay <= 0) {
        repeat.intervalAfterDelay = 0;
        ArmTimer(repeat.timerId, interval, repeat.procedure);
        return;
    }
    repeat.intervalAfterDelay = interval;
    ArmTimer(repeat.timerId, delay, repeat.procedure);
}

// The delay counts from the press whatever the game does meanwhile, so the switch to the
// interval comes before the gate: a key held through a pause repeats at its interval after it.
void EndDelay(SidewaysRepeat& repeat) {
    if (repeat.intervalAfterDelay == 0) {
        return;
    }
    ArmTimer(repeat.timerId, repeat.intervalAfterDelay, repeat.procedure);
    repeat.intervalAfterDelay = 0;
}

}  // namespace

void StartRepeatLeft() {
    Start(LeftRepeat);
}

void StartRepeatRight() {
    Start(RightRepeat);
}

void ResetSidewaysRepeatToStart() {
    LeftRepeat.intervalAfterDelay = 0;
    RightRepeat.intervalAfterDelay = 0;
}

void RepeatLeftTimerProcedure() {
    EndDelay(LeftRepeat);
    if (!PlayGate()) {
        return;
    }
    const uint32_t flags = GameState.GameFlags;
    const uint32_t held = GameState.InputFlags;
    // With both arrows held neither side repeats.
    if ((flags & MenuShown) != 0 || (held & RightHeld) != 0) {
        return;
    }
    Piece& piece = GameState.CurrentPiece;
    const int32_t column = piece.Column;
    if (MovesLikeOrdinaryPiece(piece.PieceKind)) {
        if ((held & LeftHeld) != 0 && CanMoveLeft()) {
            --piece.Column;
        }
    } else if (piece.PieceKind == Drill) {
        DrillRepeatLeftStep();
    }
    if (piece.Column != column) {
        ReportGameEvent(GameEventKind::PieceSteppedSideways);
    }
}

void RepeatRightTimerProcedure() {
    EndDelay(RightRepeat);
    if (!PlayGate()) {
        return;
    }
    const uint32_t flags = GameState.GameFlags;
    const uint32_t held = GameState.InputFlags;
    if ((flags & MenuShown) != 0 || (held & LeftHeld) != 0) {
        return;
    }
    Piece& piece = GameState.CurrentPiece;
    const int32_t column = piece.Column;
    if (MovesLikeOrdinaryPiece(piece.PieceKind)) {
        if ((held & RightHeld) != 0 && CanMoveRight()) {
            ++piece.Column;
        }
    } else if (piece.PieceKind == Drill) {
        DrillRepeatRightStep();
    }
    if (piece.Column != column) {
        ReportGameEvent(GameEventKind::PieceSteppedSideways);
    }
}
