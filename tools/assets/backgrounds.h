// The three pictures behind the playfield, one of which the game picks at random at start.
#pragma once

#include "assets/image.h"

inline constexpr int BackgroundCount = 3;
// The size of the field itself, 32 by 24 cells, so that the cell grid drawn on it fits.
inline constexpr int BackgroundWidth = 1024, BackgroundHeight = 768;

// Calm and dark, so that every piece colour stands out: a starry night, an aurora over
// mountains, a dusk over dunes; each with a faint grid of the field's cells.
RgbaImage BackgroundTexture(int index);
