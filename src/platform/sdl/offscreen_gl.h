// A GL device without a visible window, for screenshots and pixel tests, and reading its
// picture back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Device;
struct OffscreenGl;

// A hidden window with a GL 3.3 core context and a device of width x height on it. SDL's
// off-screen video driver (EGL, no display needed) is tried first, then the usual one. Null
// with the reason in `error` when neither gives a context.
OffscreenGl* CreateOffscreenGl(int32_t width, int32_t height, std::string& error);
Device& OffscreenDevice(OffscreenGl& offscreen);
void DestroyOffscreenGl(OffscreenGl* offscreen);

// The picture a GL device has drawn so far, RGBA, top row first; false for another device.
bool ReadBackFrame(Device& device, std::vector<uint8_t>& rgba, int32_t& width, int32_t& height);

// Writes RGBA pixels, top row first, as a PNG file; false when the file cannot be written.
bool WritePng(const char* path, const std::vector<uint8_t>& rgba, int32_t width, int32_t height);
