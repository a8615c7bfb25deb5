// Reading what SDL's disk audio driver writes: the music output's 44.1 kHz 16-bit stereo stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

inline constexpr int DiskSampleRate = 44100;

// Frames (one sample per channel) in the file so far; 0 while there is no file.
size_t WrittenFrames(const std::filesystem::path& file);

// The frame that lies `seconds` after `frame`.
inline size_t FramesAfter(size_t frame, double seconds) {
    return frame + static_cast<size_t>(seconds * DiskSampleRate);
}

// Root mean square of the samples of both channels from frame `first` up to frame `last`, on
// the 16-bit scale (silence 0, a full-scale square wave 32767); NaN for an empty stretch or one
// the driver has not written in full, so a missing stretch never passes for a quiet one.
double Loudness(const std::filesystem::path& file, size_t first, size_t last);

// The largest magnitude of any sample of either channel from frame `first` up to frame `last`,
// on the same scale (full scale 32767, or 32768 for the most negative sample); -1 for a stretch
// the driver has not written in full.
int32_t Peak(const std::filesystem::path& file, size_t first, size_t last);

// The first frame from `from` on with a sample other than 0, or -1 when all are silent.
long long FirstSoundingFrame(const std::filesystem::path& file, size_t from);

// Sleeps until the driver has written `frame` frames; false if that takes more than 30 s.
bool WaitForFrames(const std::filesystem::path& file, size_t frame);
