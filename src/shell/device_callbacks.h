// The framework's device callbacks: what the game makes with each device and frees with it.
#pragma once

#include <string>

#include "platform/framework.h"

// Loads the loading screen's texture; false, naming the file and its fault in `why`, when it
// cannot.
bool OnDeviceCreated(Device& device, const BackBufferDesc& backBuffer, std::string& why);
bool OnDeviceReset(Device& device, const BackBufferDesc& backBuffer);
void OnDeviceLost();
// Releases the sound effects, the music, the fonts and textures, and any vertex buffer a frame
// still holds.
void OnDeviceDestroyed();
void OnFrameTick(Device& device, double timeSeconds, float elapsedSeconds);
