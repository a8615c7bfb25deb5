// The name of what the game shows for its flags.
#include "shown_screen.h"

#include "rules/game_state.h"

namespace {

bool Has(uint32_t flags, uint32_t flag) {
    return (flags & flag) != 0;
}

}  // namespace

const char* ShownScreen(uint32_t gameFlags) {
    if (Has(gameFlags, Loading)) {
        return "loading";
    }
    if (Has(gameFlags, MenuShown)) {
        if (Has(gameFlags, OptionsScreen)) {
            return "options";
        }
        if (Has(gameFlags, BestScoreScreen)) {
            return "best-score";
        }
        return "menu";
    }
    if (Has(gameFlags, GameOver)) {
        return "game-over";
    }
    // The leave prompt pauses the game as well.
    if (Has(gameFlags, EscPrompt)) {
        return "leave-prompt";
    }
    if (Has(gameFlags, Paused)) {
        return "paused";
    }
    return "game";
}
