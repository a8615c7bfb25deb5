// Loading a texture from a DDS file: the shared reader, then the device's own texture.
#include "platform/texture_file.h"

#include "platform/dds.h"
#include "platform/device.h"

Texture* LoadTextureFile(Device& device, const char* path, std::string& error) {
    DdsImage image;
    if (!ReadDdsFile(path, device.LargestTexture(), image, error)) return nullptr;
    Texture* texture = device.CreateTexture(image);
    if (texture == nullptr) error = "the device could not make the texture";
    return texture;
}
