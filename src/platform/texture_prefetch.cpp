// The worker that reads texture files ahead, and the pictures it keeps until they are taken.
#include "platform/texture_prefetch.h"

#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// How far the worker reads ahead of the loader, in the bytes of pictures not yet taken: all of
// the game's own (57 MB), and no more than that for files that claim huge pictures. A picture
// larger than this alone is read only when none waits.
constexpr uint64_t MostWaitingBytes = uint64_t{64} << 20;

// Which file a path names, as far as telling a changed or replaced file goes.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

struct Prefetched {
    std::string path;
    bool done = false;
    std::optional<FileIdentity> identity;  // set when the file was read whole and unchanged
    DdsImage image;
};

struct Prefetcher {
    std::mutex mutex;
    std::condition_variable finished;  // a file is done, or the worker waits for room
    std::condition_variable taken;     // a picture was taken or dropped, or the worker must stop
    std::vector<Prefetched> files;
    uint64_t waitingBytes = 0;
    bool waitingForRoom = false;
    bool stopping = false;
    std::thread worker;

    // A program that ends while the worker reads lets it finish its file first.
    ~Prefetcher() { StopPrefetchingTextures(); }
};

Prefetcher& State() {
    static Prefetcher prefetcher;
    return prefetcher;
}

uint64_t PictureBytes(const DdsImage& image) {
    uint64_t bytes = 0;
    for (const DdsLevel& level : image.levels) {
        bytes += level.rgba.size() + level.blocks.size();
    }
    return bytes;
}

void ReadAhead() {
    Prefetcher& state = State();
    for (size_t i = 0;; ++i) {
        std::string path;
        {
            std::unique_lock<std::mutex> lock(state.mutex);
            if (state.waitingBytes >= MostWaitingBytes) {
                state.waitingForRoom = true;
                state.finished.notify_all();
                state.taken.wait(
                    lock, [&] { return state.stopping || state.waitingBytes < MostWaitingBytes; });
                state.waitingForRoom = false;
            }
            if (state.stopping || i == state.files.size()) {
                return;
            }
            path = state.files[i].path;
        }
        Prefetched read;
        std::string error;
        const std::optional<FileIdentity> before = IdentityOf(path);
        if (before &&
            ReadDdsFile(path.c_str(), CommonTextureLimit, read.image, error, DdsBlocks::Keep) &&
            IdentityOf(path) == before) {
            read.identity = before;
        }
        const std::lock_guard<std::mutex> lock(state.mutex);
        Prefetched& slot = state.files[i];
        slot.done = true;
        if (read.identity) {
            slot.identity = read.identity;
            slot.image = std::move(read.image);
            state.waitingBytes += PictureBytes(slot.image);
        }
        state.finished.notify_all();
    }
}

}  // namespace

void PrefetchTextureFiles(std::vector<std::string> paths) {
    StopPrefetchingTextures();
    Prefetcher& state = State();
    for (std::string& path : paths) {
        state.files.push_back(Prefetched{std::move(path), false, std::nullopt, {}});
    }
    try {
        state.worker = std::thread(ReadAhead);
    } catch (const std::system_error&) {
        // No thread to be had: the loader reads every file itself.
        state.files.clear();
    }
}

std::optional<DdsImage> TakePrefetchedTexture(const std::string& path) {
    Prefetcher& state = State();
    std::unique_lock<std::mutex> lock(state.mutex);
    for (Prefetched& file : state.files) {
        if (file.path != path) {
            continue;
        }
        // A worker held up by pictures nobody took will not come to this one.
        state.finished.wait(lock, [&] { return file.done || state.waitingForRoom; });
        if (!file.identity) {
            return std::nullopt;
        }
        // Taken or dropped, the picture leaves room for the worker.
        DdsImage image = std::move(file.image);
        const FileIdentity read = *file.identity;
        file.identity.reset();
        state.waitingBytes -= PictureBytes(image);
        state.taken.notify_all();
        if (IdentityOf(path) != read) {
            return std::nullopt;
        }
        return image;
    }
    return std::nullopt;
}

void ReleaseReadAheadMemory() {
#ifdef __GLIBC__
    // The worker's pictures come from an allocation arena of its own, whose freed memory the
    // main thread's allocations (the GL textures among them) would never reuse.
    malloc_trim(0);
#endif
}

void StopPrefetchingTextures() {
    Prefetcher& state = State();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.stopping = true;
        state.taken.notify_all();
    }
    if (state.worker.joinable()) {
        state.worker.join();
    }
    state.files.clear();
    state.waitingBytes = 0;
    state.stopping = false;
    ReleaseReadAheadMemory();
}
