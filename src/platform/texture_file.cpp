// Loading a texture from a DDS file: the picture read ahead or the shared reader, then the
// device's own texture.
#include "platform/texture_file.h"

#include "platform/dds.h"
#include "platform/device.h"
#include "platform/texture_prefetch.h"

Texture* LoadTextureFile(Device& device, const char* path, std::string& error) {
    const TextureLimit limit = device.LargestTexture();
    DdsImage image;
    std::optional<DdsImage> readAhead = TakePrefetchedTexture(path);
    std::string unused;
    if (readAhead &&
        FitsTextureLimit(limit, readAhead->levels[0].width, readAhead->levels[0].height, unused)) {
        image = std::move(*readAhead);
    } else if (!ReadDdsFile(path, limit, image, error)) {
        return nullptr;
    }
    Texture* texture = device.CreateTexture(image);
    if (texture == nullptr) error = "the device could not make the texture";
    return texture;
}
