// The side panel's statistics.
#include "render/panel_text.h"

#include <string>

#include "render/screen_text.h"
#include "rules/game_state.h"
#include "view/device_resources.h"
#include "view/panel_layout.h"

void DrawPanelStats(Device&) {
    // In the order of the backdrop's labels; the level last, as the speed it tells of.
    const int32_t values[PanelStatCount] = {GameState.Score, GameState.RowsCleared,
                                            GameState.SquareClears, GameState.PiecesPlaced,
                                            GameState.Level};
    for (int32_t stat = 0; stat < PanelStatCount; ++stat) {
        DrawWhiteText(CourierFont, std::to_string(values[stat]), PanelNumberRect(stat),
                      TextVCenter);
    }
}
