// The points a removal gave, shown for a moment where its cubes were, rising and fading.
#pragma once

#include <cstdint>

#include "rules/game_events.h"

class Device;

// How long the points stay in sight.
inline constexpr uint32_t ClearPointsShownMs = 900;

// Takes note of the points of a removal; the shell hands every game event here. The game that
// plays on under the menu shows nothing.
void NoteClearPoints(const GameEvent& event);

// Draws the points still in sight, with the field viewport set, over the cubes.
void DrawClearPoints();

// Nothing in sight; part of ResetRenderToStart.
void ResetClearPointsToStart();
