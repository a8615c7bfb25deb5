// Regular files only, opened without blocking: a FIFO in a data file's place must not hang us.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "not a regular file";
}

// Closes `fd` unless it is negative. Callers build `why` from errno before the call, so close
// cannot change the reason reported.
RegularFileOpen Refuse(int fd, const std::string& why, std::string& error) {
    if (fd >= 0) {
        close(fd);
    }
    error = why;
    return RegularFileOpen::Refused;
}

}  // namespace

RegularFileOpen OpenRegularFile(const char* path, FileHandle& file, std::string& error) {
    file.reset();
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) {
            error = "file not found";
            return RegularFileOpen::Missing;
        }
        return Refuse(-1, std::string("cannot open: ") + std::strerror(errno), error);
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        return Refuse(fd, std::string("cannot open: ") + std::strerror(errno), error);
    }
    if (!S_ISREG(info.st_mode)) {
        return Refuse(fd, std::string("is ") + KindOf(info.st_mode), error);
    }
    // Reads of a regular file never wait anyway; clearing the flag keeps stdio's reads plain.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return Refuse(fd, std::string("cannot open: ") + std::strerror(errno), error);
    }
    // Once fdopen succeeds the stream owns `fd` and FileCloser closes both; if it fails, `fd` is
    // still ours and Refuse must close it.
    file.reset(fdopen(fd, "rb"));
    if (!file) {
        return Refuse(fd, std::string("cannot open: ") + std::strerror(errno), error);
    }
    return RegularFileOpen::Opened;
}

// `bytes` keeps its old content when the open fails, but holds the part read so far after a failed
// read or a file too large.
bool ReadWholeRegularFile(const std::string& path, size_t maxBytes, const char* tooLarge,
                          std::vector<uint8_t>& bytes, std::string& error) {
    FileHandle file;
    const RegularFileOpen opened = OpenRegularFile(path.c_str(), file, error);
    if (opened == RegularFileOpen::Missing) {
        // Worded as a missing track has always been named.
        error = std::string("cannot open (") + std::strerror(ENOENT) + ")";
    }
    if (opened != RegularFileOpen::Opened) {
        return false;
    }
    bytes.clear();
    uint8_t block[64 * 1024];
    while (size_t count = std::fread(block, 1, sizeof block, file.get())) {
        // Tested before the insert, so `bytes` never outgrows the limit: with `maxBytes` 100000,
        // blocks of 65536 and 34464 bytes fit exactly, and one byte more is refused.
        if (bytes.size() + count > maxBytes) {
            error = tooLarge;
            return false;
        }
        bytes.insert(bytes.end(), block, block + count);
    }
    // fread gives 0 at the end of the file and on an error alike; only this tells them apart. An
    // empty file succeeds with no bytes.
    if (std::ferror(file.get())) {
        error = std::string("cannot read (") + std::strerror(errno) + ")";
        return false;
    }
    return true;
}
