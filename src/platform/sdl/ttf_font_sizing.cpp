// Sizing fonts by cell height and average width. The sizes come from the font's proportions,
// measured once at a large size, then the nearest whole resolutions are searched, because
// SDL_ttf rounds ascent, descent and every advance to whole pixels.
#include "platform/sdl/ttf_font_sizing.h"

#include <algorithm>
#include <cmath>

namespace {

struct Weighted {
    char character;
    int weight;  // per thousand characters
};

// Letter frequencies of English text, with the space.
constexpr Weighted AverageWidthWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20},  {'g', 14},
    {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20},  {'n', 56},
    {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71},  {'u', 31},
    {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166},
};

// At this size one pixel is one unit of a font with 2048 units to the em, the usual TrueType
// grid, so the proportions are measured without rounding.
constexpr int ReferencePoints = 2048, ReferenceDpi = 72;
// How far from the estimate the search looks, in dots per inch.
constexpr int SearchReach = 4;

bool SetSize(TTF_Font* font, int points, int horizontalDpi, int verticalDpi) {
    return TTF_SetFontSizeDPI(font, points, static_cast<unsigned>(horizontalDpi),
                              static_cast<unsigned>(verticalDpi)) == 0;
}

// The resolution near `estimate` whose measure comes closest to `wanted`; 0 when SDL_ttf fails.
template <typename Measure>
int NearestDpi(double estimate, double wanted, Measure measure) {
    int best = 0;
    double bestMiss = 0.0;
    const int centre = static_cast<int>(std::lround(estimate));
    for (int dpi = std::max(1, centre - SearchReach); dpi <= centre + SearchReach; ++dpi) {
        const double measured = measure(dpi);
        if (measured < 0.0) {
            return 0;
        }
        // Ties go to the resolution nearer the estimate, which keeps the font's proportions.
        const double miss = std::abs(measured - wanted) + std::abs(dpi - estimate) * 1e-6;
        if (best == 0 || miss < bestMiss) {
            best = dpi;
            bestMiss = miss;
        }
    }
    return best;
}

}  // namespace

double AverageGlyphWidth(TTF_Font* font) {
    int total = 0;
    for (const Weighted& entry : AverageWidthWeights) {
        int minX, maxX, minY, maxY, advance = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>(entry.character), &minX, &maxX, &minY, &maxY,
                           &advance);
        total += advance * entry.weight;
    }
    return total / 1000.0;
}

bool SizeFontToCell(TTF_Font* font, int32_t height, int32_t width) {
    if (height <= 0 || !SetSize(font, ReferencePoints, ReferenceDpi, ReferenceDpi)) {
        return false;
    }
    const double referenceCell = TTF_FontHeight(font);
    const double referenceWidth = AverageGlyphWidth(font);
    if (referenceCell <= 0.0 || referenceWidth <= 0.0) {
        return false;
    }

    // A point size equal to the height keeps the resolutions near the usual 72 dots per inch.
    const int points = height;
    const double toDpi = double{ReferencePoints} * ReferenceDpi / points;
    const int verticalDpi = NearestDpi(height / referenceCell * toDpi, height, [&](int dpi) {
        return SetSize(font, points, dpi, dpi) ? TTF_FontHeight(font) : -1.0;
    });
    if (verticalDpi == 0) {
        return false;
    }
    if (width <= 0) {
        return SetSize(font, points, verticalDpi, verticalDpi);
    }
    const int horizontalDpi = NearestDpi(width / referenceWidth * toDpi, width, [&](int dpi) {
        return SetSize(font, points, dpi, verticalDpi) ? AverageGlyphWidth(font) : -1.0;
    });
    return horizontalDpi != 0 && SetSize(font, points, horizontalDpi, verticalDpi);
}
