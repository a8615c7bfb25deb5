// Fuzzes the best-score file as the game reads it: a real file of any length, NUL bytes and long
// runs of one byte (white space, zeros, digits) included. The read must take exactly the file's
// start, and whatever number it finds must be written back as text that reads the same.
//
// An input of four bytes or more is a file with a run in it: bytes 0 and 1 give the run's length
// (little-endian, up to 65535), byte 2 the byte it repeats, byte 3 where in the rest of the
// input it goes. A shorter input is the file as it stands.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/stored_number.h"
#include "store/text_file.h"

namespace {

std::string FileFromInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    if (size < 4) return {bytes, size};
    const std::string rest(bytes + 4, size - 4);
    const size_t at = std::min<size_t>(data[3], rest.size());
    return rest.substr(0, at) + std::string(data[0] | data[1] << 8, bytes[2]) + rest.substr(at);
}

// The folder the fuzzed record is written into: made before the first input, removed at the end.
std::string RecordFolder;
std::string RecordPath;

void RemoveRecordFolder() {
    std::filesystem::remove_all(RecordFolder);
}

// Overwrites in place and then cuts to length: a truncation to nothing first would have some
// file systems flush the file to the disk on close, at every input.
void WriteFile(const std::string& path, const std::string& content) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const ssize_t size = static_cast<ssize_t>(content.size());
    if (fd < 0 || pwrite(fd, content.data(), content.size(), 0) != size ||
        ftruncate(fd, size) != 0 || close(fd) != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RecordFolder = std::filesystem::temp_directory_path() / "morvek-fuzz-XXXXXX";
    if (mkdtemp(RecordFolder.data()) == nullptr) std::abort();
    std::atexit(RemoveRecordFolder);
    RecordPath = RecordFolder + "/highestscore.hs";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = FileFromInput(data, size);
    WriteFile(RecordPath, file);

    std::string text, error;
    if (ReadTextFileStart(RecordPath.c_str(), text, error) != TextFileRead::Read) std::abort();
    if (text != file.substr(0, TextFileReadLimit)) std::abort();

    // The game parses what it read as a C string, so a NUL ends the text.
    int32_t value = 0;
    if (!ParseStoredNumber(text.c_str(), value)) return 0;
    int32_t reread = 0;
    if (!ParseStoredNumber(FormatStoredNumber(value).c_str(), reread) || reread != value) {
        std::abort();
    }
    return 0;
}
