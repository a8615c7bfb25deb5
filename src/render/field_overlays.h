// What the field pass lays over the cubes to show what the game knows: an outline on the falling
// piece, where it would land, a flash on cubes that start to clear, and the dimming of the final
// field behind the game-over message. Flat untextured quads on the cubes' front plane, rebuilt
// every game-view frame into a batch of their own.
#pragma once

#include <cstdint>

#include "render/vertex_batches.h"
#include "rules/game_state.h"

// A run of quads in the overlay batch: `count` quads from vertex `first`.
struct OverlayRun {
    int32_t first = 0;
    int32_t count = 0;
};

// The falling piece's outline, where it would land, and the flash of the clearing cubes.
struct FieldOverlayRuns {
    OverlayRun letterInk;   // a quad per cube too dark for dark letters, in the field batch's order
    OverlayRun previewInk;  // the same for the preview batch's cubes, in its order
    OverlayRun pieceOutline;
    OverlayRun landingShadow;  // only while PlayerSettings.LandingShadowShown
    OverlayRun clearFlash;     // only in the first moments of a removal
    OverlayRun dimming;        // one quad over the whole viewport, in clip space
};

inline constexpr int32_t FieldOverlayCapacity = 4096;
extern CubeVertex FieldOverlayVertices[FieldOverlayCapacity];
extern FieldOverlayRuns FieldOverlays;
// Made, filled, drawn and released within one game-view frame; null outside it.
extern VertexBuffer* FieldOverlayBuffer;

// How long the flash on cubes that start to clear lasts, fading out.
inline constexpr uint32_t ClearFlashMs = 160;

// Builds the overlay quads of this frame from the game state and the settings.
void BuildFieldOverlays();
// The vertices the last build wrote: what the frame's buffer holds.
int32_t FieldOverlayVertexCount();

// Each draws its run from FieldOverlayBuffer with the field camera; nothing without the buffer.
// The letters go over each cube with its own transform, the falling piece's only with
// `withPiece`, as the cubes themselves are drawn.
void DrawLetterInk(Device& device, bool withPiece);
void DrawPieceOverlays(Device& device);
// Over a preview cube of `piece` just drawn, with its transform still set: its letter ink when it
// takes one, the quad at `next` of the preview run, which moves on. The preview batch is bound
// again afterwards.
void DrawPreviewLetterInk(Device& device, const Piece& piece, int32_t& next);
void DrawClearFlash(Device& device);
// Darkens the whole viewport that is set.
void DrawDimming(Device& device);

// True for the piece colours on which dark letters cannot stand out enough (red and blue): their
// cubes show their letters in white.
bool TakesLightLetters(uint32_t argb);
// An ordinary piece of such a colour: its cubes show their letters from the letter ink.
bool PieceTakesInk(const Piece& piece);

// Nothing built, no buffer held; part of ResetRenderToStart.
void ResetFieldOverlaysToStart();

// The rows the falling piece can still fall before it lands: 0 when it rests; none is shown for
// a drill, which bores through the cubes instead.
int32_t RowsToLanding(const Piece& piece);
