// Releasing the GL device's vertex buffers and textures.
#include "platform/sdl/gl_device_objects.h"

#include "platform/sdl/gl_graphics_device.h"

// Ends the life of buffers and textures: Release has a device that is still there forget the
// object, then deletes it, leaving the caller's pointer dead.
GlVertexBuffer::GlVertexBuffer(GlDevice& owner, std::unique_ptr<uint8_t[]> bytes, uint32_t size)
    : owner_(&owner), bytes_(std::move(bytes)), size_(size) {}

void GlVertexBuffer::Release() {
    if (owner_ != nullptr) {
        owner_->Forget(this);
    }
    delete this;
}

void GlTexture::Release() {
    if (owner_ != nullptr) {
        owner_->Forget(this);
    }
    delete this;
}
