// Reading what SDL's disk audio driver writes: the music output's 44.1 kHz 16-bit stereo stream.
#include "disk_audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// Measures a growing file of raw interleaved 16-bit stereo samples by frame number. The readers
// share no state: each opens the file afresh, seeks to its frame times BytesPerFrame and reads on
// from there. A caller first has WaitForFrames poll WrittenFrames until the stretch is on disk,
// then measures it, as a stretch asked for too early gives NaN or -1.
constexpr size_t BytesPerFrame = 4;

}  // namespace

size_t WrittenFrames(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    // The division drops a frame still being written: 4099 bytes count as 1024 frames.
    return error ? 0 : size / BytesPerFrame;
}

double Loudness(const std::filesystem::path& file, size_t first, size_t last) {
    // An empty or unwritten stretch is no evidence of silence.
    if (last <= first) {
        // NaN compares false with everything, so a test's "louder than" and "quieter than" both
        // fail on it.
        return NAN;
    }
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(first * BytesPerFrame);
    std::vector<int16_t> samples((last - first) * 2);
    stream.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
    if (size_t(stream.gcount()) != samples.size() * sizeof(int16_t)) {
        return NAN;
    }
    double sum = 0.0;
    for (int16_t sample : samples) {
        // Summed as double, since one squared sample can reach 2^30 and a few would overflow an
        // int.
        sum += double(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

int32_t Peak(const std::filesystem::path& file, size_t first, size_t last) {
    if (last <= first) {
        return -1;
    }
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(first * BytesPerFrame));
    std::vector<int16_t> samples((last - first) * 2);
    stream.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
    if (size_t(stream.gcount()) != samples.size() * sizeof(int16_t)) {
        return -1;
    }
    int32_t peak = 0;
    for (const int16_t sample : samples) {
        // Widened before abs, so that -32768 gives 32768.
        peak = std::max(peak, std::abs(int32_t(sample)));
    }
    return peak;
}

long long FirstSoundingFrame(const std::filesystem::path& file, size_t from) {
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(from * BytesPerFrame);
    int16_t frame[2];
    // An incomplete last frame fails the read and ends the search.
    for (size_t index = from; stream.read(reinterpret_cast<char*>(frame), sizeof frame); ++index) {
        if (frame[0] != 0 || frame[1] != 0) {
            return static_cast<long long>(index);
        }
    }
    return -1;
}

bool WaitForFrames(const std::filesystem::path& file, size_t frame) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    while (WrittenFrames(file) < frame) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}
