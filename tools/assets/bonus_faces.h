// The faces of the three bonus cubes: the drill, the paint and the colour bomb.
#pragma once

#include <cairo.h>

#include "assets/image.h"

enum class BonusKind { Drill, Paint, ColourBomb };

// The game draws these at their own colours on all six faces: dark tiles with bright icons,
// unlike the light lettered tiles, and each with its own rim so that none passes for another.
void DrawBonusFace(cairo_t* cr, BonusKind kind, double x, double y, double size);

RgbaImage BonusTexture(BonusKind kind);
