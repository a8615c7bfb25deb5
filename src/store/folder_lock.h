// The advisory lock that copies of the game take before they change a file of theirs, so that
// reading, comparing and replacing it is done by one copy at a time.
#pragma once

// Locks the folder that holds a file rather than the file itself: the file is replaced by a
// rename, which would leave a lock on it behind on the old file, while the folder stays. The
// kernel drops the lock when its process ends, however it ends.
class FolderLock {
  public:
    // Tries the lock on the folder of `path` without waiting, so that a process holding it for
    // long cannot stop the game.
    explicit FolderLock(const char* path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when another process holds the lock: the caller tries again later. Where the folder
    // cannot be locked at all (it cannot be opened, or its file system keeps no such locks) the
    // lock is not busy: the caller goes ahead without it, and its replace by rename still keeps
    // the file whole.
    bool Busy() const { return busy_; }

  private:
    int folder_ = -1;
    bool busy_ = false;
};
