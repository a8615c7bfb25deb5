// Loading a texture from a DDS file.
#pragma once

#include <string>

#include "platform/dds.h"

class Device;
class Texture;

// Reads the DDS file at `path` (relative to the working directory) into a new texture of
// `device`; null on failure, with the reason (without the path) in `error`. A file that
// declares a picture beyond the device's largest texture is refused before its pixels are read.
Texture* LoadTextureFile(Device& device, const char* path, std::string& error);
