// Switches of the GL device for tests and benchmarks, which compare it with its plain form and
// time it to the last pixel.
#pragma once

#include <vector>

#include "platform/sdl/gl_fragment_counter.h"

class Device;

// With batching off every draw goes to GL on its own, in the same state and order. `device`
// must come from CreateGlDevice.
void SetGlDeviceBatching(Device& device, bool batching);

// With omissions off every clear, draw and blend is made, even one that provably changes no pixel
// (a clear repeating what its pixels hold, an opaque draw repeating the draw just before it, the
// blending of a large opaque picture).
void SetGlDeviceOmissions(Device& device, bool omitting);

// With block sampling off, DXT textures made from now on are decoded to pixels on the CPU, as
// where GL cannot sample their blocks, instead of being stored as their blocks.
void SetGlDeviceBlockSampling(Device& device, bool sampling);

// Sends everything drawn so far and waits until GL has finished it, so a frame's time includes
// the rendering, not only the sending.
void FinishGlDevice(Device& device);

// Counts the fragments of every pass drawn from now on into `passes`, one entry appended per
// pass, each complete once its scene has ended; null stops counting.
void CountGlDeviceFragments(Device& device, std::vector<FragmentPass>* passes);
