// Drawing the game view's backdrop to the layout of the game view.
#include "assets/game_view_backdrop.h"

#include <cmath>

#include "assets/canvas.h"
#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/screen_style.h"

namespace {

// The game view, in fractions of the view area: a panel a tenth of the width wide at the left,
// a strip as high as that along the bottom with ten square preview cells (the next piece at
// the right end), and the playfield in the rest.
constexpr double W = LayoutWidth, H = LayoutHeight;
constexpr double Tenth = W / 10;
constexpr double StripTop = H - Tenth;

// The panel's text lines are ViewHeight x 24 / 1024 high from the top; the game writes the
// five numbers on lines 2, 5, 8, 11 and 14, and this picture labels them on the lines above.
constexpr double LineHeight = H * 24.0 / 1024;

void DrawFieldSurround(cairo_t* cr) {
    // Around the perspective view of the field, whose picture covers its middle.
    cairo_pattern_t* depth =
        cairo_pattern_create_radial(W * 0.55, H * 0.4, H * 0.1, W * 0.55, H * 0.4, W * 0.6);
    AddStop(depth, 0, Hex(0x18234A));
    AddStop(depth, 1, Scheme::Night);
    cairo_rectangle(cr, Tenth, 0, W - Tenth, StripTop);
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);
    // Faint lines converging on the field, as a floor and ceiling seen in perspective.
    cairo_save(cr);
    cairo_rectangle(cr, Tenth, 0, W - Tenth, StripTop);
    cairo_clip(cr);
    double vanishX = W * 0.55, vanishY = H * 0.42;
    for (int i = -12; i <= 12; ++i) {
        double x = vanishX + i * W * 0.09;
        cairo_move_to(cr, vanishX + (x - vanishX) * 0.2, vanishY + (StripTop - vanishY) * 0.2);
        cairo_line_to(cr, x, StripTop);
    }
    SetColour(cr, Hex(0x5A78C8, 0.08));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawStatistics(cairo_t* cr) {
    cairo_pattern_t* panel = cairo_pattern_create_linear(0, 0, Tenth, 0);
    AddStop(panel, 0, Hex(0x141C3C));
    AddStop(panel, 1, Hex(0x0C1230));
    cairo_rectangle(cr, 0, 0, Tenth, StripTop);
    cairo_set_source(cr, panel);
    cairo_fill(cr);
    cairo_pattern_destroy(panel);
    constexpr const char* Labels[] = {"Score", "Rows", "Squares", "Pieces", "Level"};
    for (int i = 0; i < 5; ++i) {
        double labelTop = LineHeight * (3 * i);
        // A dark well behind the number on the line below the label.
        RoundedRectangle(cr, 2, labelTop + LineHeight + 1, Tenth - 8, LineHeight - 2, 5);
        SetColour(cr, Hex(0x03060F, 0.85));
        cairo_fill(cr);
        FillText(cr, Labels[i], Typeface::Bold, LineHeight * 0.72, 4, labelTop + LineHeight * 0.8,
                 Align::Left, Scheme::Gold);
    }
    // The keys, small, at the foot of the panel.
    const struct {
        const char* key;
        const char* action;
    } keys[] = {
        {"Left Right", "move"}, {"Up", "turn"}, {"Down", "drop"}, {"P", "pause"}, {"Esc", "leave"}};
    double y = StripTop - 5 * LineHeight * 1.7 - 10;
    for (const auto& key : keys) {
        FillText(cr, key.key, Typeface::Bold, LineHeight * 0.6, 6, y, Align::Left, Scheme::Muted);
        FillText(cr, key.action, Typeface::Regular, LineHeight * 0.6, 6, y + LineHeight * 0.7,
                 Align::Left, Scheme::Text);
        y += LineHeight * 1.7;
    }
    cairo_move_to(cr, Tenth - 1.5, 0);
    cairo_line_to(cr, Tenth - 1.5, StripTop);
    SetColour(cr, Hex(Scheme::Edge, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void DrawPreviewStrip(cairo_t* cr) {
    cairo_rectangle(cr, 0, StripTop, W, Tenth);
    SetColour(cr, Hex(0x0A1030));
    cairo_fill(cr);
    cairo_move_to(cr, 0, StripTop + 1.5);
    cairo_line_to(cr, W, StripTop + 1.5);
    SetColour(cr, Hex(Scheme::Edge, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Slot 0, the next piece, is the cell at the right end; the others wait to its left.
    for (int slot = 0; slot < 10; ++slot) {
        double x = W - (slot + 1) * Tenth;
        bool next = slot == 0;
        RoundedRectangle(cr, x + 6, StripTop + 8, Tenth - 12, Tenth - 14, 12);
        cairo_pattern_t* well =
            cairo_pattern_create_radial(x + Tenth / 2, StripTop + Tenth / 2, 4, x + Tenth / 2,
                                        StripTop + Tenth / 2, Tenth * 0.7);
        AddStop(well, 0, next ? Hex(0x2A3A78) : Hex(0x18224A));
        AddStop(well, 1, Hex(0x070B1C));
        cairo_set_source(cr, well);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(well);
        SetColour(cr, next ? Scheme::Gold : Hex(Scheme::Rule, 0.6));
        cairo_set_line_width(cr, next ? 4 : 2);
        cairo_stroke(cr);
    }
    FillText(cr, "Next", Typeface::Bold, 24, W - Tenth + 16, StripTop + 34, Align::Left,
             Scheme::Gold);
}

}  // namespace

RgbaImage GameViewBackdropTexture() {
    ScreenCanvas canvas;
    cairo_t* cr = canvas.Context();
    DrawFieldSurround(cr);
    DrawStatistics(cr);
    DrawPreviewStrip(cr);
    AddGrain(canvas, 1.5, 50);
    return canvas.Pixels();
}
