// Reading the game's sound-effect files: uncompressed 16-bit PCM in a RIFF WAVE container.
//
// The mixer reads many formats, some loosely; the game's effects are all of one plain kind, so
// anything else is refused here with a reason the player can act on, and the game treats a
// refused file as a missing one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class WaveFileFault {
    None,
    NotWave,      // no "RIFF" ... "WAVE" at the start
    Truncated,    // a chunk runs past the end of the file
    NoFormat,     // no "fmt " chunk before the samples
    Unsupported,  // not 16-bit PCM, not mono or stereo, or a rate outside 8000..192000 Hz
    NoSamples,    // no "data" chunk, or one that holds no whole frame
};

// Walks the chunks of `file`: "fmt " must come before "data"; other chunks are skipped.
WaveFileFault FindWaveFileFault(std::span<const uint8_t> file);

// A short phrase for the player, such as "not a WAVE file (no RIFF header)".
const char* DescribeWaveFileFault(WaveFileFault fault);

// Files larger than this are refused unread: no effect the game plays comes near it.
inline constexpr size_t MaximumWaveFileSize = 4 * 1024 * 1024;

struct WaveFileContents {
    std::vector<uint8_t> bytes;  // the whole file when it passed the check, else empty
    std::string problem;         // empty when it passed; otherwise why not, for the player
};

// Reads the file at `path` (a native path) and checks it; only a regular file is opened.
WaveFileContents ReadWaveFile(const std::string& path);
