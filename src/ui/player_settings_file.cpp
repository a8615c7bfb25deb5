// The player's settings read from and written to the settings file, entry by entry.
#include "ui/player_settings_file.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/config_folder.h"
#include "rules/settings_rows.h"
#include "store/settings_file.h"

namespace {

// A few line numbers say where to look; a file of garbage would list hundreds.
constexpr size_t LinesNamed = 5;
// As much of a name or value as a message quotes.
constexpr size_t QuotedLength = 40;

std::string WriteProblemSaid;

void Say(const std::string& path, const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
}

// `text` as a message quotes it: what the file holds may be anything, and the terminal must not
// take a control byte from it, so every byte outside printable ASCII is shown as \xHH, and a
// long text is cut.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (size_t i = 0; i < text.size() && i < QuotedLength; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            quoted += static_cast<char>(byte);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            quoted += hex;
        }
    }
    return quoted + (text.size() > QuotedLength ? "...\"" : "\"");
}

const SettingRow* RowNamed(const std::string& name) {
    for (const SettingRow& row : SettingRows) {
        if (name == row.storedName) {
            return &row;
        }
    }
    return nullptr;
}

const SettingChoice* ChoiceStored(const SettingRow& row, const std::string& value) {
    for (const SettingChoice& choice : row.choices) {
        if (value == choice.stored) {
            return &choice;
        }
    }
    return nullptr;
}

std::string StoredChoices(const SettingRow& row) {
    std::string list;
    for (const SettingChoice& choice : row.choices) {
        list += (list.empty() ? "" : ", ") + std::string(choice.stored);
    }
    return list;
}

// What the file holds for the row's value now.
std::string StoredValueNow(const SettingRow& row) {
    return row.choices[static_cast<size_t>(CurrentChoice(row))].stored;
}

void SayUnreadLines(const std::string& path, const std::vector<int32_t>& lines) {
    if (lines.empty()) {
        return;
    }
    std::string named;
    for (size_t i = 0; i < lines.size() && i < LinesNamed; ++i) {
        named += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    }
    if (lines.size() > LinesNamed) {
        named += " and " + std::to_string(lines.size() - LinesNamed) + " more";
    }
    Say(path,
        (lines.size() == 1 ? "line " : "lines ") + named + " hold no \"name = value\"; left out");
}

// Takes each entry that names a row and one of its values; says every other.
void TakeSettings(const std::string& path, const SettingsText& read) {
    bool named[SettingRowCount] = {};
    for (const StoredSetting& setting : read.settings) {
        const std::string where = " on line " + std::to_string(setting.line);
        const SettingRow* row = RowNamed(setting.name);
        if (row == nullptr) {
            Say(path, "unknown setting " + Quoted(setting.name) + where + "; left out");
            continue;
        }
        named[row - SettingRows] = true;
        const SettingChoice* choice = ChoiceStored(*row, setting.value);
        if (choice == nullptr) {
            Say(path, setting.name + " = " + Quoted(setting.value) + where + " is not one of " +
                          StoredChoices(*row) + "; " + StoredValueNow(*row) + " is used");
            continue;
        }
        row->write(choice->value);
    }
    SayUnreadLines(path, read.unreadLines);
    std::string missing;
    int32_t missingCount = 0;
    for (int32_t row = 0; row < SettingRowCount; ++row) {
        if (!named[row]) {
            missing += (missing.empty() ? "" : ", ") + std::string(SettingRows[row].storedName);
            ++missingCount;
        }
    }
    if (missingCount > 0) {
        Say(path, "no " + missing +
                      (missingCount == 1 ? "; its default is" : "; their defaults are") + " used");
    }
}

}  // namespace

void LoadPlayerSettings() {
    const std::string folder = PlayerConfigFolder();
    if (folder.empty()) {
        return;
    }
    const std::string path = SettingsFileIn(folder);
    SettingsText read;
    std::string error;
    switch (ReadSettingsFile(path, read, error)) {
        case TextFileRead::Missing:
            Say(path, "not there yet; the default settings are used");
            return;
        case TextFileRead::Failed:
            Say(path, error + "; the default settings are used");
            return;
        case TextFileRead::Read:
            TakeSettings(path, read);
            return;
    }
}

void SavePlayerSettings() {
    const std::string folder = PlayerConfigFolder();
    if (folder.empty()) {
        return;
    }
    const std::string path = SettingsFileIn(folder);
    std::vector<StoredSetting> settings;
    for (const SettingRow& row : SettingRows) {
        settings.push_back({row.storedName, StoredValueNow(row)});
    }
    std::string error;
    if (WriteSettingsFile(path, settings, error)) {
        WriteProblemSaid.clear();
        return;
    }
    if (error != WriteProblemSaid) {
        WriteProblemSaid = error;
        Say(path, error + "; the settings are not kept");
    }
}

void ResetPlayerSettingsFileToStart() {
    WriteProblemSaid.clear();
}
