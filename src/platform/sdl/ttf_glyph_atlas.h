// Rendering a font's glyphs once into an atlas picture, with the boxes that place them.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/dds.h"
#include "platform/sdl/ttf_text_layout.h"

struct GlyphAtlas {
    GlyphSet glyphs;
    DdsLevel picture;  // white, the glyphs' coverage in alpha
};

// Renders the printable Latin-1 characters of `font` at its current size; false with the reason
// in `error` when SDL_ttf fails.
bool RenderGlyphAtlas(TTF_Font* font, GlyphAtlas& atlas, std::string& error);
