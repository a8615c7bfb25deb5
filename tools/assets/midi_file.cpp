// The byte layout of Standard MIDI Files: variable-length times, MThd and MTrk chunks.
#include "assets/midi_file.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Turns timed messages into the bytes of a Standard MIDI File. MidiTrack's methods append complete
// messages with absolute ticks, in any order; Encode sorts a copy, writes the gaps between ticks
// and frames the result, and EncodeMidiFile puts the header before the encoded tracks. A key,
// velocity or channel out of range throws as soon as its message is added.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    // Collects seven bits at a time, lowest first; they are then written highest first, with the
    // top bit set on all but the last byte: 480 becomes 0x83 0x60. The loop runs once even for 0,
    // which needs a byte too.
    do {
        groups[count++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    while (count-- > 0) {
        out.push_back(uint8_t(groups[count] | (count ? 0x80 : 0)));
    }
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out.push_back(uint8_t(value >> shift));
    }
}

uint8_t Data(int value) {
    if (value < 0 || value > 127) {
        throw std::logic_error("MIDI data byte out of range");
    }
    return uint8_t(value);
}

uint8_t Status(int kind, int channel) {
    if (channel < 0 || channel > 15) {
        throw std::logic_error("MIDI channel out of range");
    }
    return uint8_t(kind | channel);
}

bool IsNoteOff(const MidiEvent& event) {
    return (event.bytes[0] & 0xF0) == 0x80;
}

}  // namespace

void MidiTrack::NoteOn(uint32_t tick, int channel, int key, int velocity) {
    events_.push_back({tick, {Status(0x90, channel), Data(key), Data(velocity)}});
}

void MidiTrack::NoteOff(uint32_t tick, int channel, int key) {
    events_.push_back({tick, {Status(0x80, channel), Data(key), 64}});
}

// The length must be above 0: at equal ticks Encode puts the note-off first, so the note would be
// struck after its own release.
void MidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    NoteOn(tick, channel, key, velocity);
    NoteOff(tick + length, channel, key);
}

void MidiTrack::ProgramChange(uint32_t tick, int channel, int program) {
    events_.push_back({tick, {Status(0xC0, channel), Data(program)}});
}

void MidiTrack::ControlChange(uint32_t tick, int channel, int controller, int value) {
    events_.push_back({tick, {Status(0xB0, channel), Data(controller), Data(value)}});
}

// The tempo takes three bytes, so 24 bits: 666,666 is written as 0x0A 0x2C 0x2A.
void MidiTrack::Tempo(uint32_t tick, uint32_t microsecondsPerQuarter) {
    events_.push_back({tick,
                       {0xFF, 0x51, 3, uint8_t(microsecondsPerQuarter >> 16),
                        uint8_t(microsecondsPerQuarter >> 8), uint8_t(microsecondsPerQuarter)}});
}

void MidiTrack::TimeSignature(uint32_t tick, int numerator, int denominatorPower) {
    // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter.
    events_.push_back({tick, {0xFF, 0x58, 4, Data(numerator), Data(denominatorPower), 24, 8}});
}

void MidiTrack::Name(uint32_t tick, const std::string& name) {
    MidiEvent event{tick, {0xFF, 0x03}};
    PutVariableLength(event.bytes, uint32_t(name.size()));
    event.bytes.insert(event.bytes.end(), name.begin(), name.end());
    events_.push_back(event);
}

std::vector<uint8_t> MidiTrack::Encode(uint32_t endTick) const {
    std::vector<MidiEvent> ordered = events_;
    // Stable, so that messages at one tick, such as a program change and the note after it, stay
    // in the order they were added.
    std::stable_sort(ordered.begin(), ordered.end(), [](const MidiEvent& a, const MidiEvent& b) {
        if (a.tick != b.tick) {
            return a.tick < b.tick;
        }
        return IsNoteOff(a) && !IsNoteOff(b);
    });
    // Also keeps the subtraction for the last gap from wrapping round.
    if (!ordered.empty() && ordered.back().tick > endTick) {
        throw std::logic_error("MIDI event after the end of its track");
    }
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const MidiEvent& event : ordered) {
        PutVariableLength(body, event.tick - now);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    PutVariableLength(body, endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    // Counts the body alone, without the eight bytes of chunk name and length, which is why the
    // body is built first.
    PutBigEndian(chunk, uint32_t(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter,
                                    uint32_t endTick) {
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2);  // format 1: simultaneous tracks
    PutBigEndian(file, uint32_t(tracks.size()), 2);
    // Must stay below 32,768, since a set top bit would mean SMPTE time instead of ticks per
    // quarter.
    PutBigEndian(file, uint32_t(ticksPerQuarter), 2);
    for (const MidiTrack& track : tracks) {
        std::vector<uint8_t> chunk = track.Encode(endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}
