// Sizing an SDL_ttf font so its cell height and average glyph width come out as asked.
//
// The height is the character cell, ascent plus descent, which is also the line spacing. The
// average width is the advance of the lowercase letters and the space, weighted by how often
// each occurs in English text: the panel's columns are laid out for text of that width.
// Different horizontal and vertical resolutions give the two independent scales.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>

// Gives `font` the sizes nearest to `height` and, when `width` is above 0, `width`; with no
// width the glyphs keep their own shape. False when `height` is not above 0 or SDL_ttf fails.
bool SizeFontToCell(TTF_Font* font, int32_t height, int32_t width);

// The font's weighted average glyph width at its current size, in pixels.
double AverageGlyphWidth(TTF_Font* font);
