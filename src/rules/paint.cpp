// The Paint's flood of a new colour over the region it lands on.
#include "rules/paint.h"

#include <array>

#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/piece_frame.h"
#include "rules/piece_generator.h"
#include "rules/playfield.h"
#include "rules/squares.h"

namespace {

// The cube test comes first: it turns away cells outside the field before the colour plane is
// read, and emptied cells, which can keep a stale colour.
bool CubeOfColour(int32_t row, int32_t column, uint32_t colour) {
    return HoldsCube(row, column) && GameState.Playfield.CellColour[row][column] == colour;
}

}  // namespace

int32_t RepaintRegion(int32_t row, int32_t column) {
    const uint32_t oldColour = GameState.Playfield.CellColour[row][column];
    uint32_t newColour = DrawPieceColour();
    // The loop ends because PieceColours holds other colours to draw. Each redraw uses up one more
    // rand, which shifts the draws of later pieces.
    while (newColour == oldColour) {
        newColour = DrawPieceColour();
    }

    // First in, first out; every cell enters at most once, so the field's size bounds the list.
    std::array<CellPosition, FieldRows * FieldColumns> worklist;
    bool queued[FieldRows][FieldColumns] = {};
    int32_t head = 0, tail = 0, repainted = 0;
    worklist[tail++] = {row, column};
    queued[row][column] = true;
    while (head < tail) {
        const CellPosition cell = worklist[head++];
        if (CubeOfColour(cell.Row, cell.Column, oldColour)) {
            GameState.Playfield.CellColour[cell.Row][cell.Column] = newColour;
            ++repainted;
        }
        // Above, below, left, right.
        const CellPosition neighbours[] = {{cell.Row - 1, cell.Column},
                                           {cell.Row + 1, cell.Column},
                                           {cell.Row, cell.Column - 1},
                                           {cell.Row, cell.Column + 1}};
        for (const CellPosition next : neighbours) {
            // The colour test must come first, since it keeps positions outside the field from
            // indexing queued. The queued test catches cells that wait in the list still in the
            // old colour: in a 2 x 2 block entered at its top-left, the lower-left cell queues the
            // lower-right one, and the upper-right cell then skips it.
            if (!CubeOfColour(next.Row, next.Column, oldColour) || queued[next.Row][next.Column]) {
                continue;
            }
            queued[next.Row][next.Column] = true;
            worklist[tail++] = next;
        }
    }
    return repainted;
}

// No row scan follows: repainting fills no row.
void EndPaint() {
    // Both cells are worked out from CurrentPiece before AdvanceQueue replaces it. On the floor
    // the landing cell lies below the last row, holds no cube, and the count is 0.
    const CellPosition landing = BonusLandingCell(GameState.CurrentPiece);
    const int32_t repainted =
        HoldsCube(landing.Row, landing.Column) ? RepaintRegion(landing.Row, landing.Column) : 0;
    const CellPosition cube = BonusCubeCell(GameState.CurrentPiece);
    ReportGameEvent({.kind = GameEventKind::PaintLanded,
                     .count = repainted,
                     .area = {cube.Row, cube.Column, cube.Row, cube.Column}});
    AdvanceQueue();
    // The new colour can complete a square with cubes that already had it.
    FindSquares();
}
