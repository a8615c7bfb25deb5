// A whole game started on the simulated platform in a folder of tiny game files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/recording_device.h"
#include "support/game_folder.h"

class GameRunTest : public ::testing::Test {
  protected:
    // Writes the game files but `omitted`, then runs the whole start-up on a fresh platform.
    void StartWith(const std::vector<std::string>& omitted = {}, int32_t width = 1024,
                   int32_t height = 768, uint32_t seed = 1);
    void TearDown() override;

    // The simulated framework's device; null when its creation failed.
    static RecordingDevice* TheDevice();

    TemporaryWorkingFolder folder_;
    // The settings folder the simulated platform gives the game; none when empty.
    std::string configFolder_;
    bool started_ = false;
};
