// The colours of the art: the five piece colours of the game and the interface's own scheme.
#pragma once

#include <cstdint>

#include "assets/drawing.h"

// The game's piece colours (blue, orange, red, green, yellow), which multiply the cube faces.
inline constexpr uint32_t PieceColourValues[5] = {0x0078E8, 0xF0801D, 0xC01414, 0x86E77C, 0xF3F571};

// Night blues behind everything, a warm gold for what is selected or important, and a cool
// pale text colour that reads well on both.
namespace Scheme {
inline const Colour Night = Hex(0x070B18);
inline const Colour Deep = Hex(0x0E1630);
inline const Colour Dusk = Hex(0x1C2850);
inline const Colour Line = Hex(0x5A6FA8);
inline const Colour Text = Hex(0xDCE4F5);
inline const Colour Muted = Hex(0x8A98BE);
inline const Colour Gold = Hex(0xFFC24A);
inline const Colour Ember = Hex(0xF0801D);
}  // namespace Scheme
