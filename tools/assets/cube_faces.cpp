// Drawing the lettered and plain cube faces: a bevelled tile, the letter, its value in the corner.
#include "assets/cube_faces.h"

#include <string>

#include "assets/canvas.h"
#include "assets/drawing.h"

namespace {

// Grey levels: the game's colour multiplies them, so 1 is the full piece colour.
constexpr double Outline = 0.22, Highlight = 1.0, Shade = 0.62, LetterInk = 0.12;

Colour Grey(double level, double alpha = 1.0) {
    return {level, level, level, alpha};
}

// The outline and the four bevel strips of a tile; `unit` is a 256th of its side.
void DrawBevel(cairo_t* cr, double x, double y, double size, double topLeft, double bottomRight) {
    double unit = size / 256, border = 5 * unit, bevel = 22 * unit;
    // The dark outline keeps neighbouring cubes of one colour apart.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, x, y, size, size);
    cairo_rectangle(cr, x + border, y + border, size - 2 * border, size - 2 * border);
    SetColour(cr, Grey(Outline));
    cairo_fill(cr);
    cairo_restore(cr);
    double x0 = x + border, y0 = y + border, x1 = x + size - border, y1 = y + size - border;
    // An opaque ring under the strips, so that their shared antialiased edges leave no seams.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_rectangle(cr, x0 + bevel + unit, y0 + bevel + unit, x1 - x0 - 2 * (bevel + unit),
                    y1 - y0 - 2 * (bevel + unit));
    SetColour(cr, Grey((topLeft + bottomRight) / 2));
    cairo_fill(cr);
    cairo_restore(cr);
    auto strip = [&](double ax, double ay, double bx, double by, double cx, double cy, double dx,
                     double dy, double level) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, cx, cy);
        cairo_line_to(cr, dx, dy);
        cairo_close_path(cr);
        SetColour(cr, Grey(level));
        cairo_fill(cr);
    };
    strip(x0, y0, x1, y0, x1 - bevel, y0 + bevel, x0 + bevel, y0 + bevel, topLeft);
    strip(x0, y0, x0 + bevel, y0 + bevel, x0 + bevel, y1 - bevel, x0, y1, topLeft * 0.94);
    strip(x1, y0, x1, y1, x1 - bevel, y1 - bevel, x1 - bevel, y0 + bevel, bottomRight * 1.08);
    strip(x0, y1, x0 + bevel, y1 - bevel, x1 - bevel, y1 - bevel, x1, y1, bottomRight);
}

// The inner panel of a tile, lit from the top left; alpha below 1 lets the field glow through.
void DrawPanel(cairo_t* cr, double x, double y, double size, double top, double bottom,
               double alpha) {
    double unit = size / 256, inset = 27 * unit;
    double x0 = x + inset, y0 = y + inset, side = size - 2 * inset;
    cairo_pattern_t* light = cairo_pattern_create_linear(x0, y0, x0 + side, y0 + side);
    AddStop(light, 0, Grey(top, alpha));
    AddStop(light, 1, Grey(bottom, alpha));
    cairo_rectangle(cr, x0, y0, side, side);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

}  // namespace

void DrawLetterFace(cairo_t* cr, double x, double y, double size, char letter, int value) {
    double unit = size / 256;
    cairo_save(cr);
    DrawBevel(cr, x, y, size, Highlight, Shade);
    DrawPanel(cr, x, y, size, 0.97, 0.84, 0.93);
    std::string text(1, letter);
    // An engraved letter: a light edge below and to the right, then the dark letter.
    // With a value in the corner the letter moves up and left to make room for it.
    double shift = value > 0 ? 10 * unit : 0;
    double cx = x + size / 2 - shift, cy = y + size / 2 - shift;
    cairo_new_path(cr);
    AddCentredTextPath(cr, text, Typeface::Bold, 140 * unit, cx + 3 * unit, cy + 3 * unit);
    SetColour(cr, Grey(1.0));
    cairo_fill(cr);
    AddCentredTextPath(cr, text, Typeface::Bold, 140 * unit, cx, cy);
    SetColour(cr, Grey(LetterInk));
    cairo_fill(cr);
    if (value > 0) {
        FillText(cr, std::to_string(value), Typeface::Bold, 64 * unit, x + size - 33 * unit,
                 y + size - 34 * unit, Align::Right, Grey(0.2));
    }
    cairo_restore(cr);
}

void DrawPlainFace(cairo_t* cr, double x, double y, double size) {
    cairo_save(cr);
    DrawBevel(cr, x, y, size, 0.96, 0.80);
    DrawPanel(cr, x, y, size, 0.80, 0.66, 0.80);
    cairo_restore(cr);
}

RgbaImage LetterTexture(int letterIndex) {
    Canvas canvas(CubeTextureSize, CubeTextureSize);
    DrawLetterFace(canvas.Context(), 0, 0, CubeTextureSize, CubeLetters[letterIndex],
                   letterIndex + 1);
    return canvas.Pixels();
}

RgbaImage PlainFaceTexture() {
    Canvas canvas(CubeTextureSize, CubeTextureSize);
    DrawPlainFace(canvas.Context(), 0, 0, CubeTextureSize);
    return canvas.Pixels();
}
