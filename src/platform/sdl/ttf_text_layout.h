// Laying text out in a rectangle as the game's fonts do: lines broken only at '\n', each line
// aligned on its own, the block at the top, middle or bottom, and all of it clipped to the
// rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/device.h"

struct GlyphBox {
    int32_t advance = 0;  // how far the pen moves
    // The glyph's picture in the atlas, its top on the line's top; no picture when width is 0.
    int32_t atlasX = 0, atlasY = 0, width = 0, height = 0;
    int32_t penX = 0;  // where the pen stands in the picture: more than 0 when the glyph overhangs
};

// A font's glyphs by byte value (the text is Latin-1); bytes without a glyph draw nothing and
// do not move the pen.
struct GlyphSet {
    int32_t lineHeight = 0;
    int32_t atlasWidth = 0, atlasHeight = 0;
    std::array<GlyphBox, 256> glyphs{};
};

// A glyph's rectangle in render-target pixels and the part of the atlas it shows.
struct TextQuad {
    int32_t left, top, right, bottom;
    float u0, v0, u1, v1;
};

// The quads of `text` in `rect` with the format flags; appended to `quads`.
void LayOutText(const GlyphSet& glyphs, std::string_view text, const TextRect& rect,
                uint32_t format, std::vector<TextQuad>& quads);
