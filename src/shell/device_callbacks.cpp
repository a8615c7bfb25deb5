// The framework's device callbacks: what the game makes with each device and frees with it.
#include "shell/device_callbacks.h"

#include "audio/background_music.h"
#include "audio/sound_effects.h"
#include "platform/device.h"
#include "render/vertex_batches.h"
#include "view/device_resources.h"
#include "view/texture_loader.h"

bool OnDeviceCreated(Device& device, const BackBufferDesc&, std::string& why) {
    // The screen turns black at once, before the loading screen's texture is read.
    device.Clear(true, 0x00000000, 1.0f);
    device.Present();
    // The framework names the file in its error message.
    return LoadLoadingScreen(device, why);
}

bool OnDeviceReset(Device& device, const BackBufferDesc&) {
    MakeFontsAndTextRects(device);
    return true;
}

void OnDeviceLost() {
    ReleaseFonts();
}

void OnDeviceDestroyed() {
    ReleaseSoundEffects();
    ReleaseMusic();
    ReleaseDeviceResources();
    // Normally already released at the end of each frame.
    ReleaseFrameBuffers();
}

void OnFrameTick(Device&, double, float) {}
