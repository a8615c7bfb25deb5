// Fuzzes the settings file's reader with arbitrary text: every setting it finds has a name, no
// line break and no blanks around it, and what the game would write back reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/settings_file.h"

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool Trimmed(const std::string& text) {
    return text.empty() || (!Blank(text.front()) && !Blank(text.back()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SettingsText read =
        ParseSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const StoredSetting& setting : read.settings) {
        if (setting.name.empty() || setting.name.front() == '#' ||
            setting.name.find_first_of("=\n") != std::string::npos ||
            setting.value.find('\n') != std::string::npos || !Trimmed(setting.name) ||
            !Trimmed(setting.value) || setting.line < 1) {
            std::abort();
        }
    }
    const SettingsText again = ParseSettingsText(FormatSettingsText(read.settings));
    if (again.settings.size() != read.settings.size() || !again.unreadLines.empty()) {
        std::abort();
    }
    for (size_t i = 0; i < read.settings.size(); ++i) {
        if (again.settings[i].name != read.settings[i].name ||
            again.settings[i].value != read.settings[i].value) {
            std::abort();
        }
    }
    return 0;
}
