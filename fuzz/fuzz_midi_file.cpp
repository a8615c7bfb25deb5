// Fuzzes the MIDI track check with arbitrary bytes: it must name a fault or pass the file, never
// read outside it, and pass only what the synthesiser would loop safely however it goes on.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "platform/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MidiFileFault fault = FindMidiFileFault(std::span<const uint8_t>(data, size));
    const char* description = DescribeMidiFileFault(fault);
    if (description == nullptr || *description == '\0') std::abort();
    if (fault != MidiFileFault::None) return 0;
    // A playable file starts with its header, and the synthesiser never reads past its declared
    // tracks, so what follows them cannot make it unplayable.
    if (size < 4 || std::memcmp(data, "MThd", 4) != 0) std::abort();
    std::vector<uint8_t> longer(data, data + size);
    longer.push_back(0xFF);
    if (FindMidiFileFault(longer) != MidiFileFault::None) std::abort();
    return 0;
}
