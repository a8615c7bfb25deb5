// What a list of device commands leaves set on the device.
#include "platform/device_commands.h"

// Files each command that sets something in the slot of its setting, over the one before, so two
// states compare equal when their last settings match. Draws, clears, scene and object commands
// leave the slots alone.
void DeviceState::Apply(const DeviceCommand& command) {
    if (const auto* state = std::get_if<RenderStateCommand>(&command)) {
        slots_[static_cast<size_t>(state->state)] = command;
    } else if (const auto* transform = std::get_if<TransformCommand>(&command)) {
        // Transforms follow the five render states: Projection, kind 2, lands in slot 7.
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
