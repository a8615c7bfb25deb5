// The game's device objects over the device's life, as the framework calls them back.
#pragma once

// The lost callback, when the objects were reset since the last loss.
void LoseDeviceObjects();
// The reset callback; a refusal is a failure the framework cannot recover from.
bool ResetDeviceObjects();
// The lost and destroyed callbacks, then the device and its context go.
void DestroyDevice();
