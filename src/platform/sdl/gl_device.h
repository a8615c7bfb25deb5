// The OpenGL 3.3 device: made over the current context, presented scaled into the window.
#pragma once

#include <cstdint>

class Device;

// A device that draws into an off-screen target of width x height; needs a current GL 3.3 core
// context. Null when the context cannot carry it.
Device* CreateGlDevice(int32_t width, int32_t height);
// Draws the off-screen picture into the window's drawable, scaled to fit with its proportions kept;
// the caller swaps buffers after.
void PresentGlDevice(Device& device, int32_t drawableWidth, int32_t drawableHeight);
void DestroyGlDevice(Device* device);
