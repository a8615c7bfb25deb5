// Control of the simulated settings folder: none unless a test names one, so that neither the
// replay tool nor a test ever reads or writes the player's real settings.
#pragma once

#include <string>

namespace sim {

// The folder PlayerConfigFolder gives from now on; empty (as after sim::Reset) for none.
void SetConfigFolder(const std::string& folder);

}  // namespace sim
