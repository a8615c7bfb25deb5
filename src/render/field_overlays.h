// What the field pass lays over the cubes to show what the game knows: the letters of the dark
// cubes, an outline on the falling piece, where it would land, a flash on cubes that start to
// clear, and the dimming of the final field behind the game-over message.
#pragma once

#include <cstdint>

#include "render/overlay_batch.h"
#include "rules/game_state.h"

class Device;

// This frame's runs of the overlay batch.
struct FieldOverlayRuns {
    OverlayRun letterInk;      // the field's cubes, in the field batch's order
    OverlayRun previewInk;     // the preview strip's cubes, in the preview batch's order
    OverlayRun landingShadow;  // only while PlayerSettings.LandingShadowShown
    OverlayRun pieceOutline;
    OverlayRun clearFlash;  // only in the first moments of a removal
    OverlayRun dimming;     // one quad over the whole viewport, in clip space
};
extern FieldOverlayRuns FieldOverlays;

// How long the flash on cubes that start to clear lasts, fading out.
inline constexpr uint32_t ClearFlashMs = 160;

// Builds the overlay batch of this frame from the game state and the settings, after the cube
// batches.
void BuildFieldOverlays();

// Each draws its run from the overlay batch with the field camera; nothing without the buffer.
void DrawPieceOverlays(Device& device);
void DrawClearFlash(Device& device);
// Darkens the whole viewport that is set.
void DrawDimming(Device& device);

// Nothing built, no buffer held; part of ResetRenderToStart.
void ResetFieldOverlaysToStart();

// The rows the falling piece can still fall before it lands: 0 when it rests; none is shown for
// a drill, which bores through the cubes instead.
int32_t RowsToLanding(const Piece& piece);
