// The device resources the game draws with: texture slots, fonts and text rectangles.
#pragma once

#include "platform/device.h"

// Null while empty.
extern Texture* InterfaceTextures[14];
extern Texture* BackgroundTextures[3];
extern Texture* LetterTextures[8];
extern Texture* BonusTextures[3];
extern Texture* OverlayTexture;

extern Font* ArialFont;
extern Font* CourierFont;
extern TextRect StatsTextRect;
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
