// Loading the textures: the loading screen's with the device, the others while it is shown.
#include "view/texture_loader.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/texture_file.h"
#include "platform/texture_prefetch.h"
#include "view/device_resources.h"
#include "view/texture_files.h"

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
    if (slot != nullptr) {
        return true;
    }
    std::string error;
    slot = LoadTextureFile(device, path.c_str(), error);
    if (slot != nullptr) {
        return true;
    }
    problem = path + ": " + error;
    return false;
}

bool LoadRemainingTexture(Device& device, const std::string& path, Texture*& slot) {
    std::string problem;
    if (LoadTexture(device, path, slot, problem)) {
        return true;
    }
    if (problem != LastTextureProblem) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        LastTextureProblem = problem;
    }
    return false;
}

}  // namespace

void ReadTexturesAhead() {
    std::vector<std::string> paths{TextureFilePath(TextureFileGroups[0], LoadingScreenSlot)};
    for (const TextureFileGroup& group : TextureFileGroups) {
        for (int32_t slot = 0; slot < group.count; ++slot) {
            paths.push_back(TextureFilePath(group, slot));
        }
    }
    paths.emplace_back(OverlayTextureFile);
    paths.emplace_back(SettingsBackdropFile);
    PrefetchTextureFiles(std::move(paths));
}

void StopReadingTexturesAhead() {
    StopPrefetchingTextures();
}

void ResetTextureLoaderToStart() {
    LastTextureProblem.clear();
    LastLoadTryMs.reset();
}

bool LoadLoadingScreen(Device& device, std::string& why) {
    ResetTextureLoaderToStart();
    const TextureFileGroup& interface = TextureFileGroups[0];
    return LoadTexture(device, TextureFilePath(interface, LoadingScreenSlot),
                       InterfaceTextures[LoadingScreenSlot], why);
}

bool LoadRemainingTextures(Device& device) {
    const uint32_t now = Milliseconds();
    if (LastLoadTryMs && now - *LastLoadTryMs < LoadRetryIntervalMs) {
        return false;
    }
    LastLoadTryMs = now;
    // Stops at the first file that fails; the next try goes on from the first empty slot.
    for (const TextureFileGroup& group : TextureFileGroups) {
        for (int32_t slot = 0; slot < group.count; ++slot) {
            if (!LoadRemainingTexture(device, TextureFilePath(group, slot), group.slots[slot])) {
                return false;
            }
        }
    }
    if (!LoadRemainingTexture(device, LetterInkTextureFile, LetterInkTexture)) {
        return false;
    }
    if (!LoadRemainingTexture(device, OverlayTextureFile, OverlayTexture)) {
        return false;
    }
    if (!LoadRemainingTexture(device, SettingsBackdropFile, SettingsBackdropTexture)) {
        return false;
    }
    LastTextureProblem.clear();
    StopPrefetchingTextures();
    return true;
}
