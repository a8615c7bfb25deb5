// The device the game draws with on a real display: it records each frame before its target
// sees it, so that a frame just like the one on screen costs neither drawing nor presenting. A
// menu that stands still then costs next to nothing, where a software renderer would redraw it
// 60 times a second.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/device.h"
#include "platform/device_commands.h"
#include "platform/recorded_objects.h"

class FrameRecorder final : public Device {
  public:
    // Objects made through the recorder stand for objects of `target`, which must outlive it.
    explicit FrameRecorder(Device& target);
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // Ends the frame recorded since the last call: replays it onto the target and returns true,
    // unless it repeats the frame on screen.
    bool SendFrame();

    // Recorded: the target sees these when the frame is sent. BeginScene always lets the game
    // draw; a scene the target then refuses is drawn into nothing, as it would have been.
    void SetRenderState(RenderState state, uint32_t value) override;
    bool BeginScene() override;
    void EndScene() override;
    void Clear(bool target, uint32_t argb, float depth) override;
    void SetViewport(const Viewport& viewport) override;
    void SetTransform(TransformKind kind, const Matrix& matrix) override;
    VertexBuffer* CreateVertexBuffer(uint32_t bytes) override;
    void SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) override;
    void SetVertexFormat(VertexFormat format) override;
    void SetTexture(Texture* texture) override;
    void DrawTriangleStrip(uint32_t startVertex, uint32_t primitiveCount) override;

    // Sends what is recorded and shows it at once; the next frame is sent whatever it holds.
    void Present() override;
    // The target's.
    TextureLimit LargestTexture() const override;
    // Made on the target at once; the game gets a stand-in that the recording can name.
    Texture* CreateTexture(const DdsImage& image) override;
    Font* CreateFont(const FontDesc& desc) override;

    // For the stand-ins: their calls go into the recording; an unlocked buffer's bytes are kept
    // beside it, for the target's buffer to be filled with when the frame is sent.
    void Record(DeviceCommand command);
    void RecordUnlock(ObjectName buffer, const std::vector<uint8_t>& bytes);
    ObjectName NextObjectName() { return ++lastObjectName_; }
    uint64_t FrameNumber() const { return frameNumber_; }
    void Dispose(std::unique_ptr<RecordedObject> object);
    // The stand-ins a recording can name, from when they are made until they go.
    void Register(RecordedVertexBuffer* buffer) { buffers_.insert(buffer); }
    void Register(RecordedTexture* texture) { textures_[texture->Name()] = texture; }
    void Register(RecordedFont* font) { fonts_[font->Name()] = font; }
    void Unregister(RecordedVertexBuffer* buffer) { buffers_.erase(buffer); }
    void Unregister(RecordedTexture* texture) { textures_.erase(texture->Name()); }
    void Unregister(RecordedFont* font) { fonts_.erase(font->Name()); }

  private:
    // A frame as recorded: the commands, and the bytes of each unlock among them in order.
    struct Recording {
        std::vector<DeviceCommand> commands;
        std::vector<std::vector<uint8_t>> unlockedBytes;
        bool operator==(const Recording&) const = default;
    };

    // Replays `recording` onto the target; false when the target refused the scene.
    bool Replay(const Recording& recording);
    // The device's state once `recording` is sent; unknown after a refused scene.
    void AdvanceState(const Recording& recording);
    void ClearRecording();
    RecordedVertexBuffer* BufferNamed(ObjectName name) const;
    Texture* TextureOnTarget(ObjectName name) const;
    Font* FontOnTarget(ObjectName name) const;

    Device& target_;
    Recording recording_;
    Recording lastSent_;          // the last frame, sent or dropped as its twin
    bool lastSentValid_ = false;  // false: the next frame is sent whatever it holds
    DeviceState startState_;      // the state the frame being recorded starts from
    DeviceState lastStartState_;  // the one the last frame started from
    ObjectName lastObjectName_ = 0;
    uint64_t frameNumber_ = 0;
    uint32_t buffersMadeInFrame_ = 0;
    std::unordered_set<RecordedVertexBuffer*> buffers_;
    std::unordered_map<ObjectName, RecordedTexture*> textures_;
    std::unordered_map<ObjectName, RecordedFont*> fonts_;
    // Stand-ins the game released, kept until the frame that may still name them is over.
    std::vector<std::unique_ptr<RecordedObject>> released_;
};
