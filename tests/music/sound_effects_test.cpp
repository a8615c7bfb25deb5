// The SDL sound-effect player heard through SDL's disk audio driver: an effect sounds over the
// music without stopping it, many at once stay below full scale, and files it cannot play are
// named and stay silent, as does everything without a device.
#include "platform/sound_effects.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "disk_audio.h"
#include "platform/device.h"
#include "platform/music.h"

namespace {

namespace fs = std::filesystem;

// Builds small WAV files in memory, plays them through the effect player and measures what reaches
// the disk driver's output file. Put appends a number low byte first, as WAV wants it, and
// ToneFile uses it for header and samples. The fixture gives each test its own folder, points SDL
// at an output file there and writes a default tone. The playing tests note the frame count just
// before Play, wait until the stretch they need is written, and only then measure it relative to
// that mark.
void Put(std::vector<uint8_t>& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A mono 44.1 kHz tone of `seconds` at `peak` of full scale.
std::vector<uint8_t> ToneFile(double seconds, double peak) {
    const auto frames = static_cast<uint32_t>(seconds * DiskSampleRate);
    std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // heading, then the samples. A 0.3 s tone has 13230 frames, so 36 + 26460 = 26496.
    Put(file, 36 + 2 * frames, 4);
    for (const char c : std::string("WAVEfmt ")) {
        file.push_back(static_cast<uint8_t>(c));
    }
    // The format chunk is 16 bytes: PCM, one channel, sample rate, bytes a second, bytes a frame,
    // bits a sample.
    Put(file, 16, 4);
    Put(file, 1, 2);
    Put(file, 1, 2);
    Put(file, DiskSampleRate, 4);
    Put(file, DiskSampleRate * 2, 4);
    Put(file, 2, 2);
    Put(file, 16, 2);
    for (const char c : std::string("data")) {
        file.push_back(static_cast<uint8_t>(c));
    }
    Put(file, 2 * frames, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double wave = std::sin(2.0 * std::numbers::pi * 440.0 * i / DiskSampleRate);
        // Going through int16_t keeps the two's complement bits of negative samples: -9830 is
        // stored as 0xD99A.
        Put(file, static_cast<uint16_t>(static_cast<int16_t>(std::lround(wave * peak * 32767))), 2);
    }
    return file;
}

class SoundEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) /
                  ("effects_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An output file left by an earlier run would be counted as frames already written.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Sounds");
        output_ = folder_ / "output.raw";
        // SDL reads these variables when it opens audio, so they must be set before a test calls
        // InitAudio.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        Write("tone.wav", ToneFile(0.3, 0.3));
    }

    void TearDown() override {
        ReleaseObject(sample_);
        ReleaseObject(player_);
        // Goes last, because the player's output file lies in this folder.
        fs::remove_all(folder_);
    }

    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder_ / "Sounds" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::string GamePath(const char* name) const { return folder_.string() + "\\Sounds\\" + name; }

    void StartWithTone() {
        player_ = CreateSoundEffectPlayer();
        ASSERT_NE(player_, nullptr);
        ASSERT_TRUE(player_->InitAudio());
        sample_ = player_->LoadSample(GamePath("tone.wav").c_str());
        ASSERT_NE(sample_, nullptr);
    }

    fs::path folder_, output_;
    SoundEffectPlayer* player_ = nullptr;
    SoundSample* sample_ = nullptr;
};

}  // namespace

