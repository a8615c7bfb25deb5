// Reading commands of one kind back from the recording device's log with the viewport each
// was given in.
#pragma once

#include <variant>
#include <vector>

#include "platform/device_commands.h"

template <typename Command>
struct Placed {
    const Command* command;
    Viewport viewport;  // empty before the log's first viewport
};

template <typename Command>
std::vector<Placed<Command>> WithViewports(const std::vector<DeviceCommand>& log) {
    std::vector<Placed<Command>> placed;
    Viewport current;
    for (const DeviceCommand& command : log) {
        if (const auto* viewport = std::get_if<ViewportCommand>(&command)) {
            current = viewport->viewport;
        }
        if (const auto* match = std::get_if<Command>(&command)) {
            placed.push_back({match, current});
        }
    }
    return placed;
}
