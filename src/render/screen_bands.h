// The bands beside the view area on a screen of another shape than 4:3.
#pragma once

#include <cstddef>

#include "platform/device.h"

// The screen outside the view area, as up to four strips: left and right of the view over the
// screen's height, then above and below it over the view's width. Strips of no size are left
// out; returns how many were written.
inline constexpr size_t MostBandStrips = 4;
size_t BandStrips(const Viewport& screen, const Viewport& view, Viewport (&strips)[MostBandStrips]);

// Draws `picture` on the cover quad (the sky quad for a picture that shows things in the bands
// would cut), dimmed, over the bands only: the view area is drawn opaque over them afterwards, so
// the picture's pixels under it would be wasted work. Leaves the whole screen's viewport set.
// Nothing on a 4:3 screen or without this frame's screen quads.
enum class BandPart { WholePicture, SkyOnly };
void DrawScreenBands(Device& device, Texture* picture, BandPart part = BandPart::WholePicture);
