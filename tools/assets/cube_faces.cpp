// Drawing the lettered and plain cube faces: a bevelled tile, the letter, its value in the corner.
#include "assets/cube_faces.h"

#include <cctype>
#include <cmath>
#include <string>

#include "assets/canvas.h"

namespace {

constexpr double Side = CubeTextureSize, Border = 5, Bevel = 22, Inset = Border + Bevel;

// Grey levels: the game's colour multiplies them, so 1 is the full piece colour.
constexpr double Outline = 0.22, LetterInk = 0.05;

// With a value in the corner the letter moves up and left to make room for it; the value is a
// third of the face high, to be read on the smallest cubes.
constexpr double ValueShift = 20, ValueSize = 100, ValueInset = 26;
constexpr double CapitalSize = 124, SmallLetterSize = 180;
// How much the letter ink darkens the panel under its white letters, for them to stand out as
// the dark ones do on the lighter colours; and the luminance below which a colour takes them,
// as the game decides.
constexpr double InkBacking = 0.4, DarkestForDarkLetters = 0.25;

Colour Shade(const Colour& tint, double level, double alpha = 1.0) {
    return {tint.red * level, tint.green * level, tint.blue * level, alpha};
}

// The dark outline and the four bevel strips of a tile, lit from the top left.
void DrawBevel(cairo_t* cr, const Colour& tint, double light, double dark) {
    // The outline keeps neighbouring cubes of one colour apart.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, Side, Side);
    cairo_rectangle(cr, Border, Border, Side - 2 * Border, Side - 2 * Border);
    SetColour(cr, Shade(tint, Outline));
    cairo_fill(cr);
    // An opaque ring under the strips, so that their shared antialiased edges leave no seams.
    cairo_rectangle(cr, Border, Border, Side - 2 * Border, Side - 2 * Border);
    cairo_rectangle(cr, Inset + 1, Inset + 1, Side - 2 * (Inset + 1), Side - 2 * (Inset + 1));
    SetColour(cr, Shade(tint, (light + dark) / 2));
    cairo_fill(cr);
    cairo_restore(cr);
    constexpr double a = Border, b = Side - Border, c = Inset, d = Side - Inset;
    const double strips[4][8] = {
        {a, a, b, a, d, c, c, c},  // top
        {a, a, c, c, c, d, a, b},  // left
        {b, a, b, b, d, d, d, c},  // right
        {a, b, c, d, d, d, b, b},  // bottom
    };
    const double levels[4] = {light, light * 0.94, dark * 1.08, dark};
    for (int strip = 0; strip < 4; ++strip) {
        const double* p = strips[strip];
        cairo_move_to(cr, p[0], p[1]);
        for (int corner = 1; corner < 4; ++corner) {
            cairo_line_to(cr, p[2 * corner], p[2 * corner + 1]);
        }
        cairo_close_path(cr);
        SetColour(cr, Shade(tint, levels[strip]));
        cairo_fill(cr);
    }
}

// The inner panel; alpha below 1 lets the field glow through the cube.
void DrawPanel(cairo_t* cr, const Colour& tint, double top, double bottom, double alpha) {
    cairo_pattern_t* light = cairo_pattern_create_linear(Inset, Inset, Side - Inset, Side - Inset);
    AddStop(light, 0, Shade(tint, top, alpha));
    AddStop(light, 1, Shade(tint, bottom, alpha));
    cairo_rectangle(cr, Inset, Inset, Side - 2 * Inset, Side - 2 * Inset);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

enum class Glyphs { LetterAlone, LetterAndValue };

// The letter, placed for `value` (0: none), and with Glyphs::LetterAndValue the value in the
// bottom right corner, all in `ink` and moved by `offset` units right and down.
void DrawLetterGlyphs(cairo_t* cr, char letter, int value, Glyphs glyphs, const Colour& ink,
                      double offset) {
    const double shift = value > 0 ? ValueShift : 0;
    const double cx = Side / 2 - shift + offset, cy = Side / 2 - shift + offset;
    // Small letters (in the title) are drawn larger, to fill the face as capitals do.
    const bool small = std::islower(static_cast<unsigned char>(letter)) != 0;
    cairo_new_path(cr);
    AddCentredTextPath(cr, std::string(1, letter), Typeface::Bold,
                       small ? SmallLetterSize : CapitalSize, cx, cy);
    SetColour(cr, ink);
    cairo_fill(cr);
    if (value > 0 && glyphs == Glyphs::LetterAndValue) {
        FillText(cr, std::to_string(value), Typeface::Bold, ValueSize, Side - ValueInset,
                 Side - ValueInset, Align::Right, ink);
    }
}

// What the game lays over a letter face too dark for its dark letter: the panel darkened, the
// letter and its value in white.
void DrawLetterInk(cairo_t* cr, char letter, int value) {
    cairo_rectangle(cr, Inset, Inset, Side - 2 * Inset, Side - 2 * Inset);
    SetColour(cr, Hex(0x000000, InkBacking));
    cairo_fill(cr);
    DrawLetterGlyphs(cr, letter, value, Glyphs::LetterAndValue, Hex(0xFFFFFF), 0);
}

// The relative luminance of a colour, as the game tells the dark piece colours by it.
double Luminance(const Colour& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

}  // namespace

void DrawLetterFace(cairo_t* cr, char letter, int value, const Colour& tint) {
    cairo_save(cr);
    DrawBevel(cr, tint, 1.0, 0.62);
    DrawPanel(cr, tint, 1.0, 0.9, 0.97);
    // An engraved letter: a light edge below and to the right, then the dark letter.
    DrawLetterGlyphs(cr, letter, value, Glyphs::LetterAlone, Shade(tint, 1.0), 3);
    DrawLetterGlyphs(cr, letter, value, Glyphs::LetterAndValue, Shade(tint, LetterInk), 0);
    // The art's cubes show the letters as the game's do.
    if (Luminance(tint) < DarkestForDarkLetters) {
        DrawLetterInk(cr, letter, value);
    }
    cairo_restore(cr);
}

void DrawPlainFace(cairo_t* cr, const Colour& tint) {
    cairo_save(cr);
    DrawBevel(cr, tint, 0.96, 0.80);
    DrawPanel(cr, tint, 0.80, 0.66, 0.80);
    cairo_restore(cr);
}

RgbaImage LetterTexture(int letterIndex) {
    Canvas canvas(CubeTextureSize, CubeTextureSize);
    DrawLetterFace(canvas.Context(), CubeLetters[letterIndex], letterIndex + 1, Hex(0xFFFFFF));
    return canvas.Pixels();
}

RgbaImage LetterInkAtlasTexture() {
    Canvas canvas(LetterInkColumns * CubeTextureSize, LetterInkRows * CubeTextureSize);
    cairo_t* cr = canvas.Context();
    for (int letterIndex = 0; letterIndex < 8; ++letterIndex) {
        cairo_save(cr);
        cairo_translate(cr, (letterIndex % LetterInkColumns) * CubeTextureSize,
                        (letterIndex / LetterInkColumns) * CubeTextureSize);
        DrawLetterInk(cr, CubeLetters[letterIndex], letterIndex + 1);
        cairo_restore(cr);
    }
    return canvas.Pixels();
}

RgbaImage PlainFaceTexture() {
    Canvas canvas(CubeTextureSize, CubeTextureSize);
    DrawPlainFace(canvas.Context(), Hex(0xFFFFFF));
    return canvas.Pixels();
}
