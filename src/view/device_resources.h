// The device resources the game draws with: texture slots, fonts and text rectangles.
#pragma once

#include <cstdint>

#include "platform/device.h"

// Null while empty.
extern Texture* InterfaceTextures[14];
extern Texture* BackgroundTextures[3];
extern Texture* LetterTextures[8];
extern Texture* BonusTextures[3];
extern Texture* OverlayTexture;
// The letters and their values alone, white on clear, laid over the cubes too dark for the
// letter faces' dark letters: letter i in cell (i % 4, i / 4) of a 4 x 2 grid.
extern Texture* LetterInkTexture;
inline constexpr int32_t LetterInkColumns = 4, LetterInkRows = 2;
// The options screen's last page, the settings, with a strip for each row the game writes.
extern Texture* SettingsBackdropTexture;

// What each interface texture shows.
inline constexpr int32_t GameViewBackdropSlot = 0;
inline constexpr int32_t MenuBackdropSlot = 1;
inline constexpr int32_t FirstMenuItemSlot = 2;  // item i at 2 + 2i, one higher while selected
inline constexpr int32_t FirstOptionsPictureSlot = 10;  // 10 and 11: the two options pictures
inline constexpr int32_t BestScoreBackdropSlot = 12;
inline constexpr int32_t LoadingScreenSlot = 13;  // made with the device, not in the loader's run

extern Font* ArialFont;
extern Font* CourierFont;
extern TextRect MessageTextRect;

// The fonts and text rectangles for the screen layout, after each device reset; fonts held
// before are released first.
void MakeFontsAndTextRects(Device& device);
// At a device loss: the fonts go, the textures stay.
void ReleaseFonts();
// When the device goes: the fonts, then every texture.
void ReleaseDeviceResources();

// The view back to its state at program start: no layout, empty slots, no fonts or rectangles,
// a loader that has tried nothing. What a device still holds is left to its destruction.
void ResetViewToStart();
