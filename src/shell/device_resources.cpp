// The device resources the game draws with, and the framework callbacks that make and free them.
#include "shell/device_resources.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/texture_file.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "shell/music.h"
#include "shell/screen_layout.h"
#include "shell/texture_files.h"

Texture* InterfaceTextures[14] = {};
Texture* BackgroundTextures[3] = {};
Texture* LetterTextures[8] = {};
Texture* BonusTextures[3] = {};
Texture* OverlayTexture = nullptr;

Font* ArialFont = nullptr;
Font* CourierFont = nullptr;
TextRect StatsTextRect;
TextRect MessageTextRect;

const TextureFileGroup TextureFileGroups[4] = {
    {"Textures/interface/interface", LoadingScreenSlot, InterfaceTextures},
    {"Textures/backgrounds/background", 3, BackgroundTextures},
    {"Textures/LETTERS_tex/letter", 8, LetterTextures},
    {"Textures/bonuses/bonus", 3, BonusTextures},
};

std::string TextureFilePath(const TextureFileGroup& group, int32_t slot) {
    return group.prefix + std::to_string(slot) + ".dds";
}

namespace {

// A try that fails is not made again sooner than this: the loading screen then costs next to
// nothing however long a file stays bad, and a file put back is still taken within a moment.
constexpr uint32_t LoadRetryIntervalMs = 250;

// The loader retries while the loading screen is up: a file that fails is named once, not on
// each try. A new device starts afresh.
std::string LastTextureProblem;
std::optional<uint32_t> LastLoadTryMs;

// Fills an empty `slot` from `path`; a slot that holds a texture keeps it. On failure says
// which file failed and why in `problem`.
bool LoadTexture(Device& device, const std::string& path, Texture*& slot, std::string& problem) {
    if (slot != nullptr) return true;
    std::string error;
    slot = LoadTextureFile(device, path.c_str(), error);
    if (slot != nullptr) return true;
    problem = path + ": " + error;
    return false;
}

bool LoadRemainingTexture(Device& device, const std::string& path, Texture*& slot) {
    std::string problem;
    if (LoadTexture(device, path, slot, problem)) return true;
    if (problem != LastTextureProblem) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        LastTextureProblem = problem;
    }
    return false;
}

FontDesc GameFontDesc(const char* face, int32_t height, int32_t width) {
    FontDesc desc;
    desc.face = face;
    desc.height = height;
    desc.width = width;
    desc.weight = 1;
    desc.mipLevels = 0xFFFFFFFF;
    desc.italic = false;
    desc.charSet = 1;
    desc.outputPrecision = 7;
    desc.quality = 100;
    desc.pitchAndFamily = 100;
    return desc;
}

template <size_t N>
void ReleaseAll(Texture* (&slots)[N]) {
    for (Texture*& slot : slots) ReleaseObject(slot);
}

}  // namespace

bool AcceptDeviceFormat(const DeviceCandidate& candidate) {
    return CanBlendTextureFormat(candidate);
}

bool AdjustDeviceSettings(DeviceSettings&) {
    return true;
}

bool OnDeviceCreated(Device& device, const BackBufferDesc&, std::string& why) {
    // The screen turns black at once, before the loading screen's texture is read.
    device.Clear(true, 0x00000000, 1.0f);
    device.Present();
    LastTextureProblem.clear();
    LastLoadTryMs.reset();
    // The framework names the file in its error message.
    const TextureFileGroup& interface = TextureFileGroups[0];
    return LoadTexture(device, TextureFilePath(interface, LoadingScreenSlot),
                       InterfaceTextures[LoadingScreenSlot], why);
}

bool OnDeviceReset(Device& device, const BackBufferDesc&) {
    const int32_t screenWidth = DesktopWidth();
    const int32_t screenHeight = DesktopHeight();
    MessageTextRect = {ScreenLayout.ViewTenth, 100, screenWidth, screenHeight};
    StatsTextRect = {0, 0, 400, screenHeight};
    ReleaseObject(ArialFont);
    ReleaseObject(CourierFont);
    ArialFont = device.CreateFont(GameFontDesc("Arial", 25, 12));
    // 2024, not 2048: the width the game's text was laid out with.
    CourierFont = device.CreateFont(GameFontDesc("Courier New", ScreenLayout.ViewHeight * 24 / 1024,
                                                 ScreenLayout.ViewHeight * 24 / 2024));
    return true;
}

void OnDeviceLost() {
    ReleaseObject(CourierFont);
    ReleaseObject(ArialFont);
}

void OnDeviceDestroyed() {
    ReleaseObject(MusicLoader);
    ReleaseObject(MusicPerformance);
    ReleaseObject(MusicSegment);
    ReleaseObject(CourierFont);
    ReleaseObject(ArialFont);
    ReleaseObject(OverlayTexture);
    ReleaseAll(InterfaceTextures);
    ReleaseAll(BonusTextures);
    ReleaseAll(LetterTextures);
    ReleaseAll(BackgroundTextures);
    // Normally already released at the end of each frame.
    ReleaseObject(ScreenQuadBuffer);
    ReleaseObject(PreviewCubeBuffer);
    ReleaseObject(FieldCubeBuffer);
}

void OnFrameTick(Device&, double, float) {}

bool LoadRemainingTextures(Device& device) {
    const uint32_t now = Milliseconds();
    if (LastLoadTryMs && now - *LastLoadTryMs < LoadRetryIntervalMs) return false;
    LastLoadTryMs = now;
    // Stops at the first file that fails; the next try goes on from the first empty slot.
    for (const TextureFileGroup& group : TextureFileGroups) {
        for (int32_t slot = 0; slot < group.count; ++slot) {
            if (!LoadRemainingTexture(device, TextureFilePath(group, slot), group.slots[slot])) {
                return false;
            }
        }
    }
    if (!LoadRemainingTexture(device, OverlayTextureFile, OverlayTexture)) return false;
    LastTextureProblem.clear();
    GameState.GameFlags &= ~Loading;
    return true;
}
