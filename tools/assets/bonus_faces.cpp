// Drawing the bonus faces: a hazard-striped drill bit, a drop of the five paints, a lit bomb.
#include "assets/bonus_faces.h"

#include <cmath>

#include "assets/canvas.h"
#include "assets/cube_faces.h"
#include "assets/drawing.h"
#include "assets/palette.h"

namespace {

// Every shape below is laid out on a 256-unit square.
constexpr double Rim = 26;

// Covers the middle of the tile and leaves a border of Rim units showing, so the rim has to be
// painted first. The panel measures 256 - 2 * 26 = 204 units a side.
void FillRoundedInner(cairo_t* cr, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, Rim, 0, 256 - Rim);
    AddStop(fill, 0, top);
    AddStop(fill, 1, bottom);
    RoundedRectangle(cr, Rim, Rim, 256 - 2 * Rim, 256 - 2 * Rim, 14);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void DrawHazardRim(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 256, 256);
    SetColour(cr, Hex(0x16181C));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 256, 256);
    cairo_clip(cr);
    SetColour(cr, Hex(0xF5C518));
    // Each stripe is 22 units wide and leans right by the full height of 256, which makes 45
    // degrees; the step of 44 leaves a dark gap as wide as the stripe. The first offset has to be
    // -256: that stripe reaches x = 0 to 22 only at the bottom edge, and without the negative
    // offsets the lower left would stay bare.
    for (double offset = -256; offset < 512; offset += 44) {
        cairo_move_to(cr, offset, 0);
        cairo_line_to(cr, offset + 22, 0);
        cairo_line_to(cr, offset + 22 + 256, 256);
        cairo_line_to(cr, offset + 256, 256);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// A steel gradient across a shape that runs from x0 to x1.
cairo_pattern_t* Steel(double x0, double x1) {
    // Both ends share y = 0, so the shade changes only across the width. The caller owns the
    // returned pattern and has to destroy it.
    cairo_pattern_t* steel = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(steel, 0.0, Hex(0x4C5662));
    AddStop(steel, 0.35, Hex(0xF2F6FA));
    AddStop(steel, 0.6, Hex(0xA9B3BF));
    AddStop(steel, 1.0, Hex(0x3E4650));
    return steel;
}

void DrawDrill(cairo_t* cr) {
    DrawHazardRim(cr);
    FillRoundedInner(cr, Hex(0x343C48), Hex(0x12161C));
    // The shank, then the fluted bit tapering to its point near the bottom.
    cairo_pattern_t* steel = Steel(98, 158);
    cairo_rectangle(cr, 110, 36, 36, 52);
    cairo_set_source(cr, steel);
    cairo_fill(cr);
    // The context keeps its own reference to its source, so this gives up only ours, and the
    // variable is free for the bit's wider gradient.
    cairo_pattern_destroy(steel);
    // The outline of the bit is needed twice: the clip for the flutes uses up the first path, and
    // the final stroke needs a fresh one.
    auto bitPath = [&] {
        cairo_move_to(cr, 80, 84);
        cairo_line_to(cr, 176, 84);
        cairo_curve_to(cr, 176, 140, 150, 190, 128, 226);
        cairo_curve_to(cr, 106, 190, 80, 140, 80, 84);
        cairo_close_path(cr);
    };
    steel = Steel(80, 176);
    bitPath();
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    cairo_save(cr);
    cairo_clip(cr);
    // The flutes: dark bands winding down the bit.
    SetColour(cr, Hex(0x1E242C, 0.85));
    // Five bands, from y = 70 to 206. Each falls 34 units from left to right, the same as the
    // step, so the right end of one is level with the left end of the next and they read as one
    // winding thread. They run from 70 to 186, past the bit's 80 to 176, and the clip trims them.
    for (double y = 70; y < 240; y += 34) {
        cairo_move_to(cr, 70, y);
        cairo_curve_to(cr, 110, y + 4, 150, y + 20, 186, y + 34);
        cairo_line_to(cr, 186, y + 46);
        cairo_curve_to(cr, 150, y + 32, 110, y + 16, 70, y + 12);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // Stroked after the clip is lifted; inside it, the outer half of the line would be cut off.
    bitPath();
    SetColour(cr, Hex(0x0C0F13));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Chips flying from the point.
    SetColour(cr, Hex(0xF5C518));
    // The two chips mirror each other about x = 128; their inner corners lie at 108 and 148.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 128 + side * 20, 214);
        cairo_line_to(cr, 128 + side * 42, 204);
        cairo_line_to(cr, 128 + side * 34, 220);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void DrawPaint(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 256, 256);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 256, 256);
    AddStop(rim, 0, Hex(0xF27BFF));
    AddStop(rim, 1, Hex(0x8A1FC4));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    FillRoundedInner(cr, Hex(0x3A1858), Hex(0x160822));
    auto dropPath = [&] {
        cairo_move_to(cr, 128, 40);
        cairo_curve_to(cr, 150, 84, 196, 120, 196, 160);
        cairo_curve_to(cr, 196, 198, 166, 222, 128, 222);
        cairo_curve_to(cr, 90, 222, 60, 198, 60, 160);
        cairo_curve_to(cr, 60, 120, 106, 84, 128, 40);
        cairo_close_path(cr);
    };
    // The five paints of the game in bands across the drop.
    dropPath();
    cairo_save(cr);
    cairo_clip(cr);
    constexpr int BandOrder[5] = {4, 3, 0, 1, 2};  // yellow at the top, red at the bottom
    for (int band = 0; band < 5; ++band) {
        // The drop is 182 units high from y = 40, so a band takes 36.4. The extra unit runs under
        // the next band and hides the seam between antialiased edges; the last band ends at 223,
        // just past the drop, where the clip cuts it.
        cairo_rectangle(cr, 0, 40 + band * 182.0 / 5, 256, 182.0 / 5 + 1);
        SetColour(cr, Hex(PieceColourValues[BandOrder[band]]));
        cairo_fill(cr);
    }
    cairo_pattern_t* shine = cairo_pattern_create_radial(104, 150, 4, 104, 150, 70);
    AddStop(shine, 0, Hex(0xFFFFFF, 0.55));
    AddStop(shine, 1, Hex(0xFFFFFF, 0));
    cairo_set_source(cr, shine);
    // Paints the whole clip area, not a shape: beyond radius 70 the gradient carries on with its
    // last stop, which is fully transparent.
    cairo_paint(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
    dropPath();
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void DrawColourBomb(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 256, 256);
    SetColour(cr, Hex(0xFF4A1C));
    cairo_fill(cr);
    // A pinwheel of the five piece colours behind the bomb.
    RoundedRectangle(cr, Rim, Rim, 256 - 2 * Rim, 256 - 2 * Rim, 14);
    // Saving does not touch the path, so the rounded rectangle just added still becomes the clip,
    // and the restore after the wedges lifts it.
    cairo_save(cr);
    cairo_clip(cr);
    // Ten wedges of 36 degrees, clockwise from the top. With wedge % 5 each colour comes twice, on
    // opposite sides: wedges 0 and 5 share one. The radius of 200 reaches past the panel's
    // farthest corner, about 153 units from the centre.
    for (int wedge = 0; wedge < 10; ++wedge) {
        double from = -M_PI / 2 + wedge * M_PI / 5, to = from + M_PI / 5;
        cairo_move_to(cr, 128, 140);
        cairo_arc(cr, 128, 140, 200, from, to);
        cairo_close_path(cr);
        SetColour(cr, Hex(PieceColourValues[wedge % 5]));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The bomb: a glossy black ball with a cap, a fuse and a spark.
    cairo_pattern_t* ball = cairo_pattern_create_radial(108, 124, 6, 128, 146, 70);
    AddStop(ball, 0, Hex(0x6A6A78));
    AddStop(ball, 0.45, Hex(0x24242C));
    AddStop(ball, 1, Hex(0x050508));
    // The ball lies wholly within the gradient's outer circle: its centre is 4 units lower and its
    // radius 4 smaller, so the two touch at the bottom.
    cairo_arc(cr, 128, 150, 66, 0, 2 * M_PI);
    cairo_set_source(cr, ball);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ball);
    SetColour(cr, Hex(0x000000));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The rotation applies only while the path is built, since Cairo stores points already
    // transformed. After the restore the cap stays turned, but its gradient runs straight across
    // the tile.
    cairo_save(cr);
    cairo_translate(cr, 166, 92);
    cairo_rotate(cr, M_PI / 4);
    RoundedRectangle(cr, -18, -12, 36, 24, 5);
    cairo_restore(cr);
    cairo_pattern_t* cap = Steel(150, 182);
    cairo_set_source(cr, cap);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cap);
    SetColour(cr, Hex(0x000000));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 176, 80);
    cairo_curve_to(cr, 188, 60, 206, 66, 204, 48);
    SetColour(cr, Hex(0x2A1A0E));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, 204, 48);
    // Sixteen points 22.5 degrees apart, at radius 24 and 9 in turn, give a spark of eight rays;
    // point 0 lies at (228, 48).
    for (int point = 0; point < 16; ++point) {
        double angle = point * M_PI / 8, radius = point % 2 ? 9 : 24;
        cairo_line_to(cr, 204 + radius * std::cos(angle), 48 + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    SetColour(cr, Hex(0xFFF3A0));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xFF8A00));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

// Maps the 256-unit layout onto a square of `size` units at (x, y), so the drawing functions need
// no knowledge of place or scale. The clip cuts off what they draw past the edge, such as the ends
// of the hazard stripes, and the final restore gives the caller back its transform and clip.
void DrawBonusFace(cairo_t* cr, BonusKind kind, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 256, size / 256);
    cairo_rectangle(cr, 0, 0, 256, 256);
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (kind) {
        case BonusKind::Drill:
            DrawDrill(cr);
            break;
        case BonusKind::Paint:
            DrawPaint(cr);
            break;
        case BonusKind::ColourBomb:
            DrawColourBomb(cr);
            break;
    }
    cairo_restore(cr);
}

RgbaImage BonusTexture(BonusKind kind) {
    Canvas canvas(CubeTextureSize, CubeTextureSize);
    DrawBonusFace(canvas.Context(), kind, 0, 0, CubeTextureSize);
    return canvas.Pixels();
}
