// The folder that holds a file, as a path that can be opened.
#pragma once

#include <filesystem>
#include <string>

// "." for a bare file name, which lies in the working directory.
inline std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}
