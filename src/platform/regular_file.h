// Opening the game's outside files for reading without trusting what they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

enum class RegularFileOpen { Opened, Missing, Refused };

// Opens `path` for binary reading only when it is a regular file. The open never waits (a FIFO
// or a device in the file's place would block the game) and anything but a regular file is
// closed again at once, so a named pipe, a device, a socket or a folder is Refused with `error`
// saying what it is; Missing means nothing is there. The file handed back reads blocking.
RegularFileOpen OpenRegularFile(const char* path, FileHandle& file, std::string& error);

// Reads the whole regular file at `path` into `bytes`, refusing one of more than `maxBytes`.
// False with `error` saying why: nothing there ("cannot open (...)"), not a regular file, too
// large (`tooLarge`), or a failed read.
bool ReadWholeRegularFile(const std::string& path, size_t maxBytes, const char* tooLarge,
                          std::vector<uint8_t>& bytes, std::string& error);
