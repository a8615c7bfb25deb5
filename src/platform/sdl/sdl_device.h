// The game's device on the SDL window: its end, which the framework's shutdown also calls.
#pragma once

// The lost and destroyed callbacks as the game is owed them, then the device and the GL device
// under it go; the GL context stays for the next device.
void DestroyDevice();
