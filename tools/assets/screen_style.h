// The look shared by the full-view pictures: their size, backdrop, panels, title, cubes and keys.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "assets/canvas.h"

// The full-view pictures are stretched over the game's 4:3 view area. They are laid out in
// units of a 1600 x 1200 grid and drawn at 1280 x 960 pixels: close to one texel per pixel on
// the common desktops, and quick to load (a 1600 x 1200 set costs the loading screen a third
// more time for little to see).
inline constexpr int LayoutWidth = 1600, LayoutHeight = 1200;
inline constexpr int ScreenTextureWidth = 1280, ScreenTextureHeight = 960;

// A canvas of the full-view size whose user space is in layout units.
class ScreenCanvas : public Canvas {
  public:
    ScreenCanvas();
};

// Night blue with a faint starfield and a glow behind the middle.
void DrawScreenBackdrop(cairo_t* cr);

// A dark glass panel with a thin light edge.
void DrawPanel(cairo_t* cr, double x, double y, double width, double height);

// A heading in gold with a soft glow, centred on x with its baseline at y.
void DrawHeading(Canvas& canvas, const std::string& text, double x, double y, double size);

// A cube seen from the front, a little from above and the right, its faces the game's own
// textures in the piece colour `colourIndex` (0..4). A `letter` of 0 draws no letter.
void DrawCube(cairo_t* cr, double x, double y, double size, int colourIndex, char letter,
              int value);

// A group of cubes on a grid, cells counted from the bottom left corner at (left, bottom).
struct CubeCell {
    int column, row, colour;
    char letter;
};
void DrawCubeGroup(cairo_t* cr, const CubeCell* cubes, int count, double left, double bottom,
                   double size);

// Little piles of cubes in the lower corners, as a game under way would leave them.
void DrawCornerPiles(cairo_t* cr);

// The word drawn as a row of lettered cubes in the piece colours, centred on x, tops at y.
void DrawCubeWord(cairo_t* cr, const std::string& word, double x, double y, double size);

// Key caps: "Left", "Right", "Up" and "Down" draw arrows, anything else its label.
// Returns the width used.
double DrawKeyCap(cairo_t* cr, const std::string& key, double x, double y, double height);
double KeyCapWidth(cairo_t* cr, const std::string& key, double height);

// A line of hints, each a few keys and what they do, centred on x.
struct KeyHint {
    std::vector<std::string> keys;
    std::string action;
};
void DrawKeyHints(cairo_t* cr, const std::vector<KeyHint>& hints, double x, double y,
                  double height);
