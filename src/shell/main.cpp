// The game's program: its options answered, or SDL started around the game's own entry point.
#include <cstdio>

#include "platform/sdl/sdl_startup.h"
#include "shell/command_line.h"
#include "shell/entry.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = HandleCommandLine(argc, argv, stdout, stderr)) {
        return *status;
    }
    if (!StartSdl()) {
        return 1;
    }
    const int32_t exitCode = GameMain();
    StopSdl();
    return exitCode;
}
