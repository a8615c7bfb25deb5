// Reading the game's MIDI track and checking that the synthesiser can loop it safely.
//
// SDL2_mixer takes almost any bytes as a MIDI file, and its synthesiser, looping a file it then
// fails to parse (or one that lasts no time at all), retries without end inside the audio
// callback: the audio thread spins and holds the audio lock, so the next halt never returns.
// The check below accepts only files that the synthesiser parses and that take time to play;
// anything else is refused, and the game treats a refused file as a missing one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class MidiFileFault {
    None,
    NotMidi,            // no "MThd" at the start
    BadHeader,          // header length other than 6, format above 2, 0 or more than 127 tracks
    UnsupportedTiming,  // SMPTE time division, or a division of 0 ticks per quarter note
    Truncated,          // the file ends inside a chunk or before its last declared track
    UnexpectedChunk,    // a chunk other than "MTrk" before the last declared track
    BadEvent,           // a track whose events do not parse, or a tempo of zero
    NoDuration,         // every track ends at tick 0
};

// Checks the header and the first `track count` chunks, all of which must be complete "MTrk"
// chunks of well-formed events. Bytes after the declared tracks are not read by the
// synthesiser and are not checked.
MidiFileFault FindMidiFileFault(std::span<const uint8_t> file);

// A short phrase for the player, such as "not a MIDI file (no MThd header)".
const char* DescribeMidiFileFault(MidiFileFault fault);

// The game names its track with a backslash between folders; this is the same path with the
// directory separator of the system.
std::string NativeTrackPath(const char* gamePath);

// Files larger than this are refused unread: no track the game plays comes near it.
inline constexpr size_t MaximumMidiFileSize = 16 * 1024 * 1024;

struct MidiFileContents {
    std::vector<uint8_t> bytes;  // the whole file when it passed the check, else empty
    std::string problem;         // empty when it passed; otherwise why not, for the player
};

// Reads the file at `path` (a native path) and checks it. Only a regular file is opened, without
// waiting: a named pipe, a device or a folder in its place is refused, and named as such.
MidiFileContents ReadMidiFile(const std::string& path);
