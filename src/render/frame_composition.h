// The frame: render states, viewports, and the screen or game view that GameFlags calls for.
#pragma once

#include <cstdint>
#include <string>

class Device;

// The framework's frame-render callback: only the device is used.
void OnFrameDraw(Device& device, double timeSeconds, float elapsedSeconds);

// "60 fps" for a rate of 60.0 and for 60.9: the whole frames per second.
std::string FrameRateText(float framesPerSecond);
