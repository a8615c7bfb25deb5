// Colours, shapes, text placement, blur and grain for the asset pictures.
#include "assets/drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/random.h"

// Each byte is scaled to 0..1: 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0. Bits
// above the lowest 24 are ignored.
Colour Hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Alpha is mixed like the colours. `t` is not limited: 0 gives `a`, 1 gives `b`, and values
// outside that range run on past them.
Colour Mix(const Colour& a, const Colour& b, double t) {
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
            a.blue + (b.blue - a.blue) * t, a.alpha + (b.alpha - a.alpha) * t};
}

void SetColour(cairo_t* cr, const Colour& colour) {
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, const Colour& colour) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue,
                                      colour.alpha);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // The radius can't exceed half the shorter side, or the corner arcs would overlap: a 100 x 30
    // rectangle asked for 20 gets 15, with fully round ends.
    radius = std::min(radius, std::min(width, height) / 2);
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    // Between the arcs that same behaviour is wanted: it draws the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// Also leaves the typeface and size set on `cr`. The path functions below count on that, so they
// must measure before they call cairo_text_path.
cairo_text_extents_t Measure(cairo_t* cr, const std::string& text, Typeface typeface, double size) {
    UseTypeface(cr, typeface);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents;
}

}  // namespace

void AddTextPath(cairo_t* cr, const std::string& text, Typeface typeface, double size, double x,
                 double y, Align align) {
    cairo_text_extents_t extents = Measure(cr, text, typeface, size);
    double start = x;
    if (align == Align::Centre) {
        // The ink starts x_bearing to the right of the pen, so that is taken off too. With x 100,
        // a bearing of 4 and a width of 40, the pen starts at 76 and the ink covers 80 to 120.
        start = x - extents.x_bearing - extents.width / 2;
    }
    if (align == Align::Right) {
        // Uses the advance and not the ink, so the space a font leaves after its last glyph
        // counts, and numbers set to the same x end their pens together.
        start = x - extents.x_advance;
    }
    cairo_move_to(cr, start, y);
    cairo_text_path(cr, text.c_str());
}

void AddCentredTextPath(cairo_t* cr, const std::string& text, Typeface typeface, double size,
                        double x, double y) {
    cairo_text_extents_t extents = Measure(cr, text, typeface, size);
    // y_bearing is negative for ink above the baseline. For y 128, a bearing of -90 and a height
    // of 90, the baseline falls at 128 + 90 - 45 = 173 and the ink covers 83 to 173.
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2,
                  y - extents.y_bearing - extents.height / 2);
    cairo_text_path(cr, text.c_str());
}

void FillText(cairo_t* cr, const std::string& text, Typeface typeface, double size, double x,
              double y, Align align, const Colour& colour) {
    // Drops any path still pending on `cr`, which would otherwise be filled along with the text.
    // The font and the source colour stay changed afterwards.
    cairo_new_path(cr);
    AddTextPath(cr, text, typeface, size, x, y, align);
    SetColour(cr, colour);
    cairo_fill(cr);
}

double TextAdvance(cairo_t* cr, const std::string& text, Typeface typeface, double size) {
    return Measure(cr, text, typeface, size).x_advance;
}

namespace {

// One box pass along rows (or columns, with the strides swapped) of premultiplied pixels.
void BoxPass(uint8_t* data, int count, int length, size_t lineStride, size_t pixelStride,
             int radius) {
    // The line with `radius` copies of its end pixels on each side, so that edges do not fade.
    std::vector<uint32_t> line(size_t(length + 2 * radius) * 4);
    // The pixel itself and `radius` neighbours on each side; an odd width keeps the blur from
    // shifting the picture.
    uint32_t window = uint32_t(2 * radius + 1);
    for (int l = 0; l < count; ++l) {
        uint8_t* start = data + size_t(l) * lineStride;
        // Copies the whole line first, because the results are written over the source pixels
        // while later sums still need the old values.
        for (int i = -radius; i < length + radius; ++i) {
            const uint8_t* p = start + size_t(std::clamp(i, 0, length - 1)) * pixelStride;
            for (int c = 0; c < 4; ++c) {
                line[size_t(i + radius) * 4 + size_t(c)] = p[c];
            }
        }
        // Starts with the window centred on pixel 0. From there each step adds one pixel and drops
        // one, so the cost does not grow with the radius.
        uint32_t sum[4] = {};
        for (size_t i = 0; i < window; ++i) {
            for (size_t c = 0; c < 4; ++c) {
                sum[c] += line[i * 4 + c];
            }
        }
        for (int i = 0; i < length; ++i) {
            uint8_t* q = start + size_t(i) * pixelStride;
            // In the padded line, index i is pixel i - radius, the oldest in the window, and i +
            // window is the next to come in. With radius 1 the pixels 0, 0, 90 are padded to 0, 0,
            // 0, 90, 90; the sums 0, 90, 180 give 0, 30, 60.
            const uint32_t* leaving = &line[size_t(i) * 4];
            const uint32_t* entering = leaving + size_t(window) * 4;
            for (size_t c = 0; c < 4; ++c) {
                q[c] = uint8_t((sum[c] + window / 2) / window);
                // The sum moves on by one pixel; past the end it is no longer read.
                if (i + 1 < length) {
                    // The difference may wrap below zero, but unsigned arithmetic brings the sum
                    // back to its right value.
                    sum[c] += entering[c] - leaving[c];
                }
            }
        }
    }
}

}  // namespace

void Blur(Canvas& canvas, int radius) {
    cairo_surface_t* surface = canvas.Surface();
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    size_t stride = size_t(cairo_image_surface_get_stride(surface));
    // Three box passes of a third of the radius each approach a Gaussian.
    int box = std::max(1, radius / 3);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, canvas.Height(), canvas.Width(), stride, 4, box);
        // The same pass run down the columns: counts and strides trade places, so a "line" is now
        // a column and its pixels lie one row apart.
        BoxPass(data, canvas.Width(), canvas.Height(), 4, stride, box);
    }
    cairo_surface_mark_dirty(surface);
}

void PaintBlurred(cairo_t* cr, Canvas& layer, int radius, double opacity, double x, double y) {
    // Blurs the caller's layer in place, so painting the same layer a second time would blur it
    // further.
    Blur(layer, radius);
    cairo_save(cr);
    // The save and restore around this keep the caller's own source from being replaced by the
    // layer.
    cairo_set_source_surface(cr, layer.Surface(), x, y);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

void AddGrain(Canvas& canvas, double amount, uint64_t seed) {
    cairo_surface_t* surface = canvas.Surface();
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    size_t stride = size_t(cairo_image_surface_get_stride(surface));
    // One number is drawn per pixel in row order, so the same seed, amount and canvas size repeat
    // the same grain.
    Random random(seed);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            uint8_t* p = data + size_t(y) * stride + size_t(x) * 4;
            // One value serves all three channels, so the grain changes brightness rather than
            // tinting the pixel.
            int noise = int(std::lround(random.Between(-amount, amount)));
            // Colour channels only, kept within the (premultiplied) alpha.
            for (int c = 0; c < 3; ++c) {
                // A premultiplied channel may not exceed its alpha: 98 with noise 5 at alpha 100
                // stops at 100, and a fully clear pixel stays 0.
                p[c] = uint8_t(std::clamp(p[c] + noise, 0, int(p[3])));
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}
