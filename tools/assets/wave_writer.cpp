// Writing sound as a WAVE file: a RIFF header, one format chunk and the samples.
#include "assets/wave_writer.h"

#include <algorithm>
#include <cmath>

namespace {

// Appends the low 16 bits of the value, low byte first, as WAVE files store numbers whatever the
// machine's own byte order: 0x1234 goes out as 34 12. Put32 relies on this by passing the low half
// before the high half.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Takes only four-character literals; their closing zero is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

}  // namespace

std::vector<uint8_t> EncodeWave(const std::vector<float>& samples) {
    constexpr uint32_t BytesPerSample = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size() * BytesPerSample);
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The size leaves out the tag and this field: 44 header bytes less 8.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, EffectSampleRate);
    Put32(out, EffectSampleRate * BytesPerSample);
    Put16(out, BytesPerSample);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (const float sample : samples) {
        // Held before the conversion: 1.5 would become 49151, which does not fit 16 bits.
        const float held = std::clamp(sample, -1.0f, 1.0f);
        const auto value = static_cast<int16_t>(std::lround(held * 32767.0f));
        Put16(out, static_cast<uint16_t>(value));
    }
    return out;
}
