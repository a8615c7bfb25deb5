// What happens in play, told to the floors above that sound or show it. The rules say it and go
// on: nothing that listens can change the game, so the rules stay the same with or without one.
#pragma once

#include <cstdint>

enum class GameEventKind : int32_t {
    PieceLanded,           // an ordinary piece was fixed in the field; `area` spans its cubes
    RowsStartClearing,     // `count` full rows were flagged; `area` spans them
    RowsRemoved,           // the full rows went, for `points`; `count` rows multiplied them
    SquaresStartClearing,  // squares of side `count` were marked; `area` spans the marked cells
    SquaresRemoved,        // the marked cells went, for `points`; `area` spans where they were
    DrillDugCube,          // the drill bored through the cube at `area`
    DrillSettled,          // the drill reached the floor; its dug cells closed up
    PaintLanded,  // `count` cubes took the paint's colour (0 on the floor); `area`: its cube
    ColourBombDetonated,   // `count` cubes of one colour were marked, for `points`; `area` spans
    LevelRose,             // the level rose to `count`
    GameEnded,             // the next piece found no room
    PieceSteppedSideways,  // a held arrow's repeat moved the falling piece one column
};

// Cells from (top, left) to (bottom, right), both included; empty when top > bottom.
struct CellArea {
    int32_t top = 0, left = 0, bottom = -1, right = -1;
    bool operator==(const CellArea&) const = default;
};

struct GameEvent {
    GameEventKind kind;
    int32_t count = 0;
    int32_t points = 0;
    CellArea area;
    bool operator==(const GameEvent&) const = default;
};

// Set by the shell; null tells no one. The game under the menu plays on unseen and reports too:
// a listener that should stay quiet there looks at MenuShown.
extern void (*GameEventHook)(const GameEvent& event);

void ReportGameEvent(const GameEvent& event);
// An event that carries nothing but its kind.
void ReportGameEvent(GameEventKind kind);

// The span of the cells whose mark is set, and of the flagged rows across the whole field.
CellArea MarkedCellsArea();
CellArea FlaggedRowsArea();
