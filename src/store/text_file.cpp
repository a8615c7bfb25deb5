// Bounded reads and whole-file replacements for the small text files the game keeps.
#include "store/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"

namespace {

std::string Failure(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Writes `text` into the new file `path` and makes sure it is on the disk before it is used;
// removes it again when that fails.
bool WriteDurably(const std::string& path, const std::string& text, int32_t mode,
                  std::string& error) {
    // O_NOFOLLOW: a link planted under the temporary name must not redirect the write.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        error = Failure("cannot create " + path);
        return false;
    }
    if (mode >= 0) fchmod(fd, static_cast<mode_t>(mode));
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    if (!written) error = Failure("cannot write " + path);
    if (close(fd) != 0 && written) {
        error = Failure("cannot write " + path);
        written = false;
    }
    if (!written) unlink(path.c_str());
    return written;
}

}  // namespace

TextFileRead ReadTextFileStart(const char* path, std::string& text, std::string& error) {
    FileHandle file;
    switch (OpenRegularFile(path, file, error)) {
        case RegularFileOpen::Missing:
            return TextFileRead::Missing;
        case RegularFileOpen::Refused:
            return TextFileRead::Failed;
        case RegularFileOpen::Opened:
            break;
    }
    text.resize(TextFileReadLimit);
    text.resize(std::fread(text.data(), 1, TextFileReadLimit, file.get()));
    if (std::ferror(file.get()) != 0) {
        error = Failure("cannot be read");
        return TextFileRead::Failed;
    }
    return TextFileRead::Read;
}

bool ReplaceTextFile(const char* path, const std::string& text, std::string& error) {
    const std::string temporary = std::string(path) + ".tmp";
    // The new file keeps the old one's permissions; a new one gets the umask's.
    struct stat old {};
    const int32_t mode = stat(path, &old) == 0 ? static_cast<int32_t>(old.st_mode & 07777) : -1;
    if (!WriteDurably(temporary, text, mode, error)) return false;
    if (rename(temporary.c_str(), path) != 0) {
        error = Failure("cannot be replaced");
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
