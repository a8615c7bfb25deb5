// Reading the game's sound-effect files and checking that they are plain 16-bit PCM.
#include "platform/wave_file.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "platform/regular_file.h"

namespace {

// Checks a whole sound file in memory before any of it is handed on. ReadWaveFile loads the bytes
// and FindWaveFileFault walks their chunks, with PlayableFrameSize judging the format chunk. The
// frame size found there is carried forward to judge the data chunk, which is why the format must
// come first. The first fault ends the walk and becomes the text in the result.
constexpr size_t RiffHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t PcmFormatSize = 16;
constexpr uint16_t PcmFormatTag = 1;
constexpr uint16_t SampleBits = 16;
constexpr uint32_t LowestRate = 8000;
constexpr uint32_t HighestRate = 192000;

// Does no bounds check: the caller makes sure that both bytes exist.
uint16_t LittleEndian16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

uint32_t LittleEndian32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Compares exactly four bytes, so `tag` must have four characters and `bytes` four more from `at`.
bool TagIs(std::span<const uint8_t> bytes, size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// The frame size in bytes of a "fmt " chunk the game plays; 0 when it is not one.
uint32_t PlayableFrameSize(std::span<const uint8_t> format) {
    if (format.size() < PcmFormatSize) {
        return 0;
    }
    const uint16_t tag = LittleEndian16(format, 0);
    const uint16_t channels = LittleEndian16(format, 2);
    const uint32_t rate = LittleEndian32(format, 4);
    const uint16_t blockAlign = LittleEndian16(format, 12);
    const uint16_t bits = LittleEndian16(format, 14);
    // The block size must agree with the channels: 1 * 16 / 8 = 2 bytes for mono, 4 for stereo. A
    // playable result is therefore never 0.
    const bool playable = tag == PcmFormatTag && (channels == 1 || channels == 2) &&
                          rate >= LowestRate && rate <= HighestRate && bits == SampleBits &&
                          blockAlign == channels * SampleBits / 8;
    return playable ? blockAlign : 0;
}

}  // namespace

WaveFileFault FindWaveFileFault(std::span<const uint8_t> file) {
    if (file.size() < RiffHeaderSize || !TagIs(file, 0, "RIFF") || !TagIs(file, 8, "WAVE")) {
        return WaveFileFault::NotWave;
    }
    uint32_t frameSize = 0;
    size_t at = RiffHeaderSize;
    // An odd last chunk without its padding byte leaves `at` one past the end, so the test is for
    // less, not for unequal.
    while (at < file.size()) {
        if (file.size() - at < ChunkHeaderSize) {
            return WaveFileFault::Truncated;
        }
        const uint32_t length = LittleEndian32(file, at + 4);
        const size_t body = at + ChunkHeaderSize;
        // Compares with what is left rather than adding `length` to `body`. The subtraction cannot
        // wrap, because a whole chunk header was found above.
        if (length > file.size() - body) {
            return WaveFileFault::Truncated;
        }
        if (TagIs(file, at, "fmt ")) {
            frameSize = PlayableFrameSize(file.subspan(body, length));
            if (frameSize == 0) {
                return WaveFileFault::Unsupported;
            }
        } else if (TagIs(file, at, "data")) {
            if (frameSize == 0) {
                return WaveFileFault::NoFormat;
            }
            // The first data chunk settles the result, and nothing after it is looked at. In
            // stereo, 3 bytes of data are less than one 4-byte frame and count as no samples.
            return length >= frameSize ? WaveFileFault::None : WaveFileFault::NoSamples;
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1u);
    }
    // The chunks ended without a data chunk.
    return frameSize == 0 ? WaveFileFault::NoFormat : WaveFileFault::NoSamples;
}

const char* DescribeWaveFileFault(WaveFileFault fault) {
    switch (fault) {
        case WaveFileFault::None:
            return "a playable WAVE file";
        case WaveFileFault::NotWave:
            return "not a WAVE file (no RIFF WAVE header)";
        case WaveFileFault::Truncated:
            return "damaged WAVE file (cut short inside a chunk)";
        case WaveFileFault::NoFormat:
            return "damaged WAVE file (no format chunk before the samples)";
        case WaveFileFault::Unsupported:
            return "not 16-bit PCM mono or stereo sound";
        case WaveFileFault::NoSamples:
            return "damaged WAVE file (no samples)";
    }
    return "damaged WAVE file";
}

WaveFileContents ReadWaveFile(const std::string& path) {
    WaveFileContents contents;
    std::vector<uint8_t> bytes;
    if (!ReadWholeRegularFile(path, MaximumWaveFileSize,
                              "larger than any sound effect the game plays", bytes,
                              contents.problem)) {
        return contents;
    }
    if (WaveFileFault fault = FindWaveFileFault(bytes); fault != WaveFileFault::None) {
        contents.problem = DescribeWaveFileFault(fault);
        return contents;
    }
    // Filled only after the check passes, so a refused file leaves `bytes` empty beside its
    // problem.
    contents.bytes = std::move(bytes);
    return contents;
}
