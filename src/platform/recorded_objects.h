// The stand-ins the game holds in place of the frame recorder's target objects: vertex buffers,
// textures and fonts, named in the recording by numbers that do not change from frame to frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/device.h"
#include "platform/device_commands.h"

class FrameRecorder;

// A stand-in the game has released; going, it releases the target's object.
class RecordedObject {
  public:
    virtual ~RecordedObject() = default;
};

// A vertex buffer's bytes, kept by the recorder; the target's buffer is made when a sent frame
// first needs it.
class RecordedVertexBuffer final : public VertexBuffer, public RecordedObject {
  public:
    RecordedVertexBuffer(FrameRecorder& recorder, uint32_t bytes, uint32_t ordinalInFrame);
    ~RecordedVertexBuffer() override;

    void* Lock() override;
    void Unlock() override;
    void Release() override;

    // Its name in a recording: buffers made in the frame by the order they were made in, so
    // that each frame's fresh buffers compare equal to the last frame's; older ones by identity.
    ObjectName Name() const;
    // The target's buffer, made and filled with the current bytes when there is none yet.
    VertexBuffer* OnTarget(Device& target);
    // Fills the target's buffer, made if need be, with `bytes`.
    void Upload(Device& target, const std::vector<uint8_t>& bytes);

  private:
    FrameRecorder& recorder_;
    ObjectName id_;
    uint64_t frameMade_;
    uint32_t ordinalInFrame_;
    std::vector<uint8_t> bytes_;
    VertexBuffer* onTarget_ = nullptr;
};

class RecordedTexture final : public Texture, public RecordedObject {
  public:
    RecordedTexture(FrameRecorder& recorder, Texture* onTarget);
    ~RecordedTexture() override;
    void Release() override;

    ObjectName Name() const { return id_; }
    Texture* OnTarget() const { return onTarget_; }

  private:
    FrameRecorder& recorder_;
    ObjectName id_;
    Texture* onTarget_;
};

class RecordedFont final : public Font, public RecordedObject {
  public:
    RecordedFont(FrameRecorder& recorder, Font* onTarget);
    ~RecordedFont() override;
    void DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                  uint32_t argb) override;
    void Release() override;

    ObjectName Name() const { return id_; }
    Font* OnTarget() const { return onTarget_; }

  private:
    FrameRecorder& recorder_;
    ObjectName id_;
    Font* onTarget_;
};
