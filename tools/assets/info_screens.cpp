// Drawing the options pages, the best-score backdrop and the loading screen.
#include "assets/info_screens.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/bonus_faces.h"
#include "assets/canvas.h"
#include "assets/cube_faces.h"
#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/screen_style.h"

namespace {

constexpr double W = LayoutWidth, H = LayoutHeight;
// In layout units the panel runs from 250 down to 1030, with a margin of 150 at either side. The
// pages place their contents relative to these values, so moving the panel moves the contents too.
constexpr double PanelLeft = 150, PanelTop = 250, PanelWidth = W - 300, PanelHeight = 780;

// The options screen's pages, in the order Left and Right step through them.
constexpr int PageCount = 3;

// The heading, the page dots and the panel.
void DrawPageFrame(Canvas& canvas, const std::string& title, int page) {
    // Painted from back to front: what a page draws after this call lands on top of the panel.
    cairo_t* cr = canvas.Context();
    DrawScreenBackdrop(cr);
    DrawHeading(canvas, title, W / 2, 185, 104);
    for (int dot = 0; dot < PageCount; ++dot) {
        // The dots are 40 apart, and starting 20 * (PageCount - 1) left of the middle centres the
        // row: three dots stand at -40, 0 and +40. The dot whose index equals `page` is gold, so
        // each page must pass its own place in the order, counted from 0.
        cairo_arc(cr, W / 2 - 20 * (PageCount - 1) + dot * 40, 228, 9, 0, 2 * M_PI);
        SetColour(cr, dot == page ? Scheme::Gold : Hex(Scheme::Rule, 0.7));
        cairo_fill(cr);
    }
    DrawPanel(cr, PanelLeft, PanelTop, PanelWidth, PanelHeight);
}

// The help pages' hint for turning pages and going back.
void DrawHelpPageHints(cairo_t* cr) {
    // Shared by the two help pages; the settings page has more keys to name and draws its own
    // hints.
    DrawKeyHints(cr, {{{"Left", "Right"}, "Turn the page"}, {{"Esc"}, "Back to the menu"}}, W / 2,
                 H - 120, 60);
}

// One line of the key table. The keys are listed in reading order, although they are drawn from
// the last to the first.
struct KeyRow {
    std::vector<std::string> keys;
    std::string action;
};

}  // namespace

RgbaImage HowToPlayPageTexture() {
    ScreenCanvas canvas;
    cairo_t* cr = canvas.Context();
    DrawPageFrame(canvas, "How to play", 0);
    DrawHelpPageHints(cr);
    const KeyRow rows[] = {
        {{"Left", "Right"}, "Move the piece; hold to slide"},
        {{"Up"}, "Turn the piece a quarter turn"},
        {{"Down"}, "Drop faster while held"},
        {{"P"}, "Pause and resume"},
        {{"Esc"}, "Pause to leave; Esc again opens the menu"},
        {{"R"}, "Start again after the game is over"},
    };
    double y = PanelTop + 60;
    for (const KeyRow& row : rows) {
        // The key caps are set flush right: x starts at their common right edge and moves left by
        // a cap's width before each is drawn, then by a gap of 16. Going through the keys
        // backwards leaves "Left" to the left of "Right". The width must be measured at the size
        // the cap is drawn at, 72, or the caps overlap or drift apart.
        double x = PanelLeft + 330;
        for (auto key = row.keys.rbegin(); key != row.keys.rend(); ++key) {
            x -= KeyCapWidth(cr, *key, 72);
            DrawKeyCap(cr, *key, x, y, 72);
            x -= 16;
        }
        // The text starts 50 to the right of the caps' edge, so all the actions line up however
        // many keys a row has.
        FillText(cr, row.action, Typeface::Regular, 42, PanelLeft + 380, y + 50, Align::Left,
                 Scheme::Text);
        y += 100;
    }
    FillText(cr, "Clear full rows and squares of one colour, 3 × 3 or larger.", Typeface::Bold, 38,
             W / 2, PanelTop + PanelHeight - 60, Align::Centre, Scheme::Gold);
    return canvas.Pixels();
}

