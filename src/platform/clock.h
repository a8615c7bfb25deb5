// The system's millisecond clock and the desktop size.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start; wraps after 2^32 ms like the system clock it stands for.
uint32_t Milliseconds();

// The desktop size in pixels, asked anew on every call.
int32_t DesktopWidth();
int32_t DesktopHeight();
