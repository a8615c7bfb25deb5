// Telling the floors above what happened in play.
#include "rules/game_events.h"

#include <algorithm>

#include "rules/game_state.h"

void (*GameEventHook)(const GameEvent& event) = nullptr;

// The hook runs before this returns and the event is often a temporary, so a listener must copy
// what it keeps.
void ReportGameEvent(const GameEvent& event) {
    if (GameEventHook != nullptr) {
        GameEventHook(event);
    }
}

void ReportGameEvent(GameEventKind kind) {
    ReportGameEvent(GameEvent{.kind = kind, .area = {}});
}

namespace {

void Include(CellArea& area, int32_t row, int32_t column) {
    // The first cell replaces the empty area; taking the minimum with its zeros would stretch the
    // span to the field's corner. Cells (5, 7) and (3, 9) give rows 3 to 5, columns 7 to 9.
    if (area.top > area.bottom) {
        area = {row, column, row, column};
        return;
    }
    area.top = std::min(area.top, row);
    area.left = std::min(area.left, column);
    area.bottom = std::max(area.bottom, row);
    area.right = std::max(area.right, column);
}

}  // namespace

CellArea MarkedCellsArea() {
    CellArea area;
    for (int32_t row = 0; row < FieldRows; ++row) {
        for (int32_t column = 0; column < FieldColumns; ++column) {
            if (GameState.Playfield.CellMark[row][column] != 0) {
                Include(area, row, column);
            }
        }
    }
    return area;
}

CellArea FlaggedRowsArea() {
    CellArea area;
    for (int32_t row = 0; row < FieldRows; ++row) {
        if (GameState.Playfield.RowFull[row] == 0) {
            continue;
        }
        // The row's two end cells are enough: flagged rows 20 and 22 give (20, 0) to (22, 31), row
        // 21 included.
        Include(area, row, 0);
        Include(area, row, FieldColumns - 1);
    }
    return area;
}
