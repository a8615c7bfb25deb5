// The letters of the cubes too dark for dark letters (the red and the blue): white, from the
// letter ink texture, laid over each such cube's face 0 with the cube's own transform.
#pragma once

#include <cstdint>

#include "render/overlay_batch.h"
#include "rules/game_state.h"

class Device;

// True for the piece colours on which a dark letter cannot stand out 4.5:1.
bool TakesLightLetters(uint32_t argb);
// An ordinary piece of such a colour; bonus pieces carry no letters.
bool PieceTakesInk(const Piece& piece);

// A quad per such cube, in the order of the field batch and of the preview batch; the preview
// batch is built first, its boxes' faces are copied.
OverlayRun AppendFieldLetterInk();
OverlayRun AppendPreviewLetterInk();

// Over the field's cubes, with each cube's transform; the falling piece's only with
// `withPiece`, as the cubes themselves are drawn. Nothing without the texture.
void DrawFieldLetterInk(Device& device, const OverlayRun& run, bool withPiece);
// Over a preview cube of `piece` just drawn, with its transform still set: the quad at `next`
// of the preview run when the piece takes ink, which then moves on. The preview batch is bound
// again afterwards.
void DrawPreviewLetterInk(Device& device, const Piece& piece, int32_t& next);
