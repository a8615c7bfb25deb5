// The simulated settings folder: only what a test names.
#include "platform/sim/sim_config_folder.h"

#include "platform/config_folder.h"

namespace {

std::string& ConfigFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string PlayerConfigFolder() {
    return ConfigFolder();
}

namespace sim {

void SetConfigFolder(const std::string& folder) {
    ConfigFolder() = folder;
}

}  // namespace sim