TEST_F(SoundEffects, AnEffectSoundsAtOnceAtItsVolumeAndStops) {
    StartWithTone();
    // Lets the output run for 4410 frames first, so the mark is taken from a stream that is
    // already moving.
    ASSERT_TRUE(WaitForFrames(output_, FramesAfter(0, 0.1)));
    const size_t first = WrittenFrames(output_);
    player_->Play(*sample_, 100);
    // Waits to the end of the last stretch measured below, as Loudness gives NaN for frames not
    // yet written. The stretch from 0.1 to 0.2 s lies inside the 0.3 s tone even if it starts up
    // to 0.1 s late.
    ASSERT_TRUE(WaitForFrames(output_, FramesAfter(first, 0.5)));
    // A tone at 0.3 of full scale measures 0.3 / sqrt(2) of it.
    EXPECT_NEAR(Loudness(output_, FramesAfter(first, 0.1), FramesAfter(first, 0.2)),
                0.3 / std::numbers::sqrt2 * 32767, 300);
    EXPECT_LT(Loudness(output_, FramesAfter(first, 0.4), FramesAfter(first, 0.5)), 0.5);

    const size_t second = WrittenFrames(output_);
    // A quarter of the volume should give a quarter of the loudness, about 1738 after 6951.
    player_->Play(*sample_, 25);
    ASSERT_TRUE(WaitForFrames(output_, FramesAfter(second, 0.2)));
    EXPECT_NEAR(Loudness(output_, FramesAfter(second, 0.1), FramesAfter(second, 0.2)),
                0.25 * 0.3 / std::numbers::sqrt2 * 32767, 150);

    const size_t third = WrittenFrames(output_);
    player_->Play(*sample_, 100);
    // The tone would last 0.3 s by itself, so silence from 0.1 to 0.2 s can only come from the
    // stop.
    player_->StopAll();
    ASSERT_TRUE(WaitForFrames(output_, FramesAfter(third, 0.2)));
    EXPECT_LT(Loudness(output_, FramesAfter(third, 0.1), FramesAfter(third, 0.2)), 0.5);
}

// Eight requests at once: only EffectChannelCount sound together, so the peak stays at that many
// times the tone's and below full scale, which eight would pass.
TEST_F(SoundEffects, ManyAtOnceNeverReachFullScale) {
    // Replaces the tone of SetUp before it is loaded. One tone now peaks near 6553, so eight in
    // step would reach about 52427, past full scale.
    Write("tone.wav", ToneFile(0.3, 0.2));
    StartWithTone();
    ASSERT_TRUE(WaitForFrames(output_, FramesAfter(0, 0.1)));
    const size_t first = WrittenFrames(output_);
    for (int i = 0; i < 8; ++i) {
        player_->Play(*sample_, 100);
    }
    ASSERT_TRUE(WaitForFrames(output_, FramesAfter(first, 0.4)));
    const int32_t peak = Peak(output_, first, FramesAfter(first, 0.4));
    // Half a tone below the full sum: one channel fewer would fail here, and so would the -1 of an
    // unwritten stretch.
    EXPECT_GT(peak, int32_t(0.2 * 32767 * (EffectChannelCount - 0.5)));
    // The 8 leaves room for rounding in the mix.
    EXPECT_LE(peak, int32_t(0.2 * 32767 * EffectChannelCount + 8));
}

TEST_F(SoundEffects, AFileItCannotPlayIsNamedAndRefused) {
    Write("garbage.wav", std::vector<uint8_t>(100, 0x5A));
    std::vector<uint8_t> cut = ToneFile(0.1, 0.3);
    // Of 8864 bytes 4432 remain, so the header is whole but promises 8820 bytes of samples that
    // are not all there.
    cut.resize(cut.size() / 2);
    Write("cut.wav", cut);
    player_ = CreateSoundEffectPlayer();
    ASSERT_TRUE(player_->InitAudio());
    for (const char* name : {"missing.wav", "garbage.wav", "cut.wav"}) {
        ::testing::internal::CaptureStderr();
        SoundSample* sample = player_->LoadSample(GamePath(name).c_str());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(sample, nullptr) << name;
        ReleaseObject(sample);
        const std::string line = (folder_ / "Sounds" / name).string() + ": ";
        // Searching backwards from position 0 finds the text only at the very start.
        EXPECT_EQ(said.rfind(line, 0), 0u) << said;
        // The first newline is also the last character, so exactly one line was printed. Empty
        // output would pass this, as npos equals 0 - 1, but fails the check before.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
}

// Without a device a good file still loads, and playing it does nothing.
TEST_F(SoundEffects, WithoutADeviceEverythingIsSilent) {
    // Overrides the disk driver of SetUp, and so must come before InitAudio.
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    player_ = CreateSoundEffectPlayer();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(player_->InitAudio());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
    sample_ = player_->LoadSample(GamePath("tone.wav").c_str());
    ASSERT_NE(sample_, nullptr);
    player_->Play(*sample_, 100);
    // SetUp emptied the folder, so a file here could only come from audio opened during this test.
    EXPECT_FALSE(fs::exists(output_));
}