// The rules and numbers on this page are plain text painted into the picture, so a change to the
// game's scoring has to be made here by hand as well.
RgbaImage ScoringPageTexture() {
    ScreenCanvas canvas;
    cairo_t* cr = canvas.Context();
    DrawPageFrame(canvas, "Scoring", 1);
    DrawHelpPageHints(cr);
    constexpr double TextLeft = PanelLeft + 330, Body = 38;
    // Letters: the eight tiles with their values.
    for (int letter = 0; letter < 8; ++letter) {
        // The tiles step by 86 for a size of 66. Colours repeat after five, so the sixth tile has
        // colour 0 again, while the numbers run on from 1 to 8.
        DrawCube(cr, W / 2 - 4 * 86 + letter * 86, PanelTop + 50, 66, letter % 5,
                 CubeLetters[letter], letter + 1);
    }
    FillText(cr, "Each cube is worth the number in its corner.", Typeface::Regular, Body, W / 2,
             PanelTop + 170, Align::Centre, Scheme::Text);
    // Squares and rows, each with a small picture.
    double y = PanelTop + 230;
    // Cell numbers run along the rows: cell 5 becomes column 2, row 1. All nine share colour 3, as
    // the rule beside the picture asks, and carry 0 in place of a letter.
    CubeCell square[9];
    for (int cell = 0; cell < 9; ++cell) {
        square[cell] = {cell % 3, cell / 3, 3, 0};
    }
    DrawCubeGroup(cr, square, 9, PanelLeft + 90, y + 150, 50);
    FillText(cr, "Square of one colour, 3 × 3 or larger:", Typeface::Bold, Body, TextLeft, y + 50,
             Align::Left, Scheme::Gold);
    FillText(cr, "each cube scores 4 × the side × its number.", Typeface::Regular, Body, TextLeft,
             y + 100, Align::Left, Scheme::Text);
    // y moves down section by section: the square starts at 480, the row at 670 and the bonuses at
    // 800. A taller section needs a larger step here, or it runs into the next one.
    y += 190;
    // The step equals the cube size, so the five cubes join into an unbroken row, each in a
    // different colour, unlike the square above.
    for (int column = 0; column < 5; ++column) {
        DrawCube(cr, PanelLeft + 50 + column * 46, y + 20, 46, column, 0, 0);
    }
    FillText(cr, "Full row:", Typeface::Bold, Body, TextLeft, y + 30, Align::Left, Scheme::Gold);
    FillText(cr, "its numbers added up, × the rows cleared together.", Typeface::Regular, Body,
             TextLeft, y + 80, Align::Left, Scheme::Text);
    // The three bonus pieces side by side.
    y += 130;
    const struct {
        BonusKind kind;
        const char* name;
        const char* line1;
        const char* line2;
    } bonuses[] = {
        {BonusKind::Drill, "Drill", "bores straight", "down"},
        {BonusKind::Paint, "Paint", "recolours the area", "it lands on"},
        {BonusKind::ColourBomb, "Colour bomb", "clears every cube", "of the colour it hits"},
    };
    // The columns start at 190, 620 and 1050. Text begins 116 into a column, past the face of 96,
    // which leaves 314 before the next face; longer wording has to be split over the two lines.
    // The loop's bound is written out, so a fourth entry would not be drawn until it is raised
    // too.
    for (int i = 0; i < 3; ++i) {
        double x = PanelLeft + 40 + i * 430;
        DrawBonusFace(cr, bonuses[i].kind, x, y, 96);
        FillText(cr, bonuses[i].name, Typeface::Bold, 34, x + 116, y + 30, Align::Left,
                 Scheme::Gold);
        FillText(cr, bonuses[i].line1, Typeface::Regular, 30, x + 116, y + 66, Align::Left,
                 Scheme::Text);
        FillText(cr, bonuses[i].line2, Typeface::Regular, 30, x + 116, y + 98, Align::Left,
                 Scheme::Text);
    }
    FillText(cr, "Every 5000 points: next level, faster pieces and a colour bomb.", Typeface::Bold,
             Body, W / 2, PanelTop + PanelHeight - 50, Align::Centre, Scheme::Gold);
    return canvas.Pixels();
}

