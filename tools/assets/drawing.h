// Drawing helpers the pictures share: colours, rounded shapes, text placement, blur and grain.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "assets/canvas.h"
#include "assets/fonts.h"

struct Colour {
    double red, green, blue, alpha = 1.0;
};

// 0xRRGGBB with the given opacity.
Colour Hex(uint32_t rgb, double alpha = 1.0);
Colour Mix(const Colour& a, const Colour& b, double t);
void SetColour(cairo_t* cr, const Colour& colour);
void AddStop(cairo_pattern_t* pattern, double offset, const Colour& colour);

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);

enum class Align { Left, Centre, Right };

// Adds the outline of `text` to the path. The baseline is at y; Left and Right place the pen's
// start or end at x, Centre centres the ink on x.
void AddTextPath(cairo_t* cr, const std::string& text, Typeface typeface, double size, double x,
                 double y, Align align);
// The same with the ink centred on (x, y) in both directions.
void AddCentredTextPath(cairo_t* cr, const std::string& text, Typeface typeface, double size,
                        double x, double y);
void FillText(cairo_t* cr, const std::string& text, Typeface typeface, double size, double x,
              double y, Align align, const Colour& colour);
double TextAdvance(cairo_t* cr, const std::string& text, Typeface typeface, double size);

// A three-pass box blur, close to a Gaussian of the given radius in pixels.
void Blur(Canvas& canvas, int radius);
// Paints `layer` blurred by `radius` onto `cr` with its corner at (x, y): soft shadows and
// glows.
void PaintBlurred(cairo_t* cr, Canvas& layer, int radius, double opacity, double x = 0,
                  double y = 0);
// Seeded noise of +-`amount` (in 0..255 units) on the colour of every pixel: it breaks up the
// banding of dark gradients, which block compression would otherwise turn into visible steps.
void AddGrain(Canvas& canvas, double amount, uint64_t seed);
