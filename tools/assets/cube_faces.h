// The faces of the ordinary cubes: eight lettered front faces and the plain face of the other five.
#pragma once

#include <cairo.h>

#include "assets/drawing.h"
#include "assets/image.h"
#include "view/device_resources.h"

// The letter of each letter index; a cube is worth its index + 1 points, which its face shows.
inline constexpr char CubeLetters[8] = {'E', 'A', 'R', 'M', 'H', 'V', 'K', 'Z'};
inline constexpr int CubeTextureSize = 256;

// The faces are drawn light, because the game multiplies them by the piece's colour: white
// becomes the colour itself, the dark letter stays dark on every colour. Both draw on the
// square of CubeTextureSize units at the origin of the user space; `tint` multiplies every
// shade as the piece colour does, so the menu's cubes look like the game's.
// A `value` of 0 leaves out the number in the corner.
void DrawLetterFace(cairo_t* cr, char letter, int value, const Colour& tint);
void DrawPlainFace(cairo_t* cr, const Colour& tint);

RgbaImage LetterTexture(int letterIndex);
// The letters and values alone, in white on clear, where the letter faces have them: the game
// lays them over cubes too dark for the dark letters. Letter i is in cell
// (i % LetterInkColumns, i / LetterInkColumns) of the game's grid, each CubeTextureSize square.
RgbaImage LetterInkAtlasTexture();
RgbaImage PlainFaceTexture();
