// The game brought up on a device as it stands on its menu, for a desktop of a given size, with
// the data folder's own textures: the set-up of the pixel tests that draw real frames.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/device.h"
#include "platform/sim/sim_platform.h"
#include "rules/game_state.h"
#include "shell/device_callbacks.h"
#include "view/screen_layout.h"
#include "view/texture_loader.h"

// The working directory must be the game folder: the loader opens its files relative to it.
inline ::testing::AssertionResult BringUpMenuFromDataFolder(Device& device, int32_t width,
                                                            int32_t height) {
    sim::Reset();
    sim::SetDesktopSize(width, height);
    ComputeScreenLayout();
    const BackBufferDesc backBuffer{width, height};
    std::string why;
    if (!OnDeviceCreated(device, backBuffer, why)) {
        return ::testing::AssertionFailure() << "the device's resources: " << why;
    }
    if (!OnDeviceReset(device, backBuffer)) {
        return ::testing::AssertionFailure() << "the device's reset";
    }
    if (!LoadRemainingTextures(device)) {
        return ::testing::AssertionFailure() << "the data folder's textures";
    }
    GameState = GameStateRecord{};
    GameState.GameFlags = MenuShown;
    return ::testing::AssertionSuccess();
}
