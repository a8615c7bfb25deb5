// Reading the game's MIDI track and checking that the synthesiser can loop it safely.
#include "platform/midi_file.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/regular_file.h"

namespace {

// The synthesiser keeps at most 128 tracks and reads the count's bytes as signed, so a count
// above 127 loads as a different (larger) one.
constexpr uint32_t MaximumTrackCount = 127;
// The player counts ticks in a signed 32-bit integer.
constexpr uint64_t MaximumTrackTicks = 0x7FFFFFFF;

constexpr uint8_t SystemExclusive = 0xF0;
constexpr uint8_t MetaEvent = 0xFF;
constexpr uint8_t EndOfTrack = 0x2F;
constexpr uint8_t SetTempo = 0x51;

// Meta events whose length the synthesiser insists on: it refuses the whole file otherwise.
struct FixedMetaLength {
    uint8_t type;
    uint32_t length;
};
constexpr FixedMetaLength FixedMetaLengths[] = {
    {EndOfTrack, 0}, {SetTempo, 3}, {0x54, 5},  // SMPTE offset
    {0x58, 4},                                  // time signature
    {0x59, 2},                                  // key signature
};

// Reads from a byte range front to back; every read fails, rather than overruns, at its end.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return position_ == bytes_.size(); }

    std::optional<uint8_t> Byte() {
        if (AtEnd()) {
            return std::nullopt;
        }
        return bytes_[position_++];
    }

    std::optional<std::span<const uint8_t>> Take(size_t count) {
        if (count > bytes_.size() - position_) {
            return std::nullopt;
        }
        std::span<const uint8_t> taken = bytes_.subspan(position_, count);
        position_ += count;
        return taken;
    }

    std::optional<uint32_t> BigEndian(size_t byteCount) {
        std::optional<std::span<const uint8_t>> taken = Take(byteCount);
        if (!taken) {
            return std::nullopt;
        }
        uint32_t value = 0;
        for (uint8_t byte : *taken) {
            value = value << 8 | byte;
        }
        return value;
    }

