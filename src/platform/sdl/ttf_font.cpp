// The GL device's fonts. Everything SDL_ttf does happens when a font is made; drawing text only
// lays out quads over the atlas.
#include "platform/sdl/ttf_font.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/sdl/gl_graphics_device.h"
#include "platform/sdl/ttf_font_files.h"
#include "platform/sdl/ttf_font_sizing.h"
#include "platform/sdl/ttf_glyph_atlas.h"

namespace {

// SDL_ttf counts its users, so each font made opens and closes it around its own work.
class TtfSession {
  public:
    // Keeps whether the start succeeded, so that the destructor calls TTF_Quit only to balance a
    // TTF_Init that took effect.
    TtfSession() : open_(TTF_Init() == 0) {}
    ~TtfSession() {
        if (open_) {
            TTF_Quit();
        }
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool IsOpen() const { return open_; }

  private:
    bool open_;
};

// Fills `atlas` in four steps: find the file, start SDL_ttf, open and size the font, render its
// glyphs. Each step that fails leaves its reason in `error` for Create to print. The file is
// looked up first, so a face without one never starts SDL_ttf.
bool BuildAtlas(const FontDesc& desc, GlyphAtlas& atlas, std::string& error) {
    const std::string file = FindFontFile(desc.face);
    if (file.empty()) {
        error = "no font file for the face";
        return false;
    }
    const TtfSession session;
    if (!session.IsOpen()) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return false;
    }
    // The 12 points only serve to open the file; SizeFontToCell sets the real size before anything
    // is rendered.
    TTF_Font* font = TTF_OpenFont(file.c_str(), 12);
    if (font == nullptr) {
        error = "cannot open " + file + ": " + TTF_GetError();
        return false;
    }
    bool made = SizeFontToCell(font, desc.height, desc.width);
    if (!made) {
        error = "cannot size the font to " + std::to_string(desc.height) + " x " +
                std::to_string(desc.width);
    } else {
        made = RenderGlyphAtlas(font, atlas, error);
    }
    // Reached whether or not sizing and rendering worked. The font has to be closed here, before
    // `session` goes out of scope and quits SDL_ttf.
    TTF_CloseFont(font);
    return made;
}

}  // namespace

// An empty `slot` is the one sign of failure, whether the atlas was not built or the device had no
// room for it, so both cases share the report below.
TtfFont* TtfFont::Create(GlDevice& device, const FontDesc& desc) {
    GlyphAtlas atlas;
    std::string error;
    std::optional<PictureSlot> slot;
    if (BuildAtlas(desc, atlas, error)) {
        slot = device.Pictures().Store({&atlas.picture}, Sampling::Exact);
        if (!slot) {
            error = "no room in GL for the glyphs";
        }
    }
    if (!slot) {
        std::fprintf(stderr, "morvek: no font \"%s\": %s\n", desc.face.c_str(), error.c_str());
        return nullptr;
    }
    return new TtfFont(device, atlas.glyphs, *slot);
}

void TtfFont::DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                       uint32_t argb) {
    if (owner_ == nullptr || text == nullptr) {
        return;
    }
    const size_t size = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    // LayOutText appends, so without this the quads of the previous text would be drawn again.
    quads_.clear();
    LayOutText(glyphs_, std::string_view(text, size), rect, format, quads_);
    owner_->DrawTextQuads(atlas_, quads_, argb);
}

// Gives the atlas slot back and takes the font off the device's books before deleting it. After
// Orphan there is no device to tell, and only the delete remains. The pointer is dead to the
// caller in either case.
void TtfFont::Release() {
    if (owner_ != nullptr) {
        owner_->Pictures().Free(atlas_);
        owner_->Forget(this);
    }
    delete this;
}