RgbaImage SettingsPageTexture() {
    ScreenCanvas canvas;
    cairo_t* cr = canvas.Context();
    DrawPageFrame(canvas, "Settings", 2);
    // A quiet strip under each row the game writes, with a fine line between label and value.
    for (int row = 0; row < SettingsRowCount; ++row) {
        // The strips are spaced by their middle lines, and half the height is taken off to get the
        // top. Only the strips are painted here; the words and values of the rows are not part of
        // the texture.
        const double middle = SettingsFirstRowMiddle + row * SettingsRowPitch;
        RoundedRectangle(cr, SettingsRowLeft, middle - SettingsRowHeight / 2,
                         SettingsRowRight - SettingsRowLeft, SettingsRowHeight, 18);
        SetColour(cr, Hex(Scheme::Rule, 0.16));
        cairo_fill(cr);
    }
    FillText(cr, "Every change is kept at once, for the next game too.", Typeface::Regular, 32,
             W / 2, PanelTop + PanelHeight - 50, Align::Centre, Scheme::Muted);
    // Four hints share the line here, so they are drawn at 52 where the other screens use 60.
    DrawKeyHints(cr,
                 {{{"Up", "Down"}, "Choose"},
                  {{"Enter"}, "Change"},
                  {{"Left", "Right"}, "Turn the page"},
                  {{"Esc"}, "Back"}},
                 W / 2, H - 120, 52);
    return canvas.Pixels();
}

RgbaImage BestScoreBackdropTexture() {
    ScreenCanvas canvas;
    cairo_t* cr = canvas.Context();
    DrawScreenBackdrop(cr);
    DrawHeading(canvas, "Best score", W / 2, 300, 120);
    // A small podium of cubes under the heading.
    // Left to right and lower first, so that nearer faces cover farther ones.
    DrawCube(cr, W / 2 - 170, 420, 90, 1, 'K', 7);
    DrawCube(cr, W / 2 - 45, 360, 90, 4, 'Z', 8);
    DrawCube(cr, W / 2 + 80, 420, 90, 0, 'V', 6);
    // The band the game writes into: the middle half of the view, centred on its middle line.
    constexpr double BandLeft = W / 4, BandRight = W - W / 4, BandMiddle = H / 2;
    // The panel reaches 40 past the band at both sides and 56 above and below its middle line, so
    // that what is written in the band keeps clear of the border.
    DrawPanel(cr, BandLeft - 40, BandMiddle - 56, BandRight - BandLeft + 80, 112);
    // The captions sit 20 above the panel's top edge and align with the ends of the band, not with
    // the wider panel.
    FillText(cr, "Set on", Typeface::Bold, 34, BandLeft, BandMiddle - 76, Align::Left,
             Scheme::Muted);
    FillText(cr, "Points", Typeface::Bold, 34, BandRight, BandMiddle - 76, Align::Right,
             Scheme::Muted);
    DrawCornerPiles(cr);
    DrawKeyHints(cr, {{{"Esc"}, "Back to the menu"}}, W / 2, H - 120, 60);
    return canvas.Pixels();
}

// Everything is placed from the middle of the view, the word above it and the notice below. The
// backdrop has to come first, since later drawing covers earlier.
RgbaImage LoadingScreenTexture() {
    ScreenCanvas canvas;
    cairo_t* cr = canvas.Context();
    DrawScreenBackdrop(cr);
    DrawCornerPiles(cr);
    DrawCubeWord(cr, "Morvek", W / 2, H / 2 - 180, 150);
    FillText(cr, "Loading...", Typeface::Bold, 64, W / 2, H / 2 + 140, Align::Centre, Scheme::Text);
    return canvas.Pixels();
}
