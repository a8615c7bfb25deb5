// Fuzzes the replay-script reader with arbitrary text: it must accept a script whose every value
// is in range, or point at a line of the text with a reason of bounded length that holds no
// control byte.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quoted_token.h"
#include "replay_script.h"

namespace {

// The words of the longest reason, and a quoted token of C1 controls only: two bytes each,
// written as \xHH\xHH.
constexpr size_t LongestReason = 100 + 8 * QuotedTokenCharacters;

bool HoldsControlByte(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int32_t lines = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    ReplayScript script;
    ReplayScriptError error;
    if (!ParseReplayScript(text, true, script, error)) {
        if (error.line < 1 || error.line > lines || error.what.empty()) std::abort();
        if (error.what.size() > LongestReason || HoldsControlByte(error.what)) std::abort();
        return 0;
    }
    if (script.screenWidth < 1 || script.screenWidth > 16384 || script.screenHeight < 1 ||
        script.screenHeight > 16384) {
        std::abort();
    }
    // Commands keep the order of their lines, and every timer id names one of the eight timers.
    int32_t previousLine = 0;
    for (const ReplayCommand& command : script.commands) {
        if (command.line < previousLine || command.line > lines) std::abort();
        if (command.kind == ReplayCommandKind::Timer && command.value > 7) std::abort();
        previousLine = command.line;
    }
    return 0;
}
