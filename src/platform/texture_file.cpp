// Loading a texture from a DDS file: the picture read ahead or the shared reader, then the
// device's own texture. Compressed pictures come to the device as their blocks: it samples them
// as they are where it can, and decodes them where it cannot.
#include "platform/texture_file.h"

#include "platform/dds.h"
#include "platform/device.h"
#include "platform/texture_prefetch.h"

Texture* LoadTextureFile(Device& device, const char* path, std::string& error) {
    const TextureLimit limit = device.LargestTexture();
    std::optional<DdsImage> readAhead = TakePrefetchedTexture(path);
    std::string unused;
    DdsImage image;
    if (readAhead &&
        FitsTextureLimit(limit, readAhead->levels[0].width, readAhead->levels[0].height, unused)) {
        image = std::move(*readAhead);
    } else if (!ReadDdsFile(path, limit, image, error, DdsBlocks::Keep)) {
        return nullptr;
    }
    Texture* texture = device.CreateTexture(image);
    if (texture == nullptr) {
        error = "the device could not make the texture";
    }
    if (readAhead) {
        // The picture came from the worker's memory, which the device's own allocations do not
        // reuse: it goes back to the system as each picture is stored.
        image = {};
        readAhead.reset();
        ReleaseReadAheadMemory();
    }
    return texture;
}
