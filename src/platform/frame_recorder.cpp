// The device the game draws with on a real display: each frame recorded, and sent to the target
// only when it differs from the last one sent.
#include "platform/frame_recorder.h"

#include <utility>

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers that do not yet deduce an aggregate's arguments (clang 14).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

FrameRecorder::FrameRecorder(Device& target) : target_(target) {}

bool FrameRecorder::SendFrame() {
    // The same commands from the same state draw the picture that is on screen already.
    const bool repeatsLast =
        lastSentValid_ && recording_ == lastSent_ && startState_ == lastStartState_;
    // A refused scene drew nothing, so what the device holds is not known: the frame after
    // it is sent whatever it holds.
    if (!repeatsLast) {
        lastSentValid_ = Replay(recording_);
    }
    lastStartState_ = startState_;
    AdvanceState(recording_);
    std::swap(lastSent_, recording_);
    ClearRecording();
    ++frameNumber_;
    buffersMadeInFrame_ = 0;
    return !repeatsLast;
}

void FrameRecorder::AdvanceState(const Recording& recording) {
    if (!lastSentValid_) {
        startState_.Forget();
        return;
    }
    for (const DeviceCommand& command : recording.commands) {
        startState_.Apply(command);
    }
}

void FrameRecorder::ClearRecording() {
    recording_.commands.clear();
    recording_.unlockedBytes.clear();
    released_.clear();
}

RecordedVertexBuffer* FrameRecorder::BufferNamed(ObjectName name) const {
    for (RecordedVertexBuffer* buffer : buffers_) {
        if (buffer->Name() == name) {
            return buffer;
        }
    }
    return nullptr;
}

Texture* FrameRecorder::TextureOnTarget(ObjectName name) const {
    const auto texture = textures_.find(name);
    return texture != textures_.end() ? texture->second->OnTarget() : nullptr;
}

Font* FrameRecorder::FontOnTarget(ObjectName name) const {
    const auto font = fonts_.find(name);
    return font != fonts_.end() ? font->second->OnTarget() : nullptr;
}

bool FrameRecorder::Replay(const Recording& recording) {
    bool sceneRefused = false, inRefusedScene = false;
    size_t nextUnlock = 0;
    for (const DeviceCommand& command : recording.commands) {
        if (inRefusedScene && !std::holds_alternative<EndSceneCommand>(command)) {
            if (std::holds_alternative<UnlockCommand>(command)) {
                ++nextUnlock;
            }
            continue;
        }
        std::visit(
            Overloaded{
                [&](const RenderStateCommand& c) { target_.SetRenderState(c.state, c.value); },
                [&](const BeginSceneCommand&) {
                    inRefusedScene = !target_.BeginScene();
                    sceneRefused = sceneRefused || inRefusedScene;
                },
                [&](const EndSceneCommand&) {
                    if (!inRefusedScene) {
                        target_.EndScene();
                    }
                    inRefusedScene = false;
                },
                [&](const ClearCommand& c) { target_.Clear(c.target, c.argb, c.depth); },
                [&](const ViewportCommand& c) { target_.SetViewport(c.viewport); },
                [&](const TransformCommand& c) { target_.SetTransform(c.kind, c.matrix); },
                // Buffers are made on the target when a command first needs them, and the
                // target's buffer goes with its stand-in, once the frame is over.
                [&](const CreateObjectCommand&) {},
                [&](const ReleaseObjectCommand&) {},
                [&](const LockCommand&) {},
                [&](const UnlockCommand& c) {
                    const std::vector<uint8_t>& bytes = recording.unlockedBytes[nextUnlock++];
                    if (RecordedVertexBuffer* buffer = BufferNamed(c.buffer)) {
                        buffer->Upload(target_, bytes);
                    }
                },
                [&](const StreamSourceCommand& c) {
                    RecordedVertexBuffer* buffer = BufferNamed(c.buffer);
                    target_.SetStreamSource(buffer != nullptr ? buffer->OnTarget(target_) : nullptr,
                                            c.offsetBytes, c.stride);
                },
                [&](const VertexFormatCommand& c) { target_.SetVertexFormat(c.format); },
                [&](const TextureCommand& c) { target_.SetTexture(TextureOnTarget(c.texture)); },
                [&](const DrawCommand& c) {
                    target_.DrawTriangleStrip(c.startVertex, c.primitiveCount);
                },
                [&](const TextCommand& c) {
                    if (Font* font = FontOnTarget(c.font)) {
                        font->DrawText(c.text.data(), static_cast<int32_t>(c.text.size()), c.rect,
                                       c.format, c.argb);
                    }
                },
                // Presenting is never recorded: Present() sends the frame and presents at once.
                [&](const PresentCommand&) {},
            },
            command);
    }
    return !sceneRefused;
}

