// Rendering glyph atlases. Glyphs are rendered one by one, so text needs no rendering at all
// when drawn, and laid in rows of the atlas, each as tall as the font's cell.
#include "platform/sdl/ttf_glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The widest an atlas grows before its glyphs wrap to a new row; a font whose glyphs fit in less
// gets an atlas just as wide as they are.
constexpr int32_t AtlasWidth = 1024;
constexpr int32_t Gap = 1;  // between glyphs, so none samples its neighbour

bool Printable(int code) {
    return (code >= 0x20 && code < 0x7F) || code >= 0xA0;
}

struct Rendered {
    int code;
    SDL_Surface* surface;
};

// Copies a rendered glyph's coverage into the atlas. SDL_ttf pads each row of its surfaces, so
// rows are read by the surface's own pitch.
void CopyCoverage(const SDL_Surface& surface, const GlyphBox& box, DdsLevel& picture) {
    for (int32_t y = 0; y < box.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int32_t x = 0; x < box.width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            const size_t at =
                (static_cast<size_t>(box.atlasY + y) * picture.width + box.atlasX + x) * 4;
            picture.rgba[at + 3] = static_cast<uint8_t>(pixel >> 24);
        }
    }
}

}  // namespace

bool RenderGlyphAtlas(TTF_Font* font, GlyphAtlas& atlas, std::string& error) {
    atlas = {};
    GlyphSet& glyphs = atlas.glyphs;
    glyphs.lineHeight = TTF_FontHeight(font);
    std::vector<Rendered> rendered;
    int32_t x = 0, y = 0, rowHeight = 0, usedWidth = 0;
    bool failed = false;
    for (int code = 0; code < 256 && !failed; ++code) {
        if (!Printable(code) || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(code))) {
            continue;
        }
        int minX, maxX, minY, maxY;
        GlyphBox& box = glyphs.glyphs[static_cast<size_t>(code)];
        TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY,
                           &box.advance);
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code),
                                                         SDL_Color{255, 255, 255, 255});
        // Blank glyphs (the spaces) may render no surface: they only move the pen.
        if (surface == nullptr) {
            continue;
        }
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w > AtlasWidth) {
            SDL_FreeSurface(surface);
            failed = true;
            break;
        }
        // A glyph reaching left of its pen is rendered shifted right by as much.
        box.penX = std::max(0, -minX);
        box.width = surface->w;
        box.height = surface->h;
        if (x + box.width > AtlasWidth) {
            x = 0;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        box.atlasX = x;
        box.atlasY = y;
        usedWidth = std::max(usedWidth, x + box.width);
        x += box.width + Gap;
        rowHeight = std::max(rowHeight, box.height);
        rendered.push_back({code, surface});
    }
    if (!failed) {
        glyphs.atlasWidth = std::max(1, usedWidth);
        glyphs.atlasHeight = std::max(1, y + rowHeight);
        atlas.picture = {glyphs.atlasWidth, glyphs.atlasHeight, {}};
        atlas.picture.rgba.assign(static_cast<size_t>(glyphs.atlasWidth) * glyphs.atlasHeight * 4,
                                  255);
        for (size_t i = 3; i < atlas.picture.rgba.size(); i += 4) {
            atlas.picture.rgba[i] = 0;
        }
        for (const Rendered& glyph : rendered) {
            CopyCoverage(*glyph.surface, glyphs.glyphs[static_cast<size_t>(glyph.code)],
                         atlas.picture);
        }
    }
    for (const Rendered& glyph : rendered) {
        SDL_FreeSurface(glyph.surface);
    }
    if (failed) {
        error = std::string("cannot render the glyphs: ") + TTF_GetError();
    }
    return !failed;
}
