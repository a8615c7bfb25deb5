// The faces of the ordinary cubes: eight lettered front faces and the plain face of the other five.
#pragma once

#include <cairo.h>

#include "assets/image.h"

// The letter of each letter index; a cube is worth its index + 1 points, which its face shows.
inline constexpr char CubeLetters[8] = {'E', 'A', 'R', 'M', 'H', 'V', 'K', 'Z'};
inline constexpr int CubeTextureSize = 256;

// The faces are drawn light, because the game multiplies them by the piece's colour: white
// becomes the colour itself, the dark letter stays dark on every colour.
// A lettered face filling the square at (x, y); a value of 0 leaves the corner number out.
void DrawLetterFace(cairo_t* cr, double x, double y, double size, char letter, int value);
void DrawPlainFace(cairo_t* cr, double x, double y, double size);

RgbaImage LetterTexture(int letterIndex);
RgbaImage PlainFaceTexture();
