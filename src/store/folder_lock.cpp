// The advisory lock on the folder that holds a file.
#include "store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "store/folder_of.h"

FolderLock::FolderLock(const char* path) {
    folder_ = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        return;
    }
    if (flock(folder_, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    busy_ = errno == EWOULDBLOCK;
    close(folder_);
    folder_ = -1;
}

FolderLock::~FolderLock() {
    // Closing the folder releases the lock.
    if (folder_ >= 0) {
        close(folder_);
    }
}
