// Where the player's settings are kept: the desktop's folder for every program's settings.
#pragma once

#include <string>

// The folder the settings of the player's programs live in ($XDG_CONFIG_HOME, else
// ~/.config), which may not exist yet. Empty when the game keeps no settings on this platform,
// or no such folder can be named (the backend has then said why on stderr, once).
std::string PlayerConfigFolder();

// The rule for that folder, given the environment: `xdgConfigHome` when it is an absolute path,
// else `home` + "/.config" when `home` is absolute, else empty. Either may be null (unset).
std::string ConfigFolderFrom(const char* xdgConfigHome, const char* home);
