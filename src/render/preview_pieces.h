// The preview strip: the ten upcoming pieces in their small square viewports.
#pragma once

#include <cstdint>

class Device;

// The next vertex of the preview batch to draw; the frame sets it to 0 before slot 0, and each
// slot moves it past its own cubes.
extern int32_t PreviewDrawIndex;

// Draws the piece of preview slot `slot` (0..9) with its own camera; the next piece turns, the
// others stand at a fixed angle. Nothing while the game is paused.
void DrawPreviewSlot(Device& device, int32_t slot);
