// Reading texture files ahead, on a worker thread, while the window and the device come up.
//
// Decoding the game's DDS files takes a good part of its start; the window, the GL driver and the
// device spend most of theirs waiting on the display. A picture read ahead is handed to the
// loader only while its file is still the one that was read (same file, size and modification
// time): what the loader sees, and every failure it reports, stay as if it read the file itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dds.h"

// Starts reading `paths` (relative to the working directory), in their order, keeping at most a
// few pictures ahead of the loader. Files that cannot be read are left for the loader, which then
// reads them and says why. Replaces what an earlier call read ahead.
void PrefetchTextureFiles(std::vector<std::string> paths);
// The picture read ahead from `path`, waiting for the worker to come to it (unless it waits for
// pictures nobody takes), if it read the file whole and the file has not changed since; it is
// then handed over and no longer kept here.
std::optional<DdsImage> TakePrefetchedTexture(const std::string& path);
// Gives the memory of pictures read ahead and since freed back to the system.
void ReleaseReadAheadMemory();
// Stops the worker and drops whatever it read.
void StopPrefetchingTextures();
