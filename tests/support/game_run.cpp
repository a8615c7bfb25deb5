// A whole game started on the simulated platform in a folder of tiny game files.
#include "support/game_run.h"

#include "platform/sim/sim_config_folder.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/sim_sound_effects.h"
#include "shell/entry.h"

void GameRunTest::StartWith(const std::vector<std::string>& omitted, int32_t width, int32_t height,
                            uint32_t seed) {
    WriteGameFiles(folder_.Path(), omitted, "0");
    sim::Reset();
    sim::SetConfigFolder(configFolder_);
    sim::ResetFramework();
    sim::ResetMusic();
    sim::ResetEffects();
    sim::SetDesktopSize(width, height);
    StartGame(seed);
    started_ = true;
}

// The teardown releases every resource, so the next test starts with empty slots.
void GameRunTest::TearDown() {
    if (started_) {
        FinishGame();
    }
}

RecordingDevice* GameRunTest::TheDevice() {
    return sim::FrameworkDevice();
}