void FrameRecorder::Record(DeviceCommand command) {
    recording_.commands.push_back(std::move(command));
}

void FrameRecorder::RecordUnlock(ObjectName buffer, const std::vector<uint8_t>& bytes) {
    Record(UnlockCommand{buffer});
    recording_.unlockedBytes.push_back(bytes);
}

void FrameRecorder::Dispose(std::unique_ptr<RecordedObject> object) {
    // Named by something still to be sent, it stays until the frame is sent; otherwise it goes
    // here and now.
    if (!recording_.commands.empty()) {
        released_.push_back(std::move(object));
    }
}

void FrameRecorder::SetRenderState(RenderState state, uint32_t value) {
    Record(RenderStateCommand{state, value});
}

bool FrameRecorder::BeginScene() {
    Record(BeginSceneCommand{});
    return true;
}

void FrameRecorder::EndScene() {
    Record(EndSceneCommand{});
}

void FrameRecorder::Clear(bool target, uint32_t argb, float depth) {
    Record(ClearCommand{target, argb, depth});
}

void FrameRecorder::SetViewport(const Viewport& viewport) {
    Record(ViewportCommand{viewport});
}

void FrameRecorder::SetTransform(TransformKind kind, const Matrix& matrix) {
    Record(TransformCommand{kind, matrix});
}

VertexBuffer* FrameRecorder::CreateVertexBuffer(uint32_t bytes) {
    auto* buffer = new RecordedVertexBuffer(*this, bytes, buffersMadeInFrame_++);
    Record(CreateObjectCommand{ObjectKind::VertexBuffer, buffer->Name(), bytes});
    return buffer;
}

void FrameRecorder::SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) {
    auto* recorded = static_cast<RecordedVertexBuffer*>(buffer);
    Record(StreamSourceCommand{recorded != nullptr ? recorded->Name() : 0, offsetBytes, stride});
}

void FrameRecorder::SetVertexFormat(VertexFormat format) {
    Record(VertexFormatCommand{format});
}

void FrameRecorder::SetTexture(Texture* texture) {
    auto* recorded = static_cast<RecordedTexture*>(texture);
    Record(TextureCommand{recorded != nullptr ? recorded->Name() : 0});
}

void FrameRecorder::DrawTriangleStrip(uint32_t startVertex, uint32_t primitiveCount) {
    Record(DrawCommand{startVertex, primitiveCount});
}

void FrameRecorder::Present() {
    lastSentValid_ = Replay(recording_);
    AdvanceState(recording_);
    ClearRecording();
    // The screen now shows something other than the last frame.
    lastSentValid_ = false;
    target_.Present();
}

TextureLimit FrameRecorder::LargestTexture() const {
    return target_.LargestTexture();
}

Texture* FrameRecorder::CreateTexture(const DdsImage& image) {
    Texture* texture = target_.CreateTexture(image);
    return texture != nullptr ? new RecordedTexture(*this, texture) : nullptr;
}

Font* FrameRecorder::CreateFont(const FontDesc& desc) {
    Font* font = target_.CreateFont(desc);
    return font != nullptr ? new RecordedFont(*this, font) : nullptr;
}
