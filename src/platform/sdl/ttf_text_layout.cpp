// Laying text out in a rectangle.
#include "platform/sdl/ttf_text_layout.h"

#include <algorithm>

namespace {

// Turns text into clipped quads that map screen pixels one to one onto atlas texels. LayOutText
// splits the text at line breaks, measures each line with LineWidth to align it, then walks its
// characters with a pen. PlaceGlyph cuts each picture to the rectangle and moves the atlas
// coordinates by the same amount. Bytes index the glyph table as unsigned values, so characters
// from 0x80 up do not become negative indexes.
int32_t LineWidth(const GlyphSet& glyphs, std::string_view line) {
    int32_t width = 0;
    for (const char c : line) {
        width += glyphs.glyphs[static_cast<uint8_t>(c)].advance;
    }
    return width;
}

// The glyph's quad at pen position (x, top), cut to `rect`; false when nothing of it is left.
bool PlaceGlyph(const GlyphSet& glyphs, const GlyphBox& glyph, int32_t x, int32_t top,
                const TextRect& rect, TextQuad& quad) {
    // An overhanging glyph starts left of the pen: with the pen at 10, penX 2 and width 8, it
    // covers columns 8 to 16, the right edge excluded.
    const int32_t left = x - glyph.penX, bottom = top + glyph.height;
    const int32_t right = left + glyph.width;
    const int32_t clippedLeft = std::max(left, rect.left),
                  clippedRight = std::min(right, rect.right);
    const int32_t clippedTop = std::max(top, rect.top),
                  clippedBottom = std::min(bottom, rect.bottom);
    if (clippedLeft >= clippedRight || clippedTop >= clippedBottom) {
        return false;
    }
    const float atlasWidth = static_cast<float>(glyphs.atlasWidth);
    const float atlasHeight = static_cast<float>(glyphs.atlasHeight);
    // Takes a screen column back to its atlas column, so a cut glyph is cropped and not squeezed.
    // With atlasX 100 and left 8, a cut at column 10 starts at texel 102.
    const auto u = [&](int32_t screenX) {
        return static_cast<float>(glyph.atlasX + screenX - left) / atlasWidth;
    };
    const auto v = [&](int32_t screenY) {
        return static_cast<float>(glyph.atlasY + screenY - top) / atlasHeight;
    };
    quad = {clippedLeft,    clippedTop,    clippedRight,    clippedBottom,
            u(clippedLeft), v(clippedTop), u(clippedRight), v(clippedBottom)};
    return true;
}

}  // namespace

void LayOutText(const GlyphSet& glyphs, std::string_view text, const TextRect& rect,
                uint32_t format, std::vector<TextQuad>& quads) {
    // A closing '\n' counts as one more, empty line, and empty text as one line; both weigh in the
    // vertical centring.
    const int32_t lines = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const int32_t blockHeight = lines * glyphs.lineHeight;
    int32_t top = rect.top;
    if (format & TextVCenter) {
        // Three lines of 20 in a height of 100 start 20 below the top. A block taller than the
        // rectangle gives a negative offset and is clipped at both ends.
        top = rect.top + (rect.bottom - rect.top - blockHeight) / 2;
    }
    size_t start = 0;
    for (int32_t line = 0; line < lines; ++line, top += glyphs.lineHeight) {
        // The last line has no '\n', so find returns npos and the minimum brings it down to the
        // end of the text. `start` passes the end only after that last line, when it is no longer
        // used.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view characters = text.substr(start, end - start);
        start = end + 1;
        const int32_t width = LineWidth(glyphs, characters);
        int32_t x = rect.left;
        if (format & TextCenter) {
            x = rect.left + (rect.right - rect.left - width) / 2;
        } else if (format & TextRight) {
            x = rect.right - width;
        }
        for (const char c : characters) {
            const GlyphBox& glyph = glyphs.glyphs[static_cast<uint8_t>(c)];
            TextQuad quad;
            if (glyph.width > 0 && PlaceGlyph(glyphs, glyph, x, top, rect, quad)) {
                quads.push_back(quad);
            }
            // The pen moves on even when the glyph is blank or clipped away, so the later
            // characters keep their places.
            x += glyph.advance;
        }
    }
}
