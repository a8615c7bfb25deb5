// Switches of the GL device for tests and benchmarks, which compare it with its plain form and
// time it to the last pixel.
#pragma once

class Device;

// With batching off every draw goes to GL on its own, in the same state and order. `device`
// must come from CreateGlDevice.
void SetGlDeviceBatching(Device& device, bool batching);

// Sends everything drawn so far and waits until GL has finished it, so a frame's time includes
// the rendering, not only the sending.
void FinishGlDevice(Device& device);
