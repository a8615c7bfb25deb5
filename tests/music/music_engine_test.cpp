// The SDL music engine heard through SDL's disk audio driver: it plays, loops, starts over and
// stops; it refuses damaged tracks and stays silent without a device, saying why once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "disk_audio.h"
#include "platform/device.h"
#include "platform/music.h"

namespace {

namespace fs = std::filesystem;

// A format-0 file at 480 ticks a beat holding `events` as its one track.
std::vector<uint8_t> TrackFile(const std::vector<uint8_t>& events) {
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    for (int shift = 24; shift >= 0; shift -= 8) {
        file.push_back(uint8_t(events.size() >> shift));
    }
    file.insert(file.end(), events.begin(), events.end());
    return file;
}

// At 120 beats a minute, an organ chord for the first 0.5 s of each 1.5 s pass, then a rest,
// so a second loud stretch can only come from the loop.
const std::vector<uint8_t> ChordThenRest = TrackFile({
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                          // 500000 us a beat
    0x00, 0xC0, 0x10,                                                  // drawbar organ
    0x00, 0x90, 0x3C, 0x70, 0x00, 0x40, 0x70, 0x00, 0x43, 0x70,        // C E G on
    0x83, 0x60, 0x80, 0x3C, 0x40, 0x00, 0x40, 0x40, 0x00, 0x43, 0x40,  // off after 480 ticks
    0x87, 0x40, 0xFF, 0x2F, 0x00,                                      // end 960 ticks later
});
constexpr double PassSeconds = 1.5;
constexpr double ChordSeconds = 0.5;

// The chord measures about 5000, the fading reverberation 0.3 s into the rest below 100, and
// the output after a stop exactly 0.
constexpr double Audible = 1000.0;
constexpr double Faint = 150.0;
constexpr double Silent = 0.5;

class MusicEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        // Named by process too: the same case may run in two builds at once.
        folder_ = fs::path(::testing::TempDir()) /
                  ("music_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Sounds");
        output_ = folder_ / "output.raw";
        unsetenv("SDL_SOUNDFONTS");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        Write("track.mid", ChordThenRest);
    }

    void TearDown() override { ReleaseInGameOrder(); }

    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder_ / "Sounds" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // The game's own form of a path: a backslash between folders.
    std::string GamePath(const char* name) const { return folder_.string() + "\\Sounds\\" + name; }

    void StartEngine() {
        loader_ = CreateMusicLoader();
        performance_ = CreateMusicPerformance();
        ASSERT_NE(loader_, nullptr);
        ASSERT_NE(performance_, nullptr);
    }

    void StartEngineWithTrack() {
        StartEngine();
        ASSERT_TRUE(performance_->InitAudio());
        segment_ = loader_->LoadSegment(GamePath("track.mid").c_str());
        ASSERT_NE(segment_, nullptr);
    }

    // Plays the track and gives the frame at which it started: the one written when the call
    // returns, since on a busy machine the call can take longer than the chord, and what the
    // output writes meanwhile is what came before.
    size_t Play() {
        performance_->PlayLooping(*segment_);
        return WrittenFrames(output_);
    }

    void WaitUntil(size_t frame) { ASSERT_TRUE(WaitForFrames(output_, frame)); }

    double LoudnessBetween(size_t start, double from, double to) const {
        return Loudness(output_, FramesAfter(start, from), FramesAfter(start, to));
    }

    void ReleaseInGameOrder() {
        ReleaseObject(loader_);
        ReleaseObject(performance_);
        ReleaseObject(segment_);
    }

    fs::path folder_, output_;
    MusicLoader* loader_ = nullptr;
    MusicPerformance* performance_ = nullptr;
    MusicSegment* segment_ = nullptr;
};

TEST_F(MusicEngine, PlaysTheTrackInALoopUntilStopped) {
    StartEngineWithTrack();
    size_t start = Play();
    // Stop in the middle of the second pass's chord.
    WaitUntil(FramesAfter(start, PassSeconds + ChordSeconds / 2));
    size_t stop = WrittenFrames(output_);
    performance_->StopAll();
    WaitUntil(FramesAfter(stop, 0.6));

    EXPECT_GT(LoudnessBetween(start, 0.1, 0.4), Audible) << "first chord";
    EXPECT_LT(LoudnessBetween(start, 0.9, 1.4), Faint) << "rest";
    EXPECT_GT(LoudnessBetween(start, PassSeconds + 0.05, PassSeconds + 0.2), Audible) << "loop";
    EXPECT_LT(LoudnessBetween(stop, 0.1, 0.6), Silent) << "after the stop";
}

