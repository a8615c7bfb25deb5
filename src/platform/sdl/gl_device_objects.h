// The vertex buffers and textures of the GL device.
//
// Each tells its device when it is released, so the device never draws from a dead one; one
// still held when its device goes is orphaned and only frees itself on release.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/device.h"
#include "platform/sdl/gl_texture_arrays.h"

class GlDevice;

// Vertices stay in system memory: the device transforms them on the CPU as it draws.
class GlVertexBuffer final : public VertexBuffer {
  public:
    GlVertexBuffer(GlDevice& owner, std::unique_ptr<uint8_t[]> bytes, uint32_t size);
    void* Lock() override { return bytes_.get(); }
    void Unlock() override {}
    void Release() override;

    const uint8_t* Bytes() const { return bytes_.get(); }
    uint32_t Size() const { return size_; }
    void Orphan() { owner_ = nullptr; }

  private:
    GlDevice* owner_;
    std::unique_ptr<uint8_t[]> bytes_;
    uint32_t size_;
};

class GlTexture final : public Texture {
  public:
    GlTexture(GlDevice& owner, const PictureSlot& slot, bool opaque)
        : owner_(&owner), slot_(slot), opaque_(opaque) {}
    void Release() override;

    const PictureSlot& Slot() const { return slot_; }
    // No texel of any level is translucent.
    bool Opaque() const { return opaque_; }
    void Orphan() { owner_ = nullptr; }

  private:
    GlDevice* owner_;
    PictureSlot slot_;
    bool opaque_;
};
