// Drawing the menu: the title in lettered cubes, a glass panel behind the items, the key hints.
#include "assets/menu_screen.h"

#include "assets/canvas.h"
#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/screen_style.h"

namespace {

constexpr const char* ItemLabels[MenuItemCount] = {"New game", "Best score", "Options", "Quit"};

// Where the game puts the item quads, as fractions of the view (x from 702/2000 to 1292/2000
// of the width; the first item's top at 1/3 - 35/1024 of the height, each item a tenth high).
constexpr double ItemsLeft = LayoutWidth * 702.0 / 2000, ItemsRight = LayoutWidth * 1292.0 / 2000;
constexpr double ItemsTop = LayoutHeight * (1.0 / 3 - 35.0 / 1024);
constexpr double ItemsBottom = ItemsTop + LayoutHeight * 0.4;

// Two pieces on their way down to the piles in the corners.
void DrawFallingPieces(cairo_t* cr) {
    constexpr CubeCell LeftPiece[] = {{0, 0, 4, 'R'}, {1, 0, 4, 'A'}, {0, 1, 4, 'E'}};
    constexpr CubeCell RightPiece[] = {{0, 0, 0, 'V'}, {1, 0, 0, 'K'}};
    DrawCubeGroup(cr, LeftPiece, 3, 150, 590, 80);
    DrawCubeGroup(cr, RightPiece, 2, LayoutWidth - 300, 380, 80);
}

}  // namespace

RgbaImage MenuBackdropTexture() {
    ScreenCanvas canvas;
    cairo_t* cr = canvas.Context();
    DrawScreenBackdrop(cr);
    DrawCornerPiles(cr);
    DrawFallingPieces(cr);
    DrawCubeWord(cr, "Morvek", LayoutWidth / 2, 120, 128);
    DrawPanel(cr, ItemsLeft - 50, ItemsTop - 30, ItemsRight - ItemsLeft + 100,
              ItemsBottom - ItemsTop + 60);
    DrawKeyHints(cr, {{{"Up", "Down"}, "Choose"}, {{"Enter"}, "Confirm"}}, LayoutWidth / 2,
                 LayoutHeight - 110, 56);
    return canvas.Pixels();
}

RgbaImage MenuItemTexture(int item, bool selected) {
    Canvas canvas(MenuItemWidth, MenuItemHeight);
    cairo_t* cr = canvas.Context();
    constexpr double X = 18, Y = 16, W = MenuItemWidth - 36, H = MenuItemHeight - 32;
    if (selected) {
        Canvas glow(MenuItemWidth, MenuItemHeight);
        RoundedRectangle(glow.Context(), X, Y, W, H, H / 2);
        SetColour(glow.Context(), Hex(0xFFB030, 0.9));
        cairo_fill(glow.Context());
        PaintBlurred(cr, glow, 14, 0.85);
        RoundedRectangle(cr, X, Y, W, H, H / 2);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, Y, 0, Y + H);
        AddStop(fill, 0, Hex(0xFFE08A));
        AddStop(fill, 0.5, Scheme::Gold);
        AddStop(fill, 1, Scheme::Ember);
        cairo_set_source(cr, fill);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        SetColour(cr, Hex(0xFFF4D0));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {
        RoundedRectangle(cr, X, Y, W, H, H / 2);
        SetColour(cr, Hex(0x0A1024, 0.55));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(Scheme::Edge, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    AddCentredTextPath(cr, ItemLabels[item], Typeface::Bold, 52, MenuItemWidth / 2.0,
                       MenuItemHeight / 2.0);
    SetColour(cr, selected ? Hex(0x1A1206) : Scheme::Text);
    cairo_fill(cr);
    return canvas.Pixels();
}
