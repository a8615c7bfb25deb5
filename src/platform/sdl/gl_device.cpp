// The entry points to the GL device for the framework, the tools and the tests.
#include "platform/sdl/gl_device.h"

#include <cstdio>
#include <string>

#include "platform/sdl/gl_device_options.h"
#include "platform/sdl/gl_graphics_device.h"

// Makes, drives and destroys the GL device for callers that know it only as a Device.
// CreateGlDevice hands ownership to the caller, or prints the reason and returns null. The calls
// that take a reference cast it to GlDevice unchecked and pass straight on, so they must be given
// a device made here.
Device* CreateGlDevice(int32_t width, int32_t height) {
    std::string error;
    std::unique_ptr<GlDevice> device = GlDevice::Create(width, height, error);
    if (!device) {
        std::fprintf(stderr, "morvek: no GL device: %s\n", error.c_str());
    }
    return device.release();
}

void PresentGlDevice(Device& device, int32_t drawableWidth, int32_t drawableHeight) {
    static_cast<GlDevice&>(device).PresentTo(drawableWidth, drawableHeight);
}

// Null is accepted, since deleting it does nothing.
void DestroyGlDevice(Device* device) {
    delete device;
}

void SetGlDeviceBatching(Device& device, bool batching) {
    static_cast<GlDevice&>(device).SetBatching(batching);
}

void SetGlDeviceOmissions(Device& device, bool omitting) {
    static_cast<GlDevice&>(device).SetOmissions(omitting);
}

void SetGlDeviceBlockSampling(Device& device, bool sampling) {
    static_cast<GlDevice&>(device).SetBlockSampling(sampling);
}

void FinishGlDevice(Device& device) {
    static_cast<GlDevice&>(device).Finish();
}

void CountGlDeviceFragments(Device& device, std::vector<FragmentPass>* passes) {
    static_cast<GlDevice&>(device).CountFragments(passes);
}
