// Text on the screen: every line the game writes is opaque white.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/device.h"

// Draws `text` into `rect` (render-target pixels) with the format flags; a font that could not be
// made draws nothing.
inline void DrawWhiteText(Font* font, std::string_view text, const TextRect& rect,
                          uint32_t format) {
    if (font == nullptr) {
        return;
    }
    font->DrawText(text.data(), static_cast<int32_t>(text.size()), rect, format, 0xFFFFFFFFu);
}
