// The preview strip: the ten upcoming pieces in their small square viewports.
#pragma once

class Device;

// Draws the piece of each preview slot in its own viewport with its own camera, slot 0 at the
// right end; the next piece turns, the others stand at a fixed angle. No cubes while the game
// is paused.
void DrawPreviewStrip(Device& device);
