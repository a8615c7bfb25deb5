// The device the game draws with: it records each frame before the GL device sees it, so that a
// frame just like the one on screen costs neither drawing nor presenting. A menu that stands
// still then costs next to nothing, where a software renderer would redraw it 60 times a second.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/recorded_commands.h"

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

    // For the stand-ins: their calls go into the recording.
    void Record(RecordedCommand command);
    uint64_t NextObjectId() { return ++lastObjectId_; }
    uint64_t FrameNumber() const { return frameNumber_; }
    void Dispose(std::unique_ptr<RecordedObject> object);

  private:
    // Replays `commands` onto the target; false when the target refused the scene.
    bool Replay(const std::vector<RecordedCommand>& commands);
    // The device's state once `commands` are sent; unknown after a refused scene.
    void AdvanceState(const std::vector<RecordedCommand>& commands);
    void DisposeFinished();

    Device& target_;
    std::vector<RecordedCommand> recording_;
    std::vector<RecordedCommand> lastSent_;  // the last frame, sent or dropped as its twin
    bool lastSentValid_ = false;             // false: the next frame is sent whatever it holds
    DeviceState startState_;                 // the state the frame being recorded starts from
    DeviceState lastStartState_;             // the one the last frame started from
    uint64_t lastObjectId_ = 0;
    uint64_t frameNumber_ = 0;
    uint32_t buffersMadeInFrame_ = 0;
    // Stand-ins the game released, kept until the frame that may still name them is over.
    std::vector<std::unique_ptr<RecordedObject>> released_;
};
