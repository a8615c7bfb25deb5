// The last-write time of a file as local date and time, from the file system and the C library.
#include "platform/file_time.h"

#include <sys/stat.h>

#include <ctime>

std::optional<LocalDateTime> FileLocalWriteTime(const char* path) {
    struct stat info {};
    if (path == nullptr || stat(path, &info) != 0) {
        return std::nullopt;
    }
    // localtime_r need not look at TZ again, so a zone changed since the last call is read here.
    tzset();
    std::tm local{};
    if (localtime_r(&info.st_mtime, &local) == nullptr) {
        return std::nullopt;
    }
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}
