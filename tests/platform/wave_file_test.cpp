// The sound-effect reader: which files pass as plain 16-bit PCM, and what it says of the rest.
#include "platform/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low `size` bytes of value, lowest byte first, the byte order of RIFF numbers. 44100
// is 0xAC44, so with size 4 the bytes are 44 AC 00 00. Size must stay at 4 or below, since a shift
// by 32 or more is undefined for a 32-bit value.
void Put(Bytes& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Copies exactly four characters and no terminator, so a shorter tag has to be filled with spaces,
// as "fmt " is.
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

Bytes Chunk(const char* tag, const Bytes& body) {
    Bytes chunk;
    PutTag(chunk, tag);
    Put(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The size field above counts the body without this filler byte. A 3-byte body is stored with
    // size 3 but takes 12 bytes in the file, so the next chunk starts at an even offset.
    if (body.size() % 2 == 1) {
        chunk.push_back(0);
    }
    return chunk;
}

// Builds the 16-byte PCM format body. Bytes per second and bytes per frame are worked out from the
// other values: 44100 Hz, mono, 16 bits gives 88200 and 2.
Bytes Format(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits) {
    Bytes body;
    Put(body, tag, 2);
    Put(body, channels, 2);
    Put(body, rate, 4);
    Put(body, rate * channels * bits / 8, 4);
    Put(body, channels * bits / 8, 2);
    Put(body, bits, 2);
    return Chunk("fmt ", body);
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes inside;
    PutTag(inside, "WAVE");
    for (const Bytes& chunk : chunks) {
        inside.insert(inside.end(), chunk.begin(), chunk.end());
    }
    Bytes file;
    PutTag(file, "RIFF");
    // The RIFF size covers what follows it, the "WAVE" tag included. With MonoFormat (24 bytes)
    // and FourSamples (16 bytes) it is 4 + 24 + 16 = 44, in a file of 52 bytes.
    Put(file, static_cast<uint32_t>(inside.size()), 4);
    file.insert(file.end(), inside.begin(), inside.end());
    return file;
}

const Bytes MonoFormat = Format(1, 1, 44100, 16);
// Eight bytes make four mono 16-bit samples, or two whole frames when a case pairs them with a
// stereo format.
const Bytes FourSamples = Chunk("data", Bytes(8, 0x11));

// Drops bytes from the end of its own copy and leaves the size fields alone, so they promise more
// than the file holds. Cutting 3 leaves 5 of the 8 sample bytes; cutting 10 leaves 6 of the 8
// bytes of the data chunk's header. `by` must not exceed the file's size, or the subtraction
// wraps.
Bytes CutShort(Bytes file, size_t by) {
    file.resize(file.size() - by);
    return file;
}

TEST(WaveFile, AcceptsPlainPcmAndNamesEachFault) {
    const struct {
        const char* what;
        Bytes file;
        WaveFileFault fault;
    } cases[] = {
        {"mono", Riff({MonoFormat, FourSamples}), WaveFileFault::None},
        {"stereo at 22050 Hz", Riff({Format(1, 2, 22050, 16), FourSamples}), WaveFileFault::None},
        {"a list chunk first, of odd length",
         Riff({Chunk("LIST", Bytes(3, 'x')), MonoFormat, FourSamples}), WaveFileFault::None},
        {"empty", {}, WaveFileFault::NotWave},
        {"a MIDI file", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1}, WaveFileFault::NotWave},
        {"cut inside the samples", CutShort(Riff({MonoFormat, FourSamples}), 3),
         WaveFileFault::Truncated},
        {"cut inside a chunk header", CutShort(Riff({MonoFormat, FourSamples}), 10),
         WaveFileFault::Truncated},
        {"samples before the format", Riff({FourSamples, MonoFormat}), WaveFileFault::NoFormat},
        {"no format at all", Riff({FourSamples}), WaveFileFault::NoFormat},
        {"8-bit", Riff({Format(1, 1, 44100, 8), FourSamples}), WaveFileFault::Unsupported},
        {"floating point", Riff({Format(3, 1, 44100, 32), FourSamples}),
         WaveFileFault::Unsupported},
        {"six channels", Riff({Format(1, 6, 44100, 16), FourSamples}), WaveFileFault::Unsupported},
        {"a rate of 0", Riff({Format(1, 1, 0, 16), FourSamples}), WaveFileFault::Unsupported},
        {"a short format chunk", Riff({Chunk("fmt ", Bytes(14, 1)), FourSamples}),
         WaveFileFault::Unsupported},
        {"no samples chunk", Riff({MonoFormat}), WaveFileFault::NoSamples},
        {"an empty samples chunk", Riff({MonoFormat, Chunk("data", {})}), WaveFileFault::NoSamples},
        {"half a stereo frame", Riff({Format(1, 2, 44100, 16), Chunk("data", Bytes(2, 0))}),
         WaveFileFault::NoSamples},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindWaveFileFault(c.file), c.fault) << c.what;
    }
}

TEST(WaveFile, ReadsAPlayableFileWholeAndSaysWhyOthersAreRefused) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "wave_file_test";
    std::filesystem::create_directories(folder);
    const Bytes good = Riff({MonoFormat, FourSamples});
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before it is read back. Binary mode keeps the bytes from being translated.
    std::ofstream(folder / "good.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
    std::ofstream(folder / "text.wav") << "not a sound";

    const WaveFileContents read = ReadWaveFile((folder / "good.wav").string());
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.bytes, good);

    const struct {
        std::filesystem::path path;
        std::string problem;
    } refused[] = {
        {folder / "missing.wav", "cannot open (No such file or directory)"},
        {folder / "text.wav", "not a WAVE file (no RIFF WAVE header)"},
        {folder, "a folder"},
    };
    for (const auto& c : refused) {
        const WaveFileContents contents = ReadWaveFile(c.path.string());
        // Looks for the reason anywhere in the message, so other words around it do not fail the
        // test.
        EXPECT_NE(contents.problem.find(c.problem), std::string::npos)
            << c.path << ": " << contents.problem;
        EXPECT_TRUE(contents.bytes.empty()) << c.path;
    }
    // The folder is itself one of the refused paths, so it has to exist until the loop is done.
    std::filesystem::remove_all(folder);
}

}  // namespace
