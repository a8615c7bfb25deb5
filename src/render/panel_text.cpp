// The side panel's statistics.
#include "render/panel_text.h"

#include "render/screen_text.h"
#include "rules/game_state.h"
#include "view/device_resources.h"

namespace {

// The numbers on lines 2, 5, 8 and 11, beside the pictures of the game view's backdrop.
std::string PanelStatsText() {
    using std::to_string;
    return "\n" + to_string(GameState.Score) + "\n\n\n" + to_string(GameState.RowsCleared) +
           "\n\n\n" + to_string(GameState.SquareClears) + "\n\n\n" +
           to_string(GameState.PiecesPlaced);
}

}  // namespace

void DrawPanelStats(Device&) {
    DrawWhiteText(CourierFont, PanelStatsText(), StatsTextRect, 0);
}
