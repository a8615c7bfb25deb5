// Where a careful player drops the falling piece: fewest holes, rows completed, colours joined.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

// The `Column` at which `piece`, dropped straight down from where it is, lands best: it leaves
// the fewest empty cells under its cubes, completes rows, touches cubes of its own colour (the
// way to squares) and lies low. The piece's own column when no other fits.
int32_t BestDropColumn(const Piece& piece);
