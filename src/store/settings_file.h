// The settings file: one setting a line, "name = value", read at start and replaced whole when
// a setting changes. What the names and values mean is the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/text_file.h"

struct StoredSetting {
    std::string name, value;
    int32_t line = 0;  // where it was read, counted from 1; 0 for one about to be written
};

struct SettingsText {
    std::vector<StoredSetting> settings;  // in the file's order
    std::vector<int32_t> unreadLines;     // lines that are neither a setting nor a comment
};

// The settings file within the player's settings folder: <folder>/morvek/settings.ini.
std::string SettingsFileIn(const std::string& configFolder);

// Splits the file's text into its settings. Blank lines and lines starting with '#' are
// comments; white space around names and values is dropped.
SettingsText ParseSettingsText(std::string_view text);
// The text of a file holding `settings`, under a comment that says what the file is.
std::string FormatSettingsText(const std::vector<StoredSetting>& settings);

// Reads the file at `path` as ReadTextFileStart does (a regular file only, never waiting, at
// most TextFileReadLimit bytes: a line cut at that limit is left out).
TextFileRead ReadSettingsFile(const std::string& path, SettingsText& read, std::string& error);
// Replaces the file at `path` with `settings` as ReplaceTextFile does, first making its folder
// and the folder above it (owner only, as settings folders are) where they are missing.
bool WriteSettingsFile(const std::string& path, const std::vector<StoredSetting>& settings,
                       std::string& error);
