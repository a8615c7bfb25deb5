// Whole-file writes: through a temporary file renamed over the old one, or as a new file only.
#include "assets/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

std::runtime_error Failure(const std::string& path, const std::string& what) {
    return std::runtime_error(path + ": " + what + ": " + std::strerror(errno));
}

void MakeParentFolders(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
    }
    if (error) {
        throw std::runtime_error(path + ": cannot make its folder: " + error.message());
    }
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += size_t(n);
    }
    return true;
}

// Writes the bytes to a new temporary file beside `path` and returns its name.
std::string WriteTemporary(const std::string& path, const std::vector<uint8_t>& bytes) {
    MakeParentFolders(path);
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        throw Failure(path, "cannot create a temporary file");
    }
    // mkstemp makes the file private; data files are for everyone to read.
    bool written = WriteAll(fd, bytes) && fchmod(fd, 0644) == 0;
    bool closed = close(fd) == 0;
    if (!written || !closed) {
        int writeError = errno;
        unlink(temporary.c_str());
        errno = writeError;
        throw Failure(path, "cannot write");
    }
    return temporary;
}

}  // namespace

void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temporary = WriteTemporary(path, bytes);
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        throw Failure(path, "cannot replace");
    }
}

bool WriteFileIfMissing(const std::string& path, const std::vector<uint8_t>& bytes) {
    MakeParentFolders(path);
    // O_EXCL never opens what is already there, not even through a dangling link.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        return false;
    }
    if (fd < 0) {
        throw Failure(path, "cannot create");
    }
    bool written = WriteAll(fd, bytes);
    bool closed = close(fd) == 0;
    if (!written || !closed) {
        int writeError = errno;
        unlink(path.c_str());
        errno = writeError;
        throw Failure(path, "cannot write");
    }
    return true;
}
