// The frame: render states, viewports, and the screen or game view that GameFlags calls for.
#pragma once

#include <cstdint>

class Device;

void OnFrameDraw(Device& device, double timeSeconds, float elapsedSeconds);
