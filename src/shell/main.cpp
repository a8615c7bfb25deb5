// The game's program: SDL started around the game's own entry point.
#include "platform/sdl/sdl_startup.h"
#include "shell/entry.h"

int main() {
    if (!StartSdl()) return 1;
    const int32_t exitCode = GameMain();
    StopSdl();
    return exitCode;
}