    // A variable-length quantity of at most four bytes, as the file format defines it.
    std::optional<uint32_t> VariableLength() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::optional<uint8_t> byte = Byte();
            if (!byte) {
                return std::nullopt;
            }
            value = value << 7 | (*byte & 0x7F);
            if ((*byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

bool HasName(std::span<const uint8_t> id, std::string_view name) {
    return std::equal(id.begin(), id.end(), name.begin(), name.end(),
                      [](uint8_t byte, char letter) { return byte == uint8_t(letter); });
}

bool IsDataByte(uint8_t byte) {
    return byte < 0x80;
}

// Data bytes after the status byte of a channel message.
int ChannelDataLength(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

MidiFileFault CheckMetaEvent(ByteReader& track, bool& endOfTrack) {
    std::optional<uint8_t> type = track.Byte();
    if (!type || !IsDataByte(*type)) {
        return MidiFileFault::BadEvent;
    }
    std::optional<uint32_t> length = track.VariableLength();
    if (!length) {
        return MidiFileFault::BadEvent;
    }
    std::optional<std::span<const uint8_t>> data = track.Take(*length);
    if (!data) {
        return MidiFileFault::BadEvent;
    }
    for (const FixedMetaLength& fixed : FixedMetaLengths) {
        if (fixed.type == *type && fixed.length != *length) {
            return MidiFileFault::BadEvent;
        }
    }
    // A tempo of zero microseconds per quarter note would stop the player's clock (its length,
    // three bytes, is checked above).
    if (*type == SetTempo && ((*data)[0] | (*data)[1] | (*data)[2]) == 0) {
        return MidiFileFault::BadEvent;
    }
    endOfTrack = *type == EndOfTrack;
    return MidiFileFault::None;
}

// Walks the events of one "MTrk" chunk up to its end-of-track event (the synthesiser skips
// whatever follows it) or the end of the chunk, and gives the track's length in ticks.
MidiFileFault CheckTrack(std::span<const uint8_t> chunk, uint64_t& ticks) {
    ByteReader track(chunk);
    // Running status carries over from channel messages only; the synthesiser would carry it
    // over from meta and system-exclusive events too, and misread what follows them.
    std::optional<uint8_t> runningStatus;
    ticks = 0;
    bool endOfTrack = false;
    while (!endOfTrack && !track.AtEnd()) {
        std::optional<uint32_t> delta = track.VariableLength();
        if (!delta) {
            return MidiFileFault::BadEvent;
        }
        ticks += *delta;
        if (ticks > MaximumTrackTicks) {
            return MidiFileFault::BadEvent;
        }

        std::optional<uint8_t> status = track.Byte();
        if (!status) {
            return MidiFileFault::BadEvent;
        }
        int dataLeft = 0;
        if (IsDataByte(*status)) {
            if (!runningStatus) {
                return MidiFileFault::BadEvent;
            }
            dataLeft = ChannelDataLength(*runningStatus) - 1;  // *status was the first
        } else if (*status < SystemExclusive) {
            runningStatus = *status;
            dataLeft = ChannelDataLength(*status);
        } else if (*status == SystemExclusive) {
            runningStatus.reset();
            std::optional<uint32_t> length = track.VariableLength();
            if (!length || !track.Take(*length)) {
                return MidiFileFault::BadEvent;
            }
        } else if (*status == MetaEvent) {
            runningStatus.reset();
            if (MidiFileFault fault = CheckMetaEvent(track, endOfTrack);
                fault != MidiFileFault::None) {
                return fault;
            }
        } else {
            // System-exclusive continuations (F7) and system messages: the synthesiser refuses
            // them in a file.
            return MidiFileFault::BadEvent;
        }
        for (; dataLeft > 0; --dataLeft) {
            std::optional<uint8_t> data = track.Byte();
            if (!data || !IsDataByte(*data)) {
                return MidiFileFault::BadEvent;
            }
        }
    }
    return MidiFileFault::None;
}

}  // namespace

MidiFileFault FindMidiFileFault(std::span<const uint8_t> file) {
    ByteReader reader(file);
    std::optional<std::span<const uint8_t>> magic = reader.Take(4);
    if (!magic || !HasName(*magic, "MThd")) {
        return MidiFileFault::NotMidi;
    }
    std::optional<uint32_t> headerLength = reader.BigEndian(4);
    std::optional<uint32_t> format = reader.BigEndian(2);
    std::optional<uint32_t> trackCount = reader.BigEndian(2);
    std::optional<uint32_t> division = reader.BigEndian(2);
    if (!division) {
        return MidiFileFault::Truncated;
    }
    // The synthesiser reads exactly six header bytes and would take any more as the first track.
    if (*headerLength != 6 || *format > 2 || *trackCount == 0 || *trackCount > MaximumTrackCount) {
        return MidiFileFault::BadHeader;
    }
    if ((*division & 0x8000) != 0 || *division == 0) {
        return MidiFileFault::UnsupportedTiming;
    }

    uint64_t songTicks = 0;
    for (uint32_t tracksSeen = 0; tracksSeen < *trackCount; ++tracksSeen) {
        std::optional<std::span<const uint8_t>> id = reader.Take(4);
        std::optional<uint32_t> length = reader.BigEndian(4);
        if (!length) {
            return MidiFileFault::Truncated;
        }
        // The synthesiser fails to step over any other chunk between the header and its tracks.
        if (!HasName(*id, "MTrk")) {
            return MidiFileFault::UnexpectedChunk;
        }
        std::optional<std::span<const uint8_t>> chunk = reader.Take(*length);
        if (!chunk) {
            return MidiFileFault::Truncated;
        }
        uint64_t trackTicks = 0;
        if (MidiFileFault fault = CheckTrack(*chunk, trackTicks); fault != MidiFileFault::None) {
            return fault;
        }
        songTicks = std::max(songTicks, trackTicks);
    }
    // Looping a song that lasts no time restarts it again and again within one audio callback.
    return songTicks == 0 ? MidiFileFault::NoDuration : MidiFileFault::None;
}

const char* DescribeMidiFileFault(MidiFileFault fault) {
    switch (fault) {
        case MidiFileFault::None:
            return "a playable MIDI file";
        case MidiFileFault::NotMidi:
            return "not a MIDI file (no MThd header)";
        case MidiFileFault::BadHeader:
            return "unsupported MIDI header (length, format or track count)";
        case MidiFileFault::UnsupportedTiming:
            return "unsupported MIDI timing (SMPTE or zero division)";
        case MidiFileFault::Truncated:
            return "truncated MIDI file";
        case MidiFileFault::UnexpectedChunk:
            return "unexpected chunk among the MIDI tracks";
        case MidiFileFault::BadEvent:
            return "damaged MIDI track";
        case MidiFileFault::NoDuration:
            return "MIDI file too short to loop (it lasts no time)";
    }
    return "unknown MIDI fault";
}

std::string NativeTrackPath(const char* gamePath) {
    std::string path = gamePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

MidiFileContents ReadMidiFile(const std::string& path) {
    MidiFileContents contents;
    std::vector<uint8_t> bytes;
    if (!ReadWholeRegularFile(path, MaximumMidiFileSize,
                              "larger than any MIDI track the game plays", bytes,
                              contents.problem)) {
        return contents;
    }
    if (MidiFileFault fault = FindMidiFileFault(bytes); fault != MidiFileFault::None) {
        contents.problem = DescribeMidiFileFault(fault);
        return contents;
    }
    contents.bytes = std::move(bytes);
    return contents;
}
