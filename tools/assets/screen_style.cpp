// The shared look of the full-view pictures: backdrop, panels, headings, cubes and key caps.
#include "assets/screen_style.h"

#include <algorithm>
#include <cmath>

#include "assets/cube_faces.h"
#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/random.h"

// Paints with cairo the parts that the full-view pictures share. ScreenCanvas scales its context
// once, so that callers place everything in layout units whatever the texture's size. The backdrop
// covers the whole surface and has to come first; panels, cubes, headings and keys then go over it
// in the order they are called. DrawCube is the base of the groups, piles and words, and
// KeyCapWidth serves both to measure a row of hints and to draw it, which keeps the row centred.
ScreenCanvas::ScreenCanvas() : Canvas(ScreenTextureWidth, ScreenTextureHeight) {
    cairo_scale(Context(), double(ScreenTextureWidth) / LayoutWidth,
                double(ScreenTextureHeight) / LayoutHeight);
}

void DrawScreenBackdrop(cairo_t* cr) {
    constexpr double W = LayoutWidth, H = LayoutHeight;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H);
    AddStop(sky, 0, Scheme::Night);
    AddStop(sky, 0.55, Scheme::Deep);
    AddStop(sky, 1, Hex(0x141E40));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The last stop is fully transparent and carries on beyond the circle, so the glow ends
    // without an edge.
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(W / 2, H * 0.45, 0, W / 2, H * 0.45, W * 0.6);
    AddStop(glow, 0, Hex(0x2E4488, 0.45));
    AddStop(glow, 1, Hex(0x2E4488, 0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    Random random(7);
    for (int i = 0; i < 260; ++i) {
        double x = random.Between(0, W), y = random.Between(0, H * 0.8);
        // Cubing makes faint stars the common case: 0.5 becomes 0.125, a radius of 1.0 and an
        // opacity of about 0.21.
        double brightness = std::pow(random.Unit(), 3.0);
        cairo_arc(cr, x, y, 0.8 + 1.6 * brightness, 0, 2 * M_PI);
        SetColour(cr, Hex(0xC8D6FF, 0.15 + 0.5 * brightness));
        cairo_fill(cr);
    }
}

void DrawPanel(cairo_t* cr, double x, double y, double width, double height) {
    RoundedRectangle(cr, x, y, width, height, 28);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, y, 0, y + height);
    AddStop(glass, 0, Hex(0x1A2550, 0.78));
    AddStop(glass, 1, Hex(0x0A1026, 0.82));
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    SetColour(cr, Hex(Scheme::Edge, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A highlight along the top edge, as on glass lit from above.
    RoundedRectangle(cr, x + 3, y + 3, width - 6, height - 6, 25);
    // The fade ends 60 units down, so the stroke round the whole outline shows only near the top.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + 60);
    AddStop(sheen, 0, Hex(0xFFFFFF, 0.12));
    AddStop(sheen, 1, Hex(0xFFFFFF, 0));
    cairo_set_source(cr, sheen);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(sheen);
}

void DrawHeading(Canvas& canvas, const std::string& text, double x, double y, double size) {
    cairo_t* cr = canvas.Context();
    // The glow is drawn on a layer just big enough for it, which keeps the blur cheap.
    int radius = int(size / 5);
    double width = TextAdvance(cr, text, Typeface::Bold, size) + 4 * radius;
    double height = size + 4 * radius;
    // Leaves two radii of margin on each side for the blur to spread: at size 100 the radius is 20
    // and the layer 180 high, with the text's baseline 120 down.
    Canvas glow{int(width), int(height)};
    double left = x - width / 2, top = y - size * 0.8 - 2 * radius;
    AddTextPath(glow.Context(), text, Typeface::Bold, size, x - left, y - top, Align::Centre);
    SetColour(glow.Context(), Hex(0xFF9A2A, 0.9));
    cairo_fill(glow.Context());
    PaintBlurred(cr, glow, radius, 0.6, left, top);
    cairo_new_path(cr);
    AddTextPath(cr, text, Typeface::Bold, size, x, y, Align::Centre);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
    AddStop(gold, 0, Hex(0xFFF0B8));
    AddStop(gold, 0.5, Scheme::Gold);
    AddStop(gold, 1, Hex(0xE08A20));
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    SetColour(cr, Hex(0x3A1E00, 0.8));
    cairo_set_line_width(cr, size / 40);
    cairo_stroke(cr);
}

namespace {

// Enters the user space in which a face's 256-unit square lands on the parallelogram at
// (x0, y0) with edges u and v.
void EnterFace(cairo_t* cr, double x0, double y0, double ux, double uy, double vx, double vy) {
    // Each call needs a cairo_restore once its face is drawn.
    cairo_save(cr);
    cairo_matrix_t face;
    // The face's axes become the two edges: (256, 0) lands on (x0 + ux, y0 + uy) and (0, 256) on
    // (x0 + vx, y0 + vy).
    cairo_matrix_init(&face, ux / CubeTextureSize, uy / CubeTextureSize, vx / CubeTextureSize,
                      vy / CubeTextureSize, x0, y0);
    cairo_transform(cr, &face);
}

}  // namespace

void DrawCube(cairo_t* cr, double x, double y, double size, int colourIndex, char letter,
              int value) {
    // The faces as the game multiplies them by the piece colour; the menu's art adds a little
    // light from above that the game's own unlit cubes do not have.
    Colour colour = Hex(PieceColourValues[colourIndex]);
    Colour side = Mix(Hex(0x000000), colour, 0.62);
    double depth = size * 0.32;
    EnterFace(cr, x + depth, y - depth, size, 0, -depth, depth);
    DrawPlainFace(cr, colour);
    cairo_restore(cr);
    EnterFace(cr, x + size, y, depth, -depth, 0, size);
    DrawPlainFace(cr, side);
    cairo_restore(cr);
    EnterFace(cr, x, y, size, 0, 0, size);
    if (letter) {
        DrawLetterFace(cr, letter, value, colour);
    } else {
        DrawPlainFace(cr, colour);
    }
    cairo_restore(cr);
}

void DrawCubeGroup(cairo_t* cr, const CubeCell* cubes, int count, double left, double bottom,
                   double size) {
    // Lower rows first, and left to right within a row, so nearer faces cover farther ones.
    int lowest = 0, highest = 0, leftmost = 0, rightmost = 0;
    // The bounds start at 0 and widen both ways, so negative columns work too, as in the right
    // pile.
    for (int i = 0; i < count; ++i) {
        lowest = std::min(lowest, cubes[i].row), highest = std::max(highest, cubes[i].row);
        leftmost = std::min(leftmost, cubes[i].column);
        rightmost = std::max(rightmost, cubes[i].column);
    }
    for (int row = lowest; row <= highest; ++row) {
        for (int column = leftmost; column <= rightmost; ++column) {
            for (int i = 0; i < count; ++i) {
                if (cubes[i].row == row && cubes[i].column == column) {
                    // Rows count upward while y grows downward: with a bottom of 590 and a size of
                    // 80, row 0 has its top at 510 and row 1 at 430.
                    DrawCube(cr, left + column * size, bottom - (row + 1) * size, size,
                             cubes[i].colour, cubes[i].letter, 0);
                }
            }
        }
    }
}

void DrawCornerPiles(cairo_t* cr) {
    constexpr CubeCell LeftPile[] = {{0, 0, 0, 'E'}, {1, 0, 0, 'A'}, {2, 0, 3, 'R'}, {3, 0, 4, 'Z'},
                                     {0, 1, 1, 'K'}, {1, 1, 3, 'M'}, {0, 2, 1, 'H'}};
    constexpr CubeCell RightPile[] = {{-1, 0, 3, 'H'}, {0, 0, 2, 'V'}, {1, 0, 2, 'E'},
                                      {2, 0, 4, 'A'},  {1, 1, 2, 'R'}, {2, 1, 4, 'K'},
                                      {2, 2, 0, 'M'}};
    constexpr double Floor = LayoutHeight - 40, Size = 92;
    DrawCubeGroup(cr, LeftPile, 7, 40, Floor, Size);
    // Column -1 begins 92 units left of the given place. The last column's front ends 54 units
    // from the picture's edge, and its right face takes about 29 of them.
    DrawCubeGroup(cr, RightPile, 7, LayoutWidth - 330, Floor, Size);
}

void DrawCubeWord(cairo_t* cr, const std::string& word, double x, double y, double size) {
    // For six letters at size 128 the step is 145.92 and the width 857.6, measured over the front
    // faces. The gap of about 18 is less than the depth of about 41, so each cube covers part of
    // the one before.
    double step = size * 1.14, width = step * double(word.size() - 1) + size;
    for (size_t i = 0; i < word.size(); ++i) {
        // Every other cube sits a little lower, as if the word were still settling.
        double drop = (i % 2) ? size * 0.12 : 0;
        DrawCube(cr, x - width / 2 + step * double(i), y + drop, size, int(i % 5), word[i], 0);
    }
}

namespace {

bool IsArrow(const std::string& key) {
    return key == "Left" || key == "Right" || key == "Up" || key == "Down";
}

}  // namespace

// Arrows and single characters get a square cap; other names get their text's width plus 0.3 of
// the height on each side.
double KeyCapWidth(cairo_t* cr, const std::string& key, double height) {
    if (IsArrow(key) || key.size() == 1) {
        return height;
    }
    return TextAdvance(cr, key, Typeface::Bold, height * 0.46) + height * 0.6;
}

double DrawKeyCap(cairo_t* cr, const std::string& key, double x, double y, double height) {
    double width = KeyCapWidth(cr, key, height);
    // The dark shape lies lower than the light one drawn over it: at height 50 it shows below as a
    // strip from 47 to 53, slightly past the given height.
    RoundedRectangle(cr, x, y + height * 0.06, width, height, height * 0.18);
    SetColour(cr, Hex(0x5A6480));
    cairo_fill(cr);
    RoundedRectangle(cr, x, y, width, height * 0.94, height * 0.18);
    cairo_pattern_t* cap = cairo_pattern_create_linear(0, y, 0, y + height);
    AddStop(cap, 0, Hex(0xF4F6FB));
    AddStop(cap, 1, Hex(0xC2CAD8));
    cairo_set_source(cr, cap);
    cairo_fill(cr);
    cairo_pattern_destroy(cap);
    Colour ink = Hex(0x1A2238);
    double cx = x + width / 2, cy = y + height * 0.47, r = height * 0.22;
    if (IsArrow(key)) {
        // The triangle is drawn pointing right and then turned; with y growing downward a positive
        // angle turns clockwise, so a quarter turn points down.
        double angle = key == "Right"  ? 0
                       : key == "Down" ? M_PI / 2
                       : key == "Left" ? M_PI
                                       : -M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        cairo_move_to(cr, r, 0);
        cairo_line_to(cr, -r * 0.7, -r * 0.9);
        cairo_line_to(cr, -r * 0.7, r * 0.9);
        cairo_close_path(cr);
        // Cairo keeps the path through a restore, in place as drawn, so the fill that follows
        // needs no rotation.
        cairo_restore(cr);
        SetColour(cr, ink);
        cairo_fill(cr);
    } else {
        cairo_new_path(cr);
        AddCentredTextPath(cr, key, Typeface::Bold, height * 0.46, cx, cy);
        SetColour(cr, ink);
        cairo_fill(cr);
    }
    return width;
}

void DrawKeyHints(cairo_t* cr, const std::vector<KeyHint>& hints, double x, double y,
                  double height) {
    double gap = height * 0.2, textSize = height * 0.52, spacing = height * 1.2;
    // Has to match the drawing loop below: each key and its gap, a space of 0.15 of the height,
    // then the text.
    auto hintWidth = [&](const KeyHint& hint) {
        double width = 0;
        for (const std::string& key : hint.keys) {
            width += KeyCapWidth(cr, key, height) + gap;
        }
        return width + height * 0.15 + TextAdvance(cr, hint.action, Typeface::Regular, textSize);
    };
    double total = spacing * double(hints.size() - 1);
    for (const KeyHint& hint : hints) {
        total += hintWidth(hint);
    }
    double pen = x - total / 2;
    for (const KeyHint& hint : hints) {
        double start = pen;
        for (const std::string& key : hint.keys) {
            pen += DrawKeyCap(cr, key, pen, y, height) + gap;
        }
        FillText(cr, hint.action, Typeface::Regular, textSize, pen + height * 0.15,
                 y + height * 0.66, Align::Left, Scheme::Text);
        // Restarts from the hint's beginning, because pen has not moved past the text.
        pen = start + hintWidth(hint) + spacing;
    }
}
