// The stand-ins the game holds for the frame recorder's target objects.
#include "platform/recorded_objects.h"

#include <cstring>
#include <memory>

#include "platform/frame_recorder.h"

namespace {

// Names of buffers made in earlier frames, apart from the ordinals of the frame's own.
constexpr ObjectName OlderBuffer = ObjectName{1} << 63;

// The copy doesn't compare sizes, so `bytes` may be no longer than the size the buffer was made
// with.
void Fill(VertexBuffer* buffer, const std::vector<uint8_t>& bytes) {
    if (buffer == nullptr) {
        return;
    }
    void* memory = buffer->Lock();
    // An empty vector may hand out a null pointer, which memcpy must not get even for zero bytes.
    if (memory != nullptr && !bytes.empty()) {
        std::memcpy(memory, bytes.data(), bytes.size());
    }
    buffer->Unlock();
}

}  // namespace

RecordedVertexBuffer::RecordedVertexBuffer(FrameRecorder& recorder, uint32_t bytes,
                                           uint32_t ordinalInFrame)
    : recorder_(recorder),
      id_(recorder.NextObjectName()),
      frameMade_(recorder.FrameNumber()),
      ordinalInFrame_(ordinalInFrame),
      bytes_(bytes) {
    recorder_.Register(this);
}

RecordedVertexBuffer::~RecordedVertexBuffer() {
    recorder_.Unregister(this);
    ReleaseObject(onTarget_);
}

void* RecordedVertexBuffer::Lock() {
    recorder_.Record(LockCommand{Name()});
    return bytes_.empty() ? nullptr : bytes_.data();
}

void RecordedVertexBuffer::Unlock() {
    recorder_.RecordUnlock(Name(), bytes_);
}

void RecordedVertexBuffer::Release() {
    recorder_.Record(ReleaseObjectCommand{ObjectKind::VertexBuffer, Name()});
    recorder_.Dispose(std::unique_ptr<RecordedObject>(this));
}

// Ordinal 0 gives name 1 in the frame the buffer was made in; in later frames the same buffer,
// with id 5, is named 0x8000000000000005.
ObjectName RecordedVertexBuffer::Name() const {
    return frameMade_ == recorder_.FrameNumber() ? ordinalInFrame_ + 1 : OlderBuffer | id_;
}

// `bytes_` is copied only when the buffer is made; later changes reach an existing one through
// Upload.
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

RecordedTexture::RecordedTexture(FrameRecorder& recorder, Texture* onTarget)
    : recorder_(recorder), id_(recorder.NextObjectName()), onTarget_(onTarget) {
    recorder_.Register(this);
}

RecordedTexture::~RecordedTexture() {
    recorder_.Unregister(this);
    ReleaseObject(onTarget_);
}

void RecordedTexture::Release() {
    recorder_.Dispose(std::unique_ptr<RecordedObject>(this));
}

RecordedFont::RecordedFont(FrameRecorder& recorder, Font* onTarget)
    : recorder_(recorder), id_(recorder.NextObjectName()), onTarget_(onTarget) {
    recorder_.Register(this);
}

RecordedFont::~RecordedFont() {
    recorder_.Unregister(this);
    ReleaseObject(onTarget_);
}

void RecordedFont::DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                            uint32_t argb) {
    if (text == nullptr) {
        return;
    }
    // A negative length means the text ends at its zero; otherwise exactly `length` bytes are
    // taken and no terminator is needed.
    const size_t size = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    recorder_.Record(TextCommand{id_, std::string(text, size), rect, format, argb});
}

void RecordedFont::Release() {
    recorder_.Dispose(std::unique_ptr<RecordedObject>(this));
}
