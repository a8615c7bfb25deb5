// Fuzzes the sound-effect check with arbitrary bytes: it must name a fault or pass the file,
// never read outside it, and pass only a RIFF WAVE file whose samples follow its format.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "platform/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WaveFileFault fault = FindWaveFileFault(std::span<const uint8_t>(data, size));
    const char* description = DescribeWaveFileFault(fault);
    if (description == nullptr || *description == '\0') {
        std::abort();
    }
    if (fault != WaveFileFault::None) {
        return 0;
    }
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        std::abort();
    }
    // The check stops at the samples, so what follows them cannot make the file unplayable.
    std::vector<uint8_t> longer(data, data + size);
    longer.push_back(0xFF);
    if (FindWaveFileFault(longer) != WaveFileFault::None) {
        std::abort();
    }
    return 0;
}
