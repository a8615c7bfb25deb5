// The device resources the game draws with, and the framework callbacks that make and free them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device.h"
#include "platform/framework.h"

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

bool AcceptDeviceFormat(const DeviceCandidate& candidate);
bool AdjustDeviceSettings(DeviceSettings& settings);
// Loads the loading screen's texture; false, naming the file and its fault in `why`, when it
// cannot.
bool OnDeviceCreated(Device& device, const BackBufferDesc& backBuffer, std::string& why);
bool OnDeviceReset(Device& device, const BackBufferDesc& backBuffer);
void OnDeviceLost();
void OnDeviceDestroyed();
void OnFrameTick(Device& device, double timeSeconds, float elapsedSeconds);
// Loads the 28 textures after interface texture 13 into the slots still empty, in order, up to
// the first that fails; true when all are in and Loading is cleared. A try within 250 ms of the
// last does nothing.
bool LoadRemainingTextures(Device& device);
