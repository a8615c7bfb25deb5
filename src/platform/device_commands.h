// The device calls as values: the one list that both recording devices keep, the frame recorder
// to replay onto the GL device and the simulated device for the tests to read.
//
// Objects are named by numbers the recording device gives them (0 is none). Two commands are
// equal when they ask the same of the device; two lists are equal when they draw the same
// picture from the same device state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/device.h"

using ObjectName = uint64_t;

enum class ObjectKind { VertexBuffer, Texture, Font };

struct RenderStateCommand {
    RenderState state;
    uint32_t value;
    bool operator==(const RenderStateCommand&) const = default;
};
struct BeginSceneCommand {
    bool accepted = true;  // false: the device refused the scene, and nothing was drawn in it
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
    Viewport viewport;
    bool operator==(const ViewportCommand&) const = default;
};
struct TransformCommand {
    TransformKind kind;
    Matrix matrix;
    bool operator==(const TransformCommand&) const = default;
};
// `name` is 0 when the device could not make the object.
struct CreateObjectCommand {
    ObjectKind kind;
    ObjectName name;
    uint32_t bytes = 0;  // of a vertex buffer
    bool operator==(const CreateObjectCommand&) const = default;
};
struct ReleaseObjectCommand {
    ObjectKind kind;
    ObjectName name;
    bool operator==(const ReleaseObjectCommand&) const = default;
};
struct LockCommand {
    ObjectName buffer;
    bool operator==(const LockCommand&) const = default;
};
// The bytes the buffer holds from here on are the recording device's to keep.
struct UnlockCommand {
    ObjectName buffer;
    bool operator==(const UnlockCommand&) const = default;
};
struct StreamSourceCommand {
    ObjectName buffer;
    uint32_t offsetBytes, stride;
    bool operator==(const StreamSourceCommand&) const = default;
};
struct VertexFormatCommand {
    VertexFormat format;
    bool operator==(const VertexFormatCommand&) const = default;
};
struct TextureCommand {
    ObjectName texture;
    bool operator==(const TextureCommand&) const = default;
};
struct DrawCommand {
    uint32_t startVertex, primitiveCount;
    bool operator==(const DrawCommand&) const = default;
};
struct TextCommand {
    ObjectName font;
    std::string text;
    TextRect rect;
    uint32_t format, argb;
    bool operator==(const TextCommand&) const = default;
};
struct PresentCommand {
    bool operator==(const PresentCommand&) const = default;
};

using DeviceCommand =
    std::variant<RenderStateCommand, BeginSceneCommand, EndSceneCommand, ClearCommand,
                 ViewportCommand, TransformCommand, CreateObjectCommand, ReleaseObjectCommand,
                 LockCommand, UnlockCommand, StreamSourceCommand, VertexFormatCommand,
                 TextureCommand, DrawCommand, TextCommand, PresentCommand>;

// The commands of one kind in a list, in order.
template <typename Command>
std::vector<const Command*> CommandsOf(const std::vector<DeviceCommand>& commands) {
    std::vector<const Command*> found;
    for (const DeviceCommand& command : commands) {
        if (const Command* match = std::get_if<Command>(&command)) {
            found.push_back(match);
        }
    }
    return found;
}

// What a list of commands leaves set on the device for the next: the last command of each
// setting. A slot is empty while unknown.
class DeviceState {
  public:
    void Apply(const DeviceCommand& command);
    void Forget() { slots_ = {}; }
    bool operator==(const DeviceState&) const = default;

  private:
    static constexpr size_t RenderStateCount = static_cast<size_t>(RenderState::CullBackFaces) + 1;
    static constexpr size_t TransformSlot = RenderStateCount;  // world, view, projection
    static constexpr size_t ViewportSlot = TransformSlot + 3;
    static constexpr size_t StreamSlot = ViewportSlot + 1;
    static constexpr size_t FormatSlot = StreamSlot + 1;
    static constexpr size_t TextureSlot = FormatSlot + 1;
    std::array<std::optional<DeviceCommand>, TextureSlot + 1> slots_;
};
