// The bands beside the view area on a screen of another shape than 4:3.
#pragma once

class Device;
class Texture;

// Draws `picture` on the cover quad (the sky quad for a picture that shows things in the bands
// would cut), dimmed, in whatever viewport is set (the whole screen), when the view area leaves
// bands; nothing on a 4:3 screen or without this frame's screen quads.
enum class BandPart { WholePicture, SkyOnly };
void DrawScreenBands(Device& device, Texture* picture, BandPart part = BandPart::WholePicture);
