// Bounded reads and whole-file replacements for the small text files the game keeps.
#include "store/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/regular_file.h"
#include "store/folder_of.h"

namespace {

// A temporary file is named after its file, this mark, and the six characters mkstemp chooses.
constexpr const char* TemporaryMark = ".tmp-";
constexpr size_t TemporaryRandomLength = 6;
// A write takes milliseconds even on a slow disk: a temporary file older than this is left over
// from a write that was killed.
constexpr time_t StaleTemporaryAge = 60;

std::string Failure(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The permissions a file created now gets, as open with mode 0666 would give it.
mode_t NewFileMode() {
    // umask can only be read by setting it; nothing else creates files meanwhile.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Removes the temporary files of `path` that killed writes left behind: regular files named as
// ours and older than any write takes, so one still being written by another process stays.
void RemoveStaleTemporaries(const std::string& path) {
    DIR* folder = opendir(FolderOf(path).c_str());
    if (folder == nullptr) {
        return;
    }
    const std::string prefix = std::filesystem::path(path).filename().string() + TemporaryMark;
    const time_t staleBefore = std::time(nullptr) - StaleTemporaryAge;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + TemporaryRandomLength || !name.starts_with(prefix)) {
            continue;
        }
        struct stat info {};
        if (fstatat(dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_mtime < staleBefore) {
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
    closedir(folder);
}

// Writes `text` into a new temporary file beside `path`, named in `temporary`, with `mode`, and
// makes sure it is on the disk before it is used; removes it again when that fails.
bool WriteTemporary(const std::string& path, const std::string& text, mode_t mode,
                    std::string& temporary, std::string& error) {
    temporary = path + TemporaryMark + std::string(TemporaryRandomLength, 'X');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Failure("cannot create a temporary file in " + FolderOf(path));
        return false;
    }
    // The mode is kept where the file system can keep it; where it cannot, the file is written
    // all the same.
    fchmod(fd, mode);
    // The message names the folder, not the file: the same fault must read the same on each try,
    // whatever name mkstemp chose.
    const std::string what = "cannot write a temporary file in " + FolderOf(path);
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    if (!written) {
        error = Failure(what);
    }
    if (close(fd) != 0 && written) {
        error = Failure(what);
        written = false;
    }
    if (!written) {
        unlink(temporary.c_str());
    }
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
    // A file we could not open for writing says it is not to change: a rename over it would
    // change it all the same, so it is not done.
    if (faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        error = Failure("cannot be written");
        return false;
    }
    RemoveStaleTemporaries(path);
    // The new file keeps the old one's permissions; a new one gets the umask's.
    struct stat old {};
    const mode_t mode = stat(path, &old) == 0 ? old.st_mode & 07777 : NewFileMode();
    std::string temporary;
    if (!WriteTemporary(path, text, mode, temporary, error)) {
        return false;
    }
    if (rename(temporary.c_str(), path) != 0) {
        error = Failure("cannot be replaced");
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
