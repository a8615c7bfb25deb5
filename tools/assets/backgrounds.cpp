// Drawing the three playfield backgrounds: night sky, aurora, dusk; grid, vignette and grain.
#include "assets/backgrounds.h"

#include <cmath>

#include "assets/canvas.h"
#include "assets/drawing.h"
#include "assets/random.h"

namespace {

// Paints a background with Cairo and returns its pixels. BackgroundTexture picks a scene by index,
// then lays the same grid, darkened corners and grain over it. A scene is built from back to
// front, because later shapes cover earlier ones, and soft shapes go on a canvas of their own to
// be blurred. The helpers share the scene's one fixed-seed generator, so adding, removing or
// reordering a random draw changes everything drawn after it.
constexpr double W = BackgroundWidth, H = BackgroundHeight;

void FillSky(cairo_t* cr, const Colour& top, const Colour& middle, const Colour& bottom) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H);
    AddStop(sky, 0, top);
    AddStop(sky, 0.6, middle);
    AddStop(sky, 1, bottom);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives up only the one taken
    // here.
    cairo_pattern_destroy(sky);
}

void SoftGlow(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    AddStop(glow, 0, colour);
    // The outer stop keeps the colour and drops only the alpha, so the glow fades out without
    // darkening and the circle shows no edge.
    AddStop(glow, 1, {colour.red, colour.green, colour.blue, 0});
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// Stars above `horizon`, most faint, a few with a soft halo.
void DrawStars(cairo_t* cr, Random& random, int count, double horizon) {
    for (int i = 0; i < count; ++i) {
        double x = random.Between(0, W), y = random.Between(0, horizon);
        // Cubing makes most stars faint: 0.5 becomes 0.125, and a halo needs a draw above about
        // 0.82.
        double brightness = std::pow(random.Unit(), 3.0);
        double radius = 0.6 + 1.2 * brightness;
        // Fainter toward the horizon, where the air is thicker.
        double fade = 1.0 - 0.7 * y / horizon;
        if (brightness > 0.55) {
            SoftGlow(cr, x, y, radius * 6, Hex(0xBFD4FF, 0.25 * fade));
        }
        // The star's path starts only after the halo, since SoftGlow fills and clears the current
        // path and sets its own source.
        cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
        Colour star = Mix(Hex(0x9FB2E0), Hex(0xFFFFFF), brightness);
        star.alpha = (0.35 + 0.65 * brightness) * fade;
        SetColour(cr, star);
        cairo_fill(cr);
    }
}

// A ridge line across the picture, filled down to the bottom edge.
void DrawRidge(cairo_t* cr, Random& random, double base, double height, double roughness,
               const Colour& colour) {
    cairo_move_to(cr, 0, H);
    double phase1 = random.Between(0, 2 * M_PI), phase2 = random.Between(0, 2 * M_PI);
    // Steps of 8 divide the width of 1024 evenly, so the last point lies exactly on the right
    // edge.
    for (double x = 0; x <= W; x += 8) {
        double t = x / W;
        // The waves keep the factor between 0.1 and 1. With a base of 629.76 and a height of 150,
        // the crest stays between about 480 and 615, give or take the roughness.
        double y = base -
                   height * (0.55 + 0.3 * std::sin(t * 5.1 + phase1) +
                             0.15 * std::sin(t * 13.7 + phase2)) -
                   roughness * random.Between(-1, 1);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void DrawNightSky(Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    Random random(1);
    FillSky(cr, Hex(0x050817), Hex(0x0D1634), Hex(0x121C40));
    // The clouds get a canvas of their own so that the blur softens them and not the sky.
    Canvas nebula(BackgroundWidth, BackgroundHeight);
    cairo_t* nc = nebula.Context();
    for (int i = 0; i < 14; ++i) {
        double x = random.Between(0.1, 0.9) * W, y = random.Between(0.1, 0.6) * H;
        bool violet = i % 3 == 0;
        SoftGlow(nc, x, y, random.Between(90, 220),
                 violet ? Hex(0x6B3FA0, 0.22) : Hex(0x1E6F93, 0.2));
    }
    PaintBlurred(cr, nebula, 30, 1.0);
    DrawStars(cr, random, 520, H * 0.95);
    // The centre lies below the picture at y = 883.2, so only the upper part of the glow shows,
    // reaching up to about y = 166.
    SoftGlow(cr, W * 0.5, H * 1.15, W * 0.7, Hex(0x2A3C7A, 0.35));
}

void DrawAurora(Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    Random random(2);
    FillSky(cr, Hex(0x03101A), Hex(0x082330), Hex(0x0A2A33));
    DrawStars(cr, random, 260, H * 0.6);
    Canvas aurora(BackgroundWidth, BackgroundHeight);
    cairo_t* ac = aurora.Context();
    for (int band = 0; band < 3; ++band) {
        double base = H * (0.22 + 0.09 * band), phase = random.Between(0, 2 * M_PI);
        // The curtain in narrow vertical rays of uneven brightness and length.
        for (double x = -20; x <= W + 20; x += 4) {
            double y =
                base + 40 * std::sin(x / W * 4.2 + phase) + 18 * std::sin(x / W * 11 + phase);
            // The first factor runs from 40 to 140, so a ray is between 32 and 182 high.
            double height = (90 + 50 * std::sin(x / W * 7 + phase * 2)) * random.Between(0.8, 1.3);
            double glow = 0.22 * random.Between(0.5, 1.3);
            // The gradient spans just this ray, clear at both ends and brightest three quarters of
            // the way down.
            cairo_pattern_t* curtain = cairo_pattern_create_linear(0, y - height, 0, y);
            AddStop(curtain, 0, Hex(0x3FE0B0, 0));
            AddStop(curtain, 0.75, Hex(band == 1 ? 0x5AD2FF : 0x3FE0B0, glow));
            AddStop(curtain, 1, Hex(0x9CFFD6, 0.0));
            // Rays are 5 wide at steps of 4, so neighbours overlap and leave no gaps. They also
            // run past both sides, which keeps the blur from fading the curtain at the edges.
            cairo_rectangle(ac, x, y - height, 5, height);
            cairo_set_source(ac, curtain);
            cairo_fill(ac);
            cairo_pattern_destroy(curtain);
        }
    }
    PaintBlurred(cr, aurora, 9, 1.0);
    // The ridges go from far to near, each lower, darker and smoother than the one before.
    DrawRidge(cr, random, H * 0.82, 150, 3, Hex(0x0A1D26));
    DrawRidge(cr, random, H * 0.9, 110, 2, Hex(0x061319));
    DrawRidge(cr, random, H * 1.0, 70, 1, Hex(0x030B10));
}

void DrawDusk(Canvas& canvas) {
    cairo_t* cr = canvas.Context();
    Random random(3);
    FillSky(cr, Hex(0x0B0718), Hex(0x24102E), Hex(0x3A1826));
    DrawStars(cr, random, 160, H * 0.45);
    Canvas sun(BackgroundWidth, BackgroundHeight);
    // A wide faint glow and a small brighter one share a centre. The ridges are drawn later and so
    // stand in front of them.
    SoftGlow(sun.Context(), W * 0.62, H * 0.78, 340, Hex(0xFF7A3C, 0.28));
    SoftGlow(sun.Context(), W * 0.62, H * 0.78, 90, Hex(0xFFB070, 0.35));
    PaintBlurred(cr, sun, 24, 1.0);
    DrawRidge(cr, random, H * 0.86, 70, 0.5, Hex(0x22101E));
    DrawRidge(cr, random, H * 0.94, 60, 0.5, Hex(0x160A16));
    DrawRidge(cr, random, H * 1.02, 50, 0.5, Hex(0x0C050C));
}

// The field's 32 x 24 cells, faint enough to stay behind the cubes, and darker corners.
void DrawFieldGrid(cairo_t* cr) {
    // 1024 / 32 and 768 / 24 are both 32, so one step serves columns and rows. The half pixel
    // added below makes a line of width 1 fill exactly one row or column of pixels.
    double cell = W / 32;
    cairo_set_line_width(cr, 1);
    for (int column = 1; column < 32; ++column) {
        cairo_move_to(cr, column * cell + 0.5, 0);
        cairo_line_to(cr, column * cell + 0.5, H);
    }
    for (int row = 1; row < 24; ++row) {
        cairo_move_to(cr, 0, row * cell + 0.5);
        cairo_line_to(cr, W, row * cell + 0.5);
    }
    // All the lines are stroked as one path, so the crossings come out no brighter than the rest.
    SetColour(cr, Hex(0xFFFFFF, 0.045));
    cairo_stroke(cr);
    // The middle stays clear out to 230.4 pixels. A corner is 640 away, about 0.76 of the way to
    // the outer radius of 768, so it darkens by about 0.34 and not the full 0.45.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(W / 2, H / 2, H * 0.3, W / 2, H / 2, W * 0.75);
    AddStop(vignette, 0, Hex(0x000000, 0));
    AddStop(vignette, 1, Hex(0x000000, 0.45));
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    cairo_rectangle(cr, 1.5, 1.5, W - 3, H - 3);
    SetColour(cr, Hex(0xA8C0FF, 0.22));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

RgbaImage BackgroundTexture(int index) {
    Canvas canvas(BackgroundWidth, BackgroundHeight);
    switch (index) {
        case 0:
            DrawNightSky(canvas);
            break;
        case 1:
            DrawAurora(canvas);
            break;
        // Any index other than 0 and 1 gives the dusk.
        default:
            DrawDusk(canvas);
            break;
    }
    DrawFieldGrid(canvas.Context());
    AddGrain(canvas, 2.0, 100 + uint64_t(index));
    return canvas.Pixels();
}
