// The folder of the player's settings, from the environment, or the account when HOME is unset.
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/config_folder.h"

namespace {

// A session without HOME (started by a service, say) still has the account's home folder.
const char* HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* account = getpwuid(getuid());
    return account != nullptr ? account->pw_dir : nullptr;
}

}  // namespace

std::string PlayerConfigFolder() {
    static bool said = false;
    std::string folder = ConfigFolderFrom(std::getenv("XDG_CONFIG_HOME"), HomeFolder());
    if (folder.empty() && !said) {
        said = true;
        std::fprintf(stderr,
                     "No folder for the settings: neither XDG_CONFIG_HOME nor a home folder is "
                     "set; the settings are not kept\n");
    }
    return folder;
}
