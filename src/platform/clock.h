// The system's millisecond clock and the desktop size.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start, on a count wide enough never to wrap while the game
// runs. The platform keeps its timer schedule on it, so that due times stay in order across the
// 32-bit wrap and across a jump of the clock (a long suspend). The game reads Milliseconds().
uint64_t UnwrappedMilliseconds();

// The same clock's low 32 bits, the game's 32-bit time: it wraps after 2^32 ms (49.7 days), and
// the game compares readings only by their difference, which stays right across the wrap.
inline uint32_t Milliseconds() {
    return static_cast<uint32_t>(UnwrappedMilliseconds());
}

// The desktop size in pixels, asked anew on every call.
int32_t DesktopWidth();
int32_t DesktopHeight();
