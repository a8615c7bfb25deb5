// A switch of the GL device for tests and benchmarks, which compare it with its plain form.
#pragma once

class Device;

// With batching off every draw goes to GL on its own, in the same state and order. `device`
// must come from CreateGlDevice.
void SetGlDeviceBatching(Device& device, bool batching);
