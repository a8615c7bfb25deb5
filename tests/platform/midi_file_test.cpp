// The MIDI track check: files the synthesiser loops safely pass, damaged or unplayable ones fail.
#include "platform/midi_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Takes the left side by value, so the operands stay unchanged and a chain of pluses can build a
// whole file in one expression.
Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// The highest byte goes first: 480 in two bytes gives 01 E0. Bits above byteCount bytes are
// dropped. The shift has to be signed, since the loop ends when it falls below zero.
Bytes BigEndian(uint32_t value, int byteCount) {
    Bytes bytes;
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    return bytes;
}

// Reads four characters of the id and takes the length from the body, so the two agree. A case
// that needs a false length writes its chunk by hand.
Bytes Chunk(const char* id, const Bytes& body) {
    return Bytes(id, id + 4) + BigEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

// The length argument changes just the length field; six bytes of data follow whatever it says.
// The case with a header of 8 bytes therefore adds the two missing bytes itself.
Bytes Header(uint32_t format, uint32_t tracks, uint32_t division = 480, uint32_t length = 6) {
    return Bytes{'M', 'T', 'h', 'd'} + BigEndian(length, 4) + BigEndian(format, 2) +
           BigEndian(tracks, 2) + BigEndian(division, 2);
}

Bytes Track(const Bytes& events) {
    return Chunk("MTrk", events);
}

// Middle C for one beat (480 ticks, delta written as 83 60), then the end of the track.
const Bytes Note = {0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40};
// A delta of zero, then the end-of-track meta event with no data.
const Bytes End = {0x00, 0xFF, 0x2F, 0x00};
// Uses Note and End, so it has to stay below them: objects at namespace scope are initialised in
// the order of their definition. It is 35 bytes long, 14 of header, 8 of chunk head and 13 of
// events.
const Bytes OneNoteSong = Header(0, 1) + Track(Note + End);

Bytes Repeated(const Bytes& bytes, int count) {
    Bytes all;
    for (int i = 0; i < count; ++i) {
        all = all + bytes;
    }
    return all;
}

// One file and the fault expected for it. The suites give no name generator, so gtest numbers the
// tests and the names may contain spaces.
struct Case {
    const char* name;
    Bytes file;
    MidiFileFault fault;
};

// Found by gtest when it prints a parameter, so a failure shows the name of the case instead of a
// dump of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class MidiFileCheck : public ::testing::TestWithParam<Case> {};

TEST_P(MidiFileCheck, FindsTheFault) {
    EXPECT_EQ(FindMidiFileFault(GetParam().file), GetParam().fault);
}

// Marks what the check must tolerate. In the running status case the last event, 60 3C 00, has no
// status byte: it waits 96 ticks and reuses the 90 before it. A delta before the end of track
// counts as duration, so a silent track can pass. In the file of 127 tracks, 126 last no time at
// all, and the one with a note is enough. Bytes after the end event or after the declared tracks
// are not held against the file.
INSTANTIATE_TEST_SUITE_P(
    Playable, MidiFileCheck,
    ::testing::Values(
        Case{"one note", OneNoteSong, MidiFileFault::None},
        Case{"format 1 with tempo, time signature and a conductor track",
             Header(1, 2) +
                 Track({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  //
                        0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08}) +
                 Track(Note + End),
             MidiFileFault::None},
        Case{"running status, program change, sysex",
             Header(0, 1) + Track(Bytes{0x00, 0xC0, 0x13, 0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0x90,
                                        0x3C, 0x64, 0x60, 0x3C, 0x00} +
                                  End),
             MidiFileFault::None},
        Case{"a rest that lasts", Header(0, 1) + Track({0x60, 0xFF, 0x2F, 0x00}),
             MidiFileFault::None},
        Case{"no end-of-track event", Header(0, 1) + Track(Note), MidiFileFault::None},
        Case{"junk after the end-of-track event", Header(0, 1) + Track(Note + End + Bytes{0xF4}),
             MidiFileFault::None},
        Case{"chunks and junk after the declared tracks",
             OneNoteSong + Chunk("XFIH", {1, 2}) + Bytes{0x00, 0x9F}, MidiFileFault::None},
        Case{"format 2", Header(2, 2) + Track(Note + End) + Track(Note + End), MidiFileFault::None},
        Case{"127 tracks", Header(1, 127) + Track(Note + End) + Repeated(Track(End), 126),
             MidiFileFault::None}));

// Each case names the exact fault, so the order of the checks matters too: "MThd" alone is
// truncated, not foreign. The SMPTE division has its top bit set. A meta or sysex event cancels
// running status, so data bytes after one have no status to reuse. In the case of too many ticks
// each delta is 268435455; eight add up to 2147483640, which still fits a signed 32-bit number,
// and the ninth goes past it.
INSTANTIATE_TEST_SUITE_P(
    Refused, MidiFileCheck,
    ::testing::Values(
        Case{"empty", {}, MidiFileFault::NotMidi},
        Case{"other format", Bytes{'R', 'I', 'F', 'F'} + OneNoteSong, MidiFileFault::NotMidi},
        Case{"magic only", {'M', 'T', 'h', 'd'}, MidiFileFault::Truncated},
        Case{"header of 8 bytes", Header(0, 1, 480, 8) + Bytes{0, 0} + Track(Note + End),
             MidiFileFault::BadHeader},
        Case{"format 3", Header(3, 1) + Track(Note + End), MidiFileFault::BadHeader},
        Case{"no tracks", Header(1, 0), MidiFileFault::BadHeader},
        Case{"128 tracks", Header(1, 128) + Track(Note + End) + Repeated(Track(End), 127),
             MidiFileFault::BadHeader},
        Case{"SMPTE division", Header(0, 1, 0xE728) + Track(Note + End),
             MidiFileFault::UnsupportedTiming},
        Case{"zero division", Header(0, 1, 0) + Track(Note + End),
             MidiFileFault::UnsupportedTiming},
        Case{"fewer tracks than declared", Header(1, 2) + Track(Note + End),
             MidiFileFault::Truncated},
        Case{"chunk longer than the file", Header(0, 1) + Bytes{'M', 'T', 'r', 'k', 0, 0, 1, 0},
             MidiFileFault::Truncated},
        Case{"unknown chunk before the track",
             Header(0, 1) + Chunk("XFIH", {1, 2}) + Track(Note + End),
             MidiFileFault::UnexpectedChunk},
        Case{"delta of five bytes", Header(0, 1) + Track(Bytes{0x81, 0x80, 0x80, 0x80, 0x00} + End),
             MidiFileFault::BadEvent},
        Case{"event cut at the end of its chunk", Header(0, 1) + Track({0x00, 0x90, 0x3C}),
             MidiFileFault::BadEvent},
        Case{"running status at the start", Header(0, 1) + Track(Bytes{0x00, 0x3C, 0x64} + End),
             MidiFileFault::BadEvent},
        Case{"running status after a meta event",
             Header(0, 1) + Track(Bytes{0x00, 0xFF, 0x01, 0x01, 'A', 0x00, 0x3C, 0x64} + End),
             MidiFileFault::BadEvent},
        Case{"running status after a sysex event",
             Header(0, 1) +
                 Track(Bytes{0x00, 0x90, 0x3C, 0x64, 0x00, 0xF0, 0x01, 0xF7, 0x60, 0x3C, 0x00} +
                       End),
             MidiFileFault::BadEvent},
        Case{"status byte among the data",
             Header(0, 1) + Track(Bytes{0x00, 0x90, 0x3C, 0x90} + End), MidiFileFault::BadEvent},
        Case{"sysex continuation", Header(0, 1) + Track(Bytes{0x00, 0xF7, 0x01, 0x7E} + Note + End),
             MidiFileFault::BadEvent},
        Case{"system message", Header(0, 1) + Track(Bytes{0x00, 0xF8} + Note + End),
             MidiFileFault::BadEvent},
        Case{"sysex longer than its track", Header(0, 1) + Track({0x00, 0xF0, 0x05, 0x7E}),
             MidiFileFault::BadEvent},
        Case{"meta type above 127",
             Header(0, 1) + Track(Bytes{0x00, 0xFF, 0x80, 0x00} + Note + End),
             MidiFileFault::BadEvent},
        Case{"tempo of two bytes",
             Header(0, 1) + Track(Bytes{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1} + Note + End),
             MidiFileFault::BadEvent},
        Case{"tempo of zero",
             Header(0, 1) + Track(Bytes{0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00} + Note + End),
             MidiFileFault::BadEvent},
        Case{"end of track with data",
             Header(0, 1) + Track(Note + Bytes{0x00, 0xFF, 0x2F, 0x01, 0x00}),
             MidiFileFault::BadEvent},
        Case{"ticks beyond 32 bits",
             Header(0, 1) +
                 Track(Repeated(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x80, 0x3C, 0x00}, 9) + End),
             MidiFileFault::BadEvent},
        Case{"end of track at tick 0", Header(0, 1) + Track(End), MidiFileFault::NoDuration},
        Case{"empty tracks", Header(1, 2) + Track({}) + Track({}), MidiFileFault::NoDuration},
        Case{"notes at tick 0 only", Header(0, 1) + Track(Bytes{0x00, 0x90, 0x3C, 0x64} + End),
             MidiFileFault::NoDuration}));

