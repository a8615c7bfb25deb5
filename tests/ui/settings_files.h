// What the tests of the player's settings share: a settings folder of their own, given to the
// simulated platform, and looks at the settings file in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sim/sim_config_folder.h"
#include "platform/sim/sim_platform.h"
#include "rules/player_settings.h"
#include "shell/entry.h"
#include "store/settings_file.h"
#include "support/game_folder.h"

class PlayerSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        ResetProgramToStart();
        sim::SetConfigFolder(ConfigFolder().string());
    }
    void TearDown() override { sim::SetConfigFolder(""); }

  public:
    std::filesystem::path ConfigFolder() const { return folder_.Path() / "config"; }
    std::filesystem::path SettingsFile() const { return SettingsFileIn(ConfigFolder().string()); }

    void WriteSettings(const std::string& text) const {
        std::filesystem::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }
    std::string SettingsText() const {
        std::ifstream in(SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  protected:
    TemporaryWorkingFolder folder_;
};
