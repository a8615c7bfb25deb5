// The device resources the game draws with: texture slots, fonts and text rectangles.
#include "view/device_resources.h"

#include "view/screen_layout.h"
#include "view/texture_loader.h"
#include "view/view_placement.h"

Texture* InterfaceTextures[14] = {};
Texture* BackgroundTextures[3] = {};
Texture* LetterTextures[8] = {};
Texture* BonusTextures[3] = {};
Texture* OverlayTexture = nullptr;
Texture* LetterInkTexture = nullptr;
Texture* SettingsBackdropTexture = nullptr;

Font* ArialFont = nullptr;
Font* CourierFont = nullptr;
TextRect MessageTextRect;

namespace {

template <size_t N>
void ReleaseAll(Texture* (&slots)[N]) {
    for (Texture*& slot : slots) {
        ReleaseObject(slot);
    }
}

template <size_t N>
void Empty(Texture* (&slots)[N]) {
    for (Texture*& slot : slots) {
        slot = nullptr;
    }
}

}  // namespace

void MakeFontsAndTextRects(Device& device) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    const ScreenPoint origin = ViewOrigin();
    // The field's part of the view, so each message line stands centred over the field, from
    // 100/768 of the view height down.
    MessageTextRect = {origin.x + l.ViewTenth, origin.y + l.ViewHeight * 100 / 768,
                       origin.x + l.ViewWidth, origin.y + l.ViewHeight - l.ViewTenth};
    ReleaseObject(ArialFont);
    ReleaseObject(CourierFont);
    // Every text grows with the view: 25 by 12 pixels on a 768-pixel view.
    ArialFont =
        device.CreateFont(FontDesc{"Arial", l.ViewHeight * 25 / 768, l.ViewHeight * 12 / 768});
    // A width of 24/2024 of the view height, not 24/2048: the panel's numbers are laid out for
    // glyphs this wide.
    CourierFont = device.CreateFont(FontDesc{"Courier New", ScreenLayout.ViewHeight * 24 / 1024,
                                             ScreenLayout.ViewHeight * 24 / 2024});
}

void ReleaseFonts() {
    ReleaseObject(CourierFont);
    ReleaseObject(ArialFont);
}

void ReleaseDeviceResources() {
    ReleaseFonts();
    ReleaseObject(OverlayTexture);
    ReleaseObject(LetterInkTexture);
    ReleaseObject(SettingsBackdropTexture);
    ReleaseAll(InterfaceTextures);
    ReleaseAll(BonusTextures);
    ReleaseAll(LetterTextures);
    ReleaseAll(BackgroundTextures);
}

void ResetViewToStart() {
    ScreenLayout = ScreenLayoutMetrics{};
    Empty(InterfaceTextures);
    Empty(BackgroundTextures);
    Empty(LetterTextures);
    Empty(BonusTextures);
    OverlayTexture = nullptr;
    LetterInkTexture = nullptr;
    SettingsBackdropTexture = nullptr;
    ArialFont = nullptr;
    CourierFont = nullptr;
    MessageTextRect = TextRect{};
    ResetTextureLoaderToStart();
    StopReadingTexturesAhead();
}
