// Writing sound as a WAVE file: 16-bit PCM, mono, at the game's output rate.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int32_t EffectSampleRate = 44100;

// The samples, each in -1..1 (anything beyond is held at full scale), rounded to 16 bits.
std::vector<uint8_t> EncodeWave(const std::vector<float>& samples);
