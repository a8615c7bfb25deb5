// The stand-ins the game holds for the target device's buffers, textures and fonts.
#include "platform/sdl/recorded_commands.h"

#include <cstring>
#include <memory>

#include "platform/sdl/frame_recorder.h"

namespace {

// Names of buffers made in earlier frames, apart from the ordinals of the frame's own.
constexpr uint64_t OlderBuffer = uint64_t{1} << 63;

void Fill(VertexBuffer* buffer, const std::vector<uint8_t>& bytes) {
    if (buffer == nullptr) return;
    void* memory = buffer->Lock();
    if (memory != nullptr && !bytes.empty()) std::memcpy(memory, bytes.data(), bytes.size());
    buffer->Unlock();
}

}  // namespace

RecordedVertexBuffer::RecordedVertexBuffer(FrameRecorder& recorder, uint32_t bytes,
                                           uint32_t ordinalInFrame)
    : recorder_(recorder),
      id_(recorder.NextObjectId()),
      frameMade_(recorder.FrameNumber()),
      ordinalInFrame_(ordinalInFrame),
      bytes_(bytes) {}

RecordedVertexBuffer::~RecordedVertexBuffer() {
    ReleaseObject(onTarget_);
}

void* RecordedVertexBuffer::Lock() {
    return bytes_.empty() ? nullptr : bytes_.data();
}

// The command takes a copy of all the bytes, so a later Lock and write in the same frame can't
// alter a fill already recorded.
void RecordedVertexBuffer::Unlock() {
    recorder_.Record(FillBufferCommand{Name(), bytes_, this});
}

// The release is recorded first, while the object surely exists; Dispose then takes ownership, so
// nothing here may touch the object afterwards.
void RecordedVertexBuffer::Release() {
    recorder_.Record(ReleaseBufferCommand{Name(), this});
    recorder_.Dispose(std::unique_ptr<RecordedObject>(this));
}

// One is added because name 0 means no buffer: the frame's first, ordinal 0, is named 1. Once the
// frame number moves on, the same buffer with id 5 is named 2^63 + 5, which no ordinal can reach.
uint64_t RecordedVertexBuffer::Name() const {
    return frameMade_ == recorder_.FrameNumber() ? ordinalInFrame_ + 1 : OlderBuffer | id_;
}

// Only a newly made buffer is filled here; an existing one is returned with whatever Upload last
// put in it.
VertexBuffer* RecordedVertexBuffer::OnTarget(Device& target) {
    if (onTarget_ == nullptr) {
        onTarget_ = target.CreateVertexBuffer(static_cast<uint32_t>(bytes_.size()));
        Fill(onTarget_, bytes_);
    }
    return onTarget_;
}

void RecordedVertexBuffer::Upload(Device& target, const std::vector<uint8_t>& bytes) {
    if (onTarget_ == nullptr) {
        onTarget_ = target.CreateVertexBuffer(static_cast<uint32_t>(bytes_.size()));
    }
    Fill(onTarget_, bytes);
}

// Takes over a texture already made on the target and releases it in the destructor.
RecordedTexture::RecordedTexture(FrameRecorder& recorder, Texture* onTarget)
    : recorder_(recorder), id_(recorder.NextObjectId()), onTarget_(onTarget) {}

RecordedTexture::~RecordedTexture() {
    ReleaseObject(onTarget_);
}

// Unlike a vertex buffer's, this release isn't recorded as a command.
void RecordedTexture::Release() {
    recorder_.Dispose(std::unique_ptr<RecordedObject>(this));
}

RecordedFont::RecordedFont(FrameRecorder& recorder, Font* onTarget)
    : recorder_(recorder), id_(recorder.NextObjectId()), onTarget_(onTarget) {}

RecordedFont::~RecordedFont() {
    ReleaseObject(onTarget_);
}

void RecordedFont::DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                            uint32_t argb) {
    if (text == nullptr) return;
    // A negative length means the text ends at its null; a length of 3 records "Sco" from "Score".
    // The command owns its copy, so the caller's text may change afterwards.
    const size_t size = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    recorder_.Record(TextCommand{id_, std::string(text, size), rect, format, argb, this});
}

void RecordedFont::Release() {
    recorder_.Dispose(std::unique_ptr<RecordedObject>(this));
}

// Each setting overwrites its own slot, so only the last one counts; draws, clears, text and
// buffer commands match no branch and leave the state alone.
void DeviceState::Apply(const RecordedCommand& command) {
    if (const auto* state = std::get_if<RenderStateCommand>(&command)) {
        slots_[static_cast<size_t>(state->state)] = command;
    } else if (const auto* transform = std::get_if<TransformCommand>(&command)) {
        // The kind is an offset into three slots, so its values must stay within 0 to 2 or they
        // would land on the viewport's slot.
        slots_[TransformSlot + static_cast<size_t>(transform->kind)] = command;
    } else if (std::holds_alternative<ViewportCommand>(command)) {
        slots_[ViewportSlot] = command;
    } else if (std::holds_alternative<StreamSourceCommand>(command)) {
        slots_[StreamSlot] = command;
    } else if (std::holds_alternative<VertexFormatCommand>(command)) {
        slots_[FormatSlot] = command;
    } else if (std::holds_alternative<TextureCommand>(command)) {
        slots_[TextureSlot] = command;
    }
}
