// Fuzzes the best-score file's "%i" read with arbitrary text: whatever it reads, the number it
// writes back must read as the same number.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/stored_number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The game reads the file whole and parses it as a C string, so a NUL ends the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    int32_t value = 0;
    if (!ParseStoredNumber(text.c_str(), value)) return 0;
    int32_t reread = 0;
    if (!ParseStoredNumber(FormatStoredNumber(value).c_str(), reread) || reread != value) {
        std::abort();
    }
    return 0;
}