// Playing again while the track plays, or after a stop, as the game does on leaving a game.
class MusicEnginePlayingAgain : public MusicEngine, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicEnginePlayingAgain, StartsTheTrackOver) {
    const bool stopFirst = GetParam();
    StartEngineWithTrack();
    size_t start = Play();
    WaitUntil(FramesAfter(start, 0.9));
    if (stopFirst) {
        performance_->StopAll();
        WaitUntil(FramesAfter(start, 1.1));
    }
    size_t again = Play();
    WaitUntil(FramesAfter(again, 0.45));

    // Had it gone on from where it was, the rest would last at least 0.4 s longer.
    EXPECT_LT(LoudnessBetween(start, 0.8, 0.88), Faint) << "rest before";
    EXPECT_GT(LoudnessBetween(again, 0.1, 0.4), Audible) << "chord again";
}

INSTANTIATE_TEST_SUITE_P(Always, MusicEnginePlayingAgain, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& testInfo) {
                             return testInfo.param ? "AfterAStop" : "WhilePlaying";
                         });

TEST_F(MusicEngine, AudioClosesWhenTheLastObjectIsReleased) {
    StartEngineWithTrack();
    size_t start = Play();
    WaitUntil(FramesAfter(start, 0.2));

    ReleaseObject(loader_);
    ReleaseObject(performance_);
    size_t held = WrittenFrames(output_);
    WaitUntil(FramesAfter(held, 0.2));  // the segment still holds the output open
    ReleaseObject(segment_);
    size_t closed = WrittenFrames(output_);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(WrittenFrames(output_), closed);

    // A new engine opens the output afresh.
    fs::remove(output_);
    StartEngineWithTrack();
    start = Play();
    WaitUntil(FramesAfter(start, 0.4));
    EXPECT_GT(LoudnessBetween(start, 0.1, 0.4), Audible);
}

TEST_F(MusicEngine, RefusesAMissingOrDamagedTrackNamingItOnce) {
    std::vector<uint8_t> truncated(ChordThenRest.begin(), ChordThenRest.end() - 10);
    std::vector<uint8_t> garbage(300);
    for (size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = uint8_t(i * 151 + 7);
    }
    Write("truncated.mid", truncated);
    Write("garbage.mid", garbage);
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"missing.mid", "cannot open"},
        {"truncated.mid", "truncated"},
        {"garbage.mid", "not a MIDI file"},
    };
    StartEngine();
    ASSERT_TRUE(performance_->InitAudio());
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        MusicSegment* segment = loader_->LoadSegment(GamePath(c.name).c_str());
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(segment, nullptr) << c.name;
        ReleaseObject(segment);
        const std::string line = (folder_ / "Sounds" / c.name).string() + ": ";
        EXPECT_EQ(said.find(line), said.rfind(line)) << said;
        EXPECT_NE(said.find(line + c.why), std::string::npos) << said;
    }
}

struct MissingPiece {
    const char* variable;
    const char* value;
    const char* said;
};

void PrintTo(const MissingPiece& missing, std::ostream* out) {
    *out << missing.variable;
}

class MusicEngineWithoutOutput : public MusicEngine,
                                 public ::testing::WithParamInterface<MissingPiece> {};

TEST_P(MusicEngineWithoutOutput, StaysSilentSayingWhyOnce) {
    setenv(GetParam().variable, GetParam().value, 1);
    StartEngine();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(performance_->InitAudio());
    EXPECT_FALSE(performance_->InitAudio());
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
    EXPECT_EQ(said.find("music: "), said.rfind("music: ")) << said;

    // The track is still the game's; playing and stopping it do nothing.
    ::testing::internal::CaptureStderr();
    segment_ = loader_->LoadSegment(GamePath("track.mid").c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(segment_, nullptr);
    performance_->PlayLooping(*segment_);
    performance_->StopAll();
    EXPECT_FALSE(fs::exists(output_));
}

INSTANTIATE_TEST_SUITE_P(
    DeviceOrSoundfont, MusicEngineWithoutOutput,
    ::testing::Values(MissingPiece{"SDL_AUDIODRIVER", "nonexistent", "music: no audio device"},
                      MissingPiece{"SDL_SOUNDFONTS", "/nonexistent/a.sf2;/nonexistent/b.sf2",
                                   "music: no soundfont of SDL_SOUNDFONTS"}));

}  // namespace
