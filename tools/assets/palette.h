// The colours of the art: the five piece colours of the game and the interface's own scheme.
#pragma once

#include <cstdint>

#include "assets/drawing.h"

// The game's piece colours (blue, orange, red, green, yellow), which multiply the cube faces.
inline constexpr uint32_t PieceColourValues[5] = {0x0078E8, 0xF0801D, 0xC01414, 0x86E77C, 0xF3F571};

// Night blues behind everything, a warm gold for what is selected or important, and a cool
// pale text colour that reads well on both.
// Colours are given as 0xRRGGBB; `Edge` and `Rule` are used translucent.
namespace Scheme {
inline constexpr uint32_t Edge = 0x7A90D0;  // the light rims of panels and strips
inline constexpr uint32_t Rule = 0x5A6FA8;  // quieter lines: idle cells, page dots
inline const Colour Night = Hex(0x070B18);
inline const Colour Deep = Hex(0x0E1630);
inline const Colour Text = Hex(0xDCE4F5);
inline const Colour Muted = Hex(0x8A98BE);
inline const Colour Gold = Hex(0xFFC24A);
inline const Colour Ember = Hex(0xF0801D);
}  // namespace Scheme
