// What a frame recording holds: the device calls in order, and the stand-ins the game holds in
// place of the target device's buffers, textures and fonts.
//
// Two recordings are equal when they would draw the same picture: commands compare by value,
// objects by a name that does not change from frame to frame (never by address).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/device.h"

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
    uint64_t Name() const;
    // The target's buffer, made and filled with the current bytes when there is none yet.
    VertexBuffer* OnTarget(Device& target);
    // Fills the target's buffer, made if need be, with `bytes`.
    void Upload(Device& target, const std::vector<uint8_t>& bytes);

  private:
    FrameRecorder& recorder_;
    uint64_t id_;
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

    uint64_t Name() const { return id_; }
    Texture* OnTarget() const { return onTarget_; }

  private:
    FrameRecorder& recorder_;
    uint64_t id_;
    Texture* onTarget_;
};

class RecordedFont final : public Font, public RecordedObject {
  public:
    RecordedFont(FrameRecorder& recorder, Font* onTarget);
    ~RecordedFont() override;
    void DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                  uint32_t argb) override;
    void Release() override;

    uint64_t Name() const { return id_; }
    Font* OnTarget() const { return onTarget_; }

  private:
    FrameRecorder& recorder_;
    uint64_t id_;
    Font* onTarget_;
};

// One command per device call. The object pointers are for replaying the frame just recorded;
// comparisons look only at the names.
struct RenderStateCommand {
    RenderState state;
    uint32_t value;
    bool operator==(const RenderStateCommand&) const = default;
};
struct BeginSceneCommand {
    bool operator==(const BeginSceneCommand&) const = default;
};
struct EndSceneCommand {
    bool operator==(const EndSceneCommand&) const = default;
};
struct ClearCommand {
    bool target;
    uint32_t argb;
    float depth;
    bool operator==(const ClearCommand&) const = default;
};
struct ViewportCommand {
    uint32_t x, y, width, height;
    float minZ, maxZ;
    bool operator==(const ViewportCommand&) const = default;
};
struct TransformCommand {
    TransformKind kind;
    Matrix matrix;
    bool operator==(const TransformCommand& other) const {
        return kind == other.kind && matrix == other.matrix;
    }
};
struct MakeBufferCommand {
    uint64_t name;
    uint32_t bytes;
    RecordedVertexBuffer* buffer;
    bool operator==(const MakeBufferCommand& other) const {
        return name == other.name && bytes == other.bytes;
    }
};
struct FillBufferCommand {
    uint64_t name;
    std::vector<uint8_t> bytes;
    RecordedVertexBuffer* buffer;
    bool operator==(const FillBufferCommand& other) const {
        return name == other.name && bytes == other.bytes;
    }
};
struct ReleaseBufferCommand {
    uint64_t name;
    RecordedVertexBuffer* buffer;
    bool operator==(const ReleaseBufferCommand& other) const { return name == other.name; }
};
struct StreamSourceCommand {
    uint64_t name;  // 0: no buffer
    uint32_t offsetBytes, stride;
    RecordedVertexBuffer* buffer;
    bool operator==(const StreamSourceCommand& other) const {
        return name == other.name && offsetBytes == other.offsetBytes && stride == other.stride;
    }
};
struct VertexFormatCommand {
    VertexFormat format;
    bool operator==(const VertexFormatCommand&) const = default;
};
struct TextureCommand {
    uint64_t name;  // 0: no texture
    RecordedTexture* texture;
    bool operator==(const TextureCommand& other) const { return name == other.name; }
};
struct DrawCommand {
    uint32_t startVertex, primitiveCount;
    bool operator==(const DrawCommand&) const = default;
};
struct TextCommand {
    uint64_t name;
    std::string text;
    TextRect rect;
    uint32_t format, argb;
    RecordedFont* font;
    bool operator==(const TextCommand& other) const {
        return name == other.name && text == other.text && rect.left == other.rect.left &&
               rect.top == other.rect.top && rect.right == other.rect.right &&
               rect.bottom == other.rect.bottom && format == other.format && argb == other.argb;
    }
};

using RecordedCommand =
    std::variant<RenderStateCommand, BeginSceneCommand, EndSceneCommand, ClearCommand,
                 ViewportCommand, TransformCommand, MakeBufferCommand, FillBufferCommand,
                 ReleaseBufferCommand, StreamSourceCommand, VertexFormatCommand, TextureCommand,
                 DrawCommand, TextCommand>;

// What a frame leaves set on the device for the next one: the last command of each setting.
// A slot is empty while unknown. Two frames with the same commands draw the same picture when
// they start from the same state.
class DeviceState {
  public:
    void Apply(const RecordedCommand& command);
    void Forget() { slots_ = {}; }
    bool operator==(const DeviceState&) const = default;

  private:
    static constexpr size_t RenderStateCount =
        static_cast<size_t>(RenderState::DestinationBlend) + 1;
    static constexpr size_t TransformSlot = RenderStateCount;  // world, view, projection
    static constexpr size_t ViewportSlot = TransformSlot + 3;
    static constexpr size_t StreamSlot = ViewportSlot + 1;
    static constexpr size_t FormatSlot = StreamSlot + 1;
    static constexpr size_t TextureSlot = FormatSlot + 1;
    std::array<std::optional<RecordedCommand>, TextureSlot + 1> slots_;
};
