// The side panel's statistics.
#include "render/panel_text.h"

#include "render/screen_text.h"
#include "rules/game_state.h"
#include "view/device_resources.h"

namespace {

// The numbers on lines 2, 5, 8, 11 and 14, under their labels in the game view's backdrop; the
// level last, as the speed it tells of.
std::string PanelStatsText() {
    using std::to_string;
    return "\n" + to_string(GameState.Score) + "\n\n\n" + to_string(GameState.RowsCleared) +
           "\n\n\n" + to_string(GameState.SquareClears) + "\n\n\n" +
           to_string(GameState.PiecesPlaced) + "\n\n\n" + to_string(GameState.Level);
}

}  // namespace

void DrawPanelStats(Device&) {
    DrawWhiteText(CourierFont, PanelStatsText(), StatsTextRect, 0);
}