// Tries the lengths 0 to 34. A missing end event is accepted elsewhere, but here the track's
// declared length still counts the lost bytes, so even a cut inside the last event is noticed. The
// parameterised tests carry a Playable or Refused prefix, so this plain suite does not clash with
// their fixture.
TEST(MidiFileCheck, RefusesEveryCutOfAPlayableFile) {
    for (size_t size = 0; size < OneNoteSong.size(); ++size) {
        Bytes cut(OneNoteSong.begin(), OneNoteSong.begin() + size);
        EXPECT_NE(FindMidiFileFault(cut), MidiFileFault::None) << "cut at " << size;
    }
}

// Covers one separator, several, and a path that already has slashes and must come back unchanged.
TEST(MidiFileCheck, NativeTrackPathTurnsBackslashesIntoSlashes) {
    EXPECT_EQ(NativeTrackPath("Sounds\\background.mid"), "Sounds/background.mid");
    EXPECT_EQ(NativeTrackPath("a\\b\\c.mid"), "a/b/c.mid");
    EXPECT_EQ(NativeTrackPath("Sounds/background.mid"), "Sounds/background.mid");
}

// Gives each test a folder of its own and removes it with its contents afterwards, the named pipe
// included.
class MidiFileRead : public ::testing::Test {
  protected:
    void SetUp() override {
        // Named by process too: the same case may run in two builds at once.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("midi_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const char* name, const Bytes& bytes) {
        std::filesystem::path path = folder_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller gets the path and reads the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(MidiFileRead, GivesTheBytesOfAPlayableFile) {
    // An empty problem means success, and the bytes are then the file exactly as it was written.
    MidiFileContents contents = ReadMidiFile(Write("song.mid", OneNoteSong));
    EXPECT_EQ(contents.problem, "");
    EXPECT_EQ(contents.bytes, OneNoteSong);
}

TEST_F(MidiFileRead, SaysWhyAFileIsRefused) {
    // A playable song padded with zeros to one byte over the limit. Bytes after the declared
    // tracks are accepted by the check, so the size is the one reason to refuse it.
    Bytes oversized = OneNoteSong;
    oversized.resize(MaximumMidiFileSize + 1);
    const std::string pipe = (folder_ / "pipe.mid").string();
    // Nothing ever writes to this pipe. An ordinary blocking open for reading would wait for a
    // writer and hang the test, so the reader has to recognise the pipe without waiting on it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Covers failures of the path, of its kind, of the contents and of the size. The cut song
    // loses the last 3 of its 13 event bytes, so its track ends before its declared length.
    const struct {
        std::string path;
        std::string problem;
    } cases[] = {
        {(folder_ / "missing.mid").string(), "cannot open (No such file or directory)"},
        {folder_.string(), "is a folder"},
        {pipe, "is a named pipe"},
        {Write("garbage.mid", {'x', 'y', 'z'}), "not a MIDI file (no MThd header)"},
        {Write("cut.mid", Bytes(OneNoteSong.begin(), OneNoteSong.end() - 3)),
         "truncated MIDI file"},
        {Write("large.mid", oversized), "larger than any MIDI track the game plays"},
    };
    for (const auto& c : cases) {
        MidiFileContents contents = ReadMidiFile(c.path);
        EXPECT_EQ(contents.problem, c.problem) << c.path;
        // A refused file must give no bytes, not even the part that was read.
        EXPECT_TRUE(contents.bytes.empty()) << c.path;
    }
}

}  // namespace
