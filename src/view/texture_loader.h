// Loading the textures: the loading screen's with the device, the others while it is shown.
#pragma once

#include <string>

class Device;

// Starts reading every texture file ahead, in the order they are loaded, so that the loads find
// them decoded: call before the window and the device are made.
void ReadTexturesAhead();
// Stops reading ahead and drops what was read; part of ResetViewToStart.
void StopReadingTexturesAhead();
// Loads the loading screen's texture, forgetting what earlier devices' tries met; false,
// naming the file and its fault in `why`, when it cannot.
bool LoadLoadingScreen(Device& device, std::string& why);
// Loads the 30 textures besides interface texture 13 into the slots still empty, in order, up to
// the first that fails; true when all are in. A try within 250 ms of the last does nothing.
bool LoadRemainingTextures(Device& device);
// Back to program start: no try made, no problem named; part of ResetViewToStart.
void ResetTextureLoaderToStart();
