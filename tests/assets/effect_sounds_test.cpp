// The synthesised sound effects: each a plain WAVE file the game reads, short, at its level.
#include "assets/effect_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/wave_writer.h"
#include "platform/wave_file.h"

namespace {

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

float Seconds(const std::vector<float>& samples) {
    return float(samples.size()) / float(EffectSampleRate);
}

SoundEffect Effect(int32_t index) {
    return static_cast<SoundEffect>(index);
}

// Several at their loudest at once, as the mixer may play them, still leave the music room
// below full scale.
TEST(EffectSounds, EachIsShortAndAtMostTheLoudestPeakWithNoClickAtItsEnds) {
    for (int32_t index = 0; index < SoundEffectCount; ++index) {
        const std::vector<float> samples = SynthesiseEffect(Effect(index));
        SCOPED_TRACE(SoundEffectFiles[index].name);
        EXPECT_GT(Peak(samples), 0.03f);
        EXPECT_LE(Peak(samples), LoudestEffectPeak + 1e-6f);
        EXPECT_GE(Seconds(samples), 0.02f);
        EXPECT_LE(Seconds(samples), 1.6f);
        EXPECT_LT(std::fabs(samples.front()), 0.002f);
        EXPECT_LT(std::fabs(samples.back()), 0.002f);
    }
}

// A move repeats while an arrow is held: it must stay well under the landing it leads to.
TEST(EffectSounds, TheRepeatedOnesAreTheQuietest) {
    const float landing = Peak(SynthesiseEffect(SoundEffect::PieceLanded));
    EXPECT_LT(Peak(SynthesiseEffect(SoundEffect::PieceMoved)), landing / 2.0f);
    EXPECT_LT(Peak(SynthesiseEffect(SoundEffect::MenuSelectionMoved)), landing / 1.5f);
}

// The more rows, the more notes, up to the four-row chord.
TEST(EffectSounds, MoreFullRowsSoundLonger) {
    const SoundEffect rows[] = {SoundEffect::OneRowFull, SoundEffect::TwoRowsFull,
                                SoundEffect::ThreeRowsFull, SoundEffect::FourRowsFull};
    for (size_t i = 1; i < std::size(rows); ++i) {
        EXPECT_GT(Seconds(SynthesiseEffect(rows[i])), Seconds(SynthesiseEffect(rows[i - 1]))) << i;
    }
}

TEST(EffectSounds, EveryOneIsAWaveFileTheGameReads) {
    for (int32_t index = 0; index < SoundEffectCount; ++index) {
        const std::vector<uint8_t> file = EncodeWave(SynthesiseEffect(Effect(index)));
        EXPECT_EQ(FindWaveFileFault(file), WaveFileFault::None) << SoundEffectFiles[index].name;
    }
}

TEST(WaveWriter, RoundsEachSampleToSixteenBitsHoldingFullScale) {
    const std::vector<uint8_t> file = EncodeWave({0.0f, 0.5f, -1.0f, 2.0f});
    ASSERT_EQ(file.size(), 44u + 8u);
    auto sample = [&](size_t i) {
        return static_cast<int16_t>(file[44 + 2 * i] | file[45 + 2 * i] << 8);
    };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 16384);
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(3), 32767);
}

}  // namespace
