// Writing generated files so that a failed run never leaves a half-written file in their place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes `bytes` to `path` through a temporary file renamed over it, making the folders on the
// way. Throws with the path and the reason on failure.
void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes);

// Writes `bytes` to `path` only when nothing is there yet; an existing file (or anything else
// at that path) is left exactly as it is. Returns whether it wrote. Throws on failure.
bool WriteFileIfMissing(const std::string& path, const std::vector<uint8_t>& bytes);
