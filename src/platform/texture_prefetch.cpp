// The worker that reads texture files ahead, and the pictures it keeps until they are taken.
#include "platform/texture_prefetch.h"

#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// What the pictures read ahead may hold at most. A file claiming a huge picture is read, as
// ever, by the loader alone, one at a time.
constexpr uint64_t MostPrefetchedBytes = uint64_t{256} << 20;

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
    std::condition_variable finished;
    std::vector<Prefetched> files;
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
        bytes += level.rgba.size();
    }
    return bytes;
}

void ReadAhead() {
    Prefetcher& state = State();
    uint64_t held = 0;
    for (size_t i = 0;; ++i) {
        std::string path;
        {
            const std::lock_guard<std::mutex> lock(state.mutex);
            if (state.stopping || i == state.files.size()) {
                return;
            }
            path = state.files[i].path;
        }
        Prefetched read;
        std::string error;
        const std::optional<FileIdentity> before = IdentityOf(path);
        if (before && held < MostPrefetchedBytes &&
            ReadDdsFile(path.c_str(), CommonTextureLimit, read.image, error) &&
            IdentityOf(path) == before) {
            read.identity = before;
            held += PictureBytes(read.image);
        }
        const std::lock_guard<std::mutex> lock(state.mutex);
        Prefetched& slot = state.files[i];
        slot.done = true;
        if (read.identity) {
            slot.identity = read.identity;
            slot.image = std::move(read.image);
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
        state.finished.wait(lock, [&] { return file.done; });
        if (!file.identity || IdentityOf(path) != file.identity) {
            return std::nullopt;
        }
        file.identity.reset();
        return std::move(file.image);
    }
    return std::nullopt;
}

void StopPrefetchingTextures() {
    Prefetcher& state = State();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.stopping = true;
    }
    if (state.worker.joinable()) {
        state.worker.join();
    }
    state.files.clear();
    state.stopping = false;
}
