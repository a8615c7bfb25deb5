// The settings file's lines, its reading and its replacement.
#include "store/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "store/folder_of.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // The last non-blank is at or after `first`, so the length is at least 1: " a b " gives first
    // 1, last 3 and length 3.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Makes `folder` for the owner alone unless it is there; false, saying why, when it cannot be.
bool MakeFolder(const std::string& folder, std::string& error) {
    // Makes one level only, so a missing parent fails here. EEXIST counts as success, which also
    // covers another process making the folder first.
    if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        return true;
    }
    error = "cannot make the folder " + folder + ": " + std::strerror(errno);
    return false;
}

}  // namespace

std::string SettingsFileIn(const std::string& configFolder) {
    return configFolder + "/morvek/settings.ini";
}

SettingsText ParseSettingsText(std::string_view text) {
    SettingsText parsed;
    int32_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // The last line may lack a line break: npos + 1 would wrap to 0 and hand back the same
        // text forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before the skips below, so blank and comment lines keep the numbers in step with
        // the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Only the first '=' splits: "a = b=c" gives the name "a" and the value "b=c".
        const size_t equals = line.find('=');
        const std::string_view name = Trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || name.empty()) {
            parsed.unreadLines.push_back(lineNumber);
            continue;
        }
        // An empty value is kept, and so is each repeat of a name, in file order.
        parsed.settings.push_back(
            {std::string(name), std::string(Trimmed(line.substr(equals + 1))), lineNumber});
    }
    return parsed;
}

std::string FormatSettingsText(const std::vector<StoredSetting>& settings) {
    std::string text = "# Morvek's settings, written by the game when one changes on its page.\n";
    for (const StoredSetting& setting : settings) {
        // Nothing is escaped: a line break in a value would read back as a separate line.
        text += setting.name + " = " + setting.value + "\n";
    }
    return text;
}

TextFileRead ReadSettingsFile(const std::string& path, SettingsText& read, std::string& error) {
    std::string text;
    const TextFileRead result = ReadTextFileStart(path.c_str(), text, error);
    // `read` keeps its old contents when the file is missing or fails to read.
    if (result != TextFileRead::Read) {
        return result;
    }
    // Past the limit the last line may be cut short, and a cut value could read as another.
    if (text.size() == TextFileReadLimit) {
        const size_t lastBreak = text.rfind('\n');
        text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    }
    read = ParseSettingsText(text);
    return TextFileRead::Read;
}

bool WriteSettingsFile(const std::string& path, const std::vector<StoredSetting>& settings,
                       std::string& error) {
    const std::string folder = FolderOf(path);
    // The outer folder comes first, since the inner one cannot be made without it.
    if (!MakeFolder(FolderOf(folder), error) || !MakeFolder(folder, error)) {
        return false;
    }
    return ReplaceTextFile(path.c_str(), FormatSettingsText(settings), error);
}
