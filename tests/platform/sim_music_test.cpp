// The simulated music engine: which files load as a track, and what the dump's play and stop
// counts and playing flag say after each request.
#include "platform/sim/sim_music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device.h"
#include "platform/music.h"

namespace {

class SimMusic : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::ResetMusic();
        // A folder per test: ctest runs the tests of this fixture side by side.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("sim_music_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_ / "Sounds");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        sim::ResetMusic();
    }

    // The game's own form of a path: folders separated by backslashes.
    std::string Write(const char* name, const std::string& content) {
        std::ofstream(folder_ / "Sounds" / name, std::ios::binary) << content;
        return folder_.string() + "\\Sounds\\" + name;
    }

    std::filesystem::path folder_;
};

// One track of one beat: the smallest file the real engine plays too.
const std::string PlayableTrack("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\x60\xFF\x2F\0", 26);

}  // namespace

TEST_F(SimMusic, LoadsOnlyTracksTheRealEngineWouldPlay) {
    const struct {
        std::string path;
        bool loads;
    } cases[] = {
        {Write("background.mid", PlayableTrack), true},
        {Write("header-only.mid", std::string("MThd\0\0\0\x06", 8)), false},
        {Write("wave.mid", "RIFF....WAVE"), false},
        {Write("short.mid", "MTh"), false},
        {folder_.string() + "\\Sounds\\missing.mid", false},
    };
    MusicLoader* loader = CreateMusicLoader();
    ASSERT_NE(loader, nullptr);
    for (const auto& c : cases) {
        MusicSegment* segment = loader->LoadSegment(c.path.c_str());
        EXPECT_EQ(segment != nullptr, c.loads) << c.path;
        ReleaseObject(segment);
    }
    EXPECT_EQ(sim::Music().loads, 5);
    EXPECT_EQ(sim::Music().lastLoadPath, (folder_ / "Sounds" / "missing.mid").string());
    loader->Release();
    EXPECT_EQ(sim::Music().liveObjects, 0);
}

TEST_F(SimMusic, CountsPlaysAndStopsAndKnowsWhetherATrackSounds) {
    MusicLoader* loader = CreateMusicLoader();
    MusicPerformance* performance = CreateMusicPerformance();
    MusicSegment* segment = loader->LoadSegment(Write("background.mid", PlayableTrack).c_str());
    ASSERT_NE(segment, nullptr);

    performance->PlayLooping(*segment);  // no audio opened yet: nothing sounds
    EXPECT_FALSE(sim::Music().playing);
    EXPECT_TRUE(performance->InitAudio());
    const struct {
        bool play;
        int32_t plays, stops;
        bool playing;
    } steps[] = {
        {true, 2, 0, true}, {false, 2, 1, false}, {false, 2, 2, false}, {true, 3, 2, true}};
    for (const auto& step : steps) {
        if (step.play) {
            performance->PlayLooping(*segment);
        } else {
            performance->StopAll();
        }
        EXPECT_EQ(sim::Music().plays, step.plays);
        EXPECT_EQ(sim::Music().stops, step.stops);
        EXPECT_EQ(sim::Music().playing, step.playing);
    }
    EXPECT_EQ(sim::Music().liveObjects, 3);
    loader->Release();
    performance->Release();
    EXPECT_FALSE(sim::Music().playing);  // the music ends with its performance
    segment->Release();
    EXPECT_EQ(sim::Music().liveObjects, 0);
    EXPECT_EQ(sim::Music().plays, 3);
}

TEST_F(SimMusic, GivesNoObjectsWithoutAnEngine) {
    sim::SetMusicEngineAvailable(false);
    EXPECT_EQ(CreateMusicLoader(), nullptr);
    EXPECT_EQ(CreateMusicPerformance(), nullptr);
}
