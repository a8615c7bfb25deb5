// Reads and replacements for the small text files the game keeps, safe against whatever else is
// found in their place.
#pragma once

#include <cstddef>
#include <string>

// The most of a file that ReadTextFileStart takes. The game's own files are a few bytes long;
// what lies beyond this is never looked at, so a file of any size costs the same.
inline constexpr size_t TextFileReadLimit = 4096;

enum class TextFileRead { Read, Missing, Failed };

// Reads the first TextFileReadLimit bytes of `path` (all of it when shorter) into `text`, from a
// regular file only. Missing means nothing is there; Failed says why in `error`: a pipe, device,
// socket or folder in the file's place (never opened so that it could block), no permission, a
// read error.
TextFileRead ReadTextFileStart(const char* path, std::string& text, std::string& error);

// Replaces the content of `path` with `text` as a whole, creating the file when missing: the
// text goes to a new temporary file beside it, reaches the disk, and is renamed over the old
// file, so a failure or a kill at any point leaves either the old content or the new, never a
// mix. The replaced file keeps its permissions, and a file whose permissions do not let us write
// it is left as it is. On failure says why in `error`; the old file is untouched and no
// temporary file is left.
//
// The temporary file is `path` + ".tmp-" and six random characters, made new each time, so no
// other write and nothing put there beforehand is ever written through. One left behind by a
// killed write is never read as the file; the next replace removes it once it is older than any
// write takes. Callers that may race another process for the same file hold a FolderLock.
bool ReplaceTextFile(const char* path, const std::string& text, std::string& error);
