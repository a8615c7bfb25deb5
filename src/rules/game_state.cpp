// The game state record, the rules' start, a new game and the pause.
#include "rules/game_state.h"

#include "platform/timers.h"
#include "rules/game_events.h"
#include "rules/game_timers.h"
#include "rules/menu_state.h"
#include "rules/piece_generator.h"
#include "rules/player_settings.h"
#include "rules/sideways_repeat.h"

namespace {

// At program start every field is zero except the flags of the loading screen under the menu.
constexpr GameStateRecord StartState() {
    GameStateRecord state{};
    state.GameFlags = Loading | MenuShown;
    return state;
}

// The bits a new game clears; the screen bits and Loading belong to the menu and the loader.
constexpr uint32_t PlayBits =
    GameOver | Paused | RowsClearing | Started | QuitRequested | CellsClearing | EscPrompt;

void ClearPlayfield() {
    PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        field.RowFull[row] = 0;
        for (int32_t column = 0; column < FieldColumns; ++column) {
            field.Occupied[row][column] = 0;
            field.CellLetter[row][column] = -1;
            field.CellMark[row][column] = 0;
            field.CellHit[row][column] = 0;
        }
    }
}

// Twenty runs of the generator: slot k gets the piece of run 2 x (10 - k), the falling piece is
// the 19th, and the pieces of the other odd runs are dropped.
void RefillQueue() {
    PreviewQueueSlots& queue = GameState.PreviewQueue;
    for (int32_t slot = PreviewSlotCount - 1; slot >= 0; --slot) {
        GeneratePiece();
        queue.SpareSlot = GameState.CurrentPiece;
        GeneratePiece();
        queue.Slots[slot] = GameState.CurrentPiece;
        GameState.CurrentPiece = queue.SpareSlot;
    }
}

}  // namespace

constinit GameStateRecord GameState = StartState();

void ResetRulesToStart() {
    GameState = StartState();
    SwayOffset = 0.0f;
    SwayDirection = 1;
    ResetMenuToStart();
    ResetPlayerSettingsToStart();
    ResetSidewaysRepeatToStart();
    MenuBranchOfFastDrop = nullptr;
    UpdateBestScoreHook = nullptr;
    GameEventHook = nullptr;
}

void NewGame() {
    GameState.GameFlags &= ~PlayBits;
    GameState.Level = 0;
    GameState.BonusLevel = 0;
    GameState.Score = 0;
    GameState.PiecesPlaced = 0;
    GameState.SquareClears = 0;
    GameState.RowsCleared = 0;
    ClearPlayfield();
    RefillQueue();
    // Clearing and repeat timers that run are left to finish.
    ArmTimer(FastDropTimer, TimerBaseIntervals[FastDropBase], FastDropTimerProcedure);
    ArmTimer(GravityTimer, TimerBaseIntervals[GravityBase], GravityTimerProcedure);
    ArmTimer(SwayTimer, SwayInterval, SwayTimerProcedure);
}

void TogglePause() {
    GameState.GameFlags ^= Paused;
}

int32_t IsPaused() {
    return (GameState.GameFlags & Paused) != 0 ? 1 : 0;
}
