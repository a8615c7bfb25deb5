// The GL device's fonts: SDL_ttf glyphs in an atlas, drawn as quads through the device's batch.
#pragma once

#include <vector>

#include "platform/device.h"
#include "platform/sdl/gl_texture_arrays.h"
#include "platform/sdl/ttf_text_layout.h"

class GlDevice;

class TtfFont final : public Font {
  public:
    // Null, with the reason on stderr, when no font file or glyphs can be had for `desc`.
    static TtfFont* Create(GlDevice& device, const FontDesc& desc);

    // A negative length draws up to the terminating zero.
    void DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                  uint32_t argb) override;
    void Release() override;

    // The device is gone, and the atlas with it.
    void Orphan() { owner_ = nullptr; }

  private:
    TtfFont(GlDevice& owner, const GlyphSet& glyphs, const PictureSlot& atlas)
        : owner_(&owner), glyphs_(glyphs), atlas_(atlas) {}

    GlDevice* owner_;
    GlyphSet glyphs_;
    PictureSlot atlas_;
    std::vector<TextQuad> quads_;  // kept to spare an allocation per text drawn
};
