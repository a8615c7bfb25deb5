// Drawing the game view's backdrop to the layout of the game view.
#include "assets/game_view_backdrop.h"

#include <cmath>

#include "assets/canvas.h"
#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/screen_style.h"
#include "view/panel_layout.h"

namespace {

// The game view, in fractions of the view area: a panel a tenth of the width wide at the left,
// a strip as high as that along the bottom with ten square preview cells (the next piece at
// the right end), and the playfield in the rest.
constexpr double W = LayoutWidth, H = LayoutHeight;
constexpr double Tenth = W / 10;
constexpr double StripTop = H - Tenth;

// The panel's labels and bars stand where the game writes its numbers (view/panel_layout.h).
constexpr double LineHeight = H * PanelLine;
// The smallest text of the panel: 9 pixels on a 480-pixel view.
constexpr double HintSize = LineHeight * 0.85;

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
    constexpr const char* Labels[PanelStatCount] = {"Score", "Rows", "Squares", "Pieces", "Level"};
    const double barLeft = Tenth * PanelBarLeft, barWidth = Tenth * (PanelBarRight - PanelBarLeft);
    for (int i = 0; i < PanelStatCount; ++i) {
        // A dark well for the number, below its label.
        RoundedRectangle(cr, barLeft, H * PanelBarTop(i), barWidth, LineHeight * PanelBarLines,
                         LineHeight * 0.3);
        SetColour(cr, Hex(0x03060F, 0.85));
        cairo_fill(cr);
        FillText(cr, Labels[i], Typeface::Bold, LineHeight * 0.85, barLeft,
                 H * PanelLabelTop(i) + LineHeight * 0.8, Align::Left, Scheme::Gold);
    }
    // The keys at the foot of the panel, each above what it does.
    const struct {
        const char* key;
        const char* action;
    } keys[] = {
        {"Left Right", "move"}, {"Up", "turn"}, {"Down", "drop"}, {"P", "pause"}, {"Esc", "leave"}};
    const double keyPitch = LineHeight * 2.1;
    double y = StripTop - 5 * keyPitch;
    for (const auto& key : keys) {
        FillText(cr, key.key, Typeface::Bold, HintSize, barLeft, y + LineHeight * 0.8, Align::Left,
                 Scheme::Muted);
        FillText(cr, key.action, Typeface::Regular, HintSize, barLeft, y + LineHeight * 1.75,
                 Align::Left, Scheme::Text);
        y += keyPitch;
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
    FillText(cr, "Next", Typeface::Bold, 24, W - Tenth + 16, StripTop + 32, Align::Left,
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
