// The rule that names the folder of the player's settings.
#include "platform/config_folder.h"

namespace {

// The desktop's rule: a relative path in these variables is not to be used.
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

std::string ConfigFolderFrom(const char* xdgConfigHome, const char* home) {
    if (IsAbsolute(xdgConfigHome)) {
        return xdgConfigHome;
    }
    if (IsAbsolute(home)) {
        return std::string(home) + "/.config";
    }
    return "";
}
