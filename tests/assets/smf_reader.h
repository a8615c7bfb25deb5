// A strict reader of Standard MIDI Files for the tests: every chunk, event and length checked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SmfEvent {
    uint32_t tick;               // from the start of the track
    std::vector<uint8_t> bytes;  // status and data (running status expanded), or FF, type, data
};

struct SmfFile {
    int format = 0, ticksPerQuarter = 0;
    std::vector<std::vector<SmfEvent>> tracks;  // each ends with its End of Track event
};

// Reads `bytes` into `file`; on failure returns false and says what is wrong in `error`.
bool ReadSmf(const std::vector<uint8_t>& bytes, SmfFile& file, std::string& error);

// The playing time in seconds, following the tempo changes of every track (120 bpm until the
// first), up to the latest End of Track.
double SmfSeconds(const SmfFile& file);
