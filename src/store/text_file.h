// Whole-file reads and replacements for the small text files the game keeps.
#pragma once

#include <string>

enum class TextFileRead { Read, Missing, Failed };

// Reads all of `path` into `text`. Missing means there is no such file; Failed says why in
// `error` (no permission, a folder, a read error).
TextFileRead ReadTextFile(const char* path, std::string& text, std::string& error);

// Replaces the content of `path` with `text` as a whole, creating the file when missing: the
// text goes to a temporary file beside it, reaches the disk, and is renamed over the old file,
// so a failure or a crash at any point leaves either the old content or the new, never a mix.
// On failure says why in `error`; the old file is untouched and no temporary file is left.
bool ReplaceTextFile(const char* path, const std::string& text, std::string& error);
