// The device the game draws with: each frame recorded, and sent to the GL device only when it
// differs from the last one sent.
#include "platform/sdl/frame_recorder.h"

#include <utility>

namespace {

// Joins one lambda per command type into a single callable for std::visit; the using-declaration
// puts their call operators into one overload set. A command type without a handler fails to
// compile. With no deduction guide here, `Overloaded{...}` relies on C++20 deducing the arguments
// of aggregates.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

FrameRecorder::FrameRecorder(Device& target) : target_(target) {}

bool FrameRecorder::SendFrame() {
    // The same commands from the same state draw the picture that is on screen already.
    const bool repeatsLast =
        lastSentValid_ && recording_ == lastSent_ && startState_ == lastStartState_;
    // A refused scene drew nothing, so what the device holds is not known: the frame after
    // it is sent whatever it holds.
    if (!repeatsLast) lastSentValid_ = Replay(recording_);
    // Kept before AdvanceState moves `startState_` on: the next comparison needs the state this
    // frame started from, not the one it ended in.
    lastStartState_ = startState_;
    AdvanceState(recording_);
    // The swap comes after the replay and the state update, which both read `recording_`. It hands
    // the finished frame over without copying, and the old vector's storage serves the next
    // recording once cleared.
    std::swap(lastSent_, recording_);
    recording_.clear();
    ++frameNumber_;
    // Starts again at 0, so a frame that makes its buffers in the same order as the last gives
    // them the same indexes.
    buffersMadeInFrame_ = 0;
    DisposeFinished();
    return !repeatsLast;
}

// Reads `lastSentValid_`, so it must run after Replay has set it for these commands. A dropped
// frame leaves the flag true and advances the state as a sent one would.
void FrameRecorder::AdvanceState(const std::vector<RecordedCommand>& commands) {
    if (!lastSentValid_) {
        startState_.Forget();
        return;
    }
    for (const RecordedCommand& command : commands) startState_.Apply(command);
}

// A refused scene is skipped up to its EndScene, but later scenes are still tried. Refused scene,
// then accepted scene: the second is drawn in full, and the result is still false because
// `sceneRefused` stays set.
bool FrameRecorder::Replay(const std::vector<RecordedCommand>& commands) {
    bool sceneRefused = false, inRefusedScene = false;
    for (const RecordedCommand& command : commands) {
        // State changes and buffer fills inside the refused scene are skipped too, so the recorded
        // commands no longer tell what state the target is in. EndScene must get through, as it is
        // what ends the skipping.
        if (inRefusedScene && !std::holds_alternative<EndSceneCommand>(command)) continue;
        std::visit(
            Overloaded{
                [&](const RenderStateCommand& c) { target_.SetRenderState(c.state, c.value); },
                [&](const BeginSceneCommand&) {
                    inRefusedScene = !target_.BeginScene();
                    sceneRefused = sceneRefused || inRefusedScene;
                },
                [&](const EndSceneCommand&) {
                    // The target gets EndScene only for a scene it accepted, so its calls stay
                    // paired.
                    if (!inRefusedScene) target_.EndScene();
                    inRefusedScene = false;
                },
                [&](const ClearCommand& c) { target_.Clear(c.target, c.argb, c.depth); },
                [&](const ViewportCommand& c) {
                    target_.SetViewport(Viewport{c.x, c.y, c.width, c.height, c.minZ, c.maxZ});
                },
                [&](const TransformCommand& c) { target_.SetTransform(c.kind, c.matrix); },
                // Buffers are made on the target when a command first needs them.
                [&](const MakeBufferCommand&) {},
                [&](const FillBufferCommand& c) { c.buffer->Upload(target_, c.bytes); },
                // The target's buffer goes with its stand-in, once the frame is over.
                [&](const ReleaseBufferCommand&) {},
                [&](const StreamSourceCommand& c) {
                    // A null buffer is passed on as null, so the target sees the game's unbinding
                    // too.
                    VertexBuffer* buffer =
                        c.buffer != nullptr ? c.buffer->OnTarget(target_) : nullptr;
                    target_.SetStreamSource(buffer, c.offsetBytes, c.stride);
                },
                [&](const VertexFormatCommand& c) { target_.SetVertexFormat(c.format); },
                [&](const TextureCommand& c) {
                    target_.SetTexture(c.texture != nullptr ? c.texture->OnTarget() : nullptr);
                },
                [&](const DrawCommand& c) {
                    target_.DrawTriangleStrip(c.startVertex, c.primitiveCount);
                },
                [&](const TextCommand& c) {
                    // Text whose font has no counterpart on the target is left out; the rest of
                    // the frame goes on and still counts as sent.
                    if (Font* font = c.font->OnTarget()) {
                        font->DrawText(c.text.data(), static_cast<int32_t>(c.text.size()), c.rect,
                                       c.format, c.argb);
                    }
                },
            },
            command);
    }
    return !sceneRefused;
}

void FrameRecorder::Record(RecordedCommand command) {
    recording_.push_back(std::move(command));
}

// Takes ownership. With nothing recorded, the object is destroyed along with the parameter when
// the call returns.
void FrameRecorder::Dispose(std::unique_ptr<RecordedObject> object) {
    // Named by something still to be sent, it stays until the frame is sent; otherwise it goes
    // here and now.
    if (!recording_.empty()) released_.push_back(std::move(object));
}

void FrameRecorder::DisposeFinished() {
    released_.clear();
}

void FrameRecorder::SetRenderState(RenderState state, uint32_t value) {
    Record(RenderStateCommand{state, value});
}

// The target is not asked until Replay, so there is no refusal to report here.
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

void FrameRecorder::SetViewport(const Viewport& v) {
    Record(ViewportCommand{v.x, v.y, v.width, v.height, v.minZ, v.maxZ});
}

void FrameRecorder::SetTransform(TransformKind kind, const Matrix& matrix) {
    Record(TransformCommand{kind, matrix});
}

VertexBuffer* FrameRecorder::CreateVertexBuffer(uint32_t bytes) {
    auto* buffer = new RecordedVertexBuffer(*this, bytes, buffersMadeInFrame_++);
    Record(MakeBufferCommand{buffer->Name(), bytes, buffer});
    return buffer;
}

void FrameRecorder::SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) {
    // An unchecked downcast: the buffer must be null or come from this class's CreateVertexBuffer.
    // Null is recorded as name 0.
    auto* recorded = static_cast<RecordedVertexBuffer*>(buffer);
    Record(StreamSourceCommand{recorded != nullptr ? recorded->Name() : 0, offsetBytes, stride,
                               recorded});
}

void FrameRecorder::SetVertexFormat(VertexFormat format) {
    Record(VertexFormatCommand{format});
}

void FrameRecorder::SetTexture(Texture* texture) {
    auto* recorded = static_cast<RecordedTexture*>(texture);
    Record(TextureCommand{recorded != nullptr ? recorded->Name() : 0, recorded});
}

void FrameRecorder::DrawTriangleStrip(uint32_t startVertex, uint32_t primitiveCount) {
    Record(DrawCommand{startVertex, primitiveCount});
}

// Replays without comparing, even if nothing has changed. `frameNumber_` and `buffersMadeInFrame_`
// are left alone, so commands recorded after this still count towards the same frame, which
// SendFrame ends.
void FrameRecorder::Present() {
    lastSentValid_ = Replay(recording_);
    // Needs the result Replay just stored, so the flag may be set to false only after this;
    // otherwise a known state would be forgotten.
    AdvanceState(recording_);
    recording_.clear();
    DisposeFinished();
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
    // As for textures: null from the target is passed on as null.
    Font* font = target_.CreateFont(desc);
    return font != nullptr ? new RecordedFont(*this, font) : nullptr;
}
