// The game's callbacks over one device's life.
#include "platform/device_lifecycle.h"

#include "platform/callbacks.h"

// Runs the registered callbacks in pairs over a device's life, with two flags remembering which
// closing callback is still owed. Begin sets the first and goes on through Reset, which sets the
// second; Lose and End settle them.
bool DeviceLifecycle::Begin(Device& device, const BackBufferDesc& backBuffer,
                            std::string& failure) {
    device_ = &device;
    backBuffer_ = backBuffer;
    // Set before the callback runs, so End still calls destroyed after a refusal.
    destroyedOwed_ = true;
    const DeviceCreatedCallback created = RegisteredCallbacks().deviceCreated;
    std::string why;
    if (created != nullptr && !created(device, backBuffer, why)) {
        failure = "Could not create the device objects" + (why.empty() ? "" : ": " + why) + ".";
        return false;
    }
    return Reset(failure);
}

void DeviceLifecycle::Lose() {
    if (!lostOwed_) {
        return;
    }
    // Cleared first, so End after Lose doesn't call the lost callback twice.
    lostOwed_ = false;
    if (RegisteredCallbacks().deviceLost != nullptr) {
        RegisteredCallbacks().deviceLost();
    }
}

bool DeviceLifecycle::Reset(std::string& failure) {
    if (device_ == nullptr) {
        return false;
    }
    // Owed even when refused: the callback may have made some of its objects first.
    lostOwed_ = true;
    const DeviceResetCallback reset = RegisteredCallbacks().deviceReset;
    // With no reset callback registered, the device counts as accepted.
    usable_ = reset == nullptr || reset(*device_, backBuffer_);
    if (!usable_) {
        failure = "Could not reset the device objects.";
    }
    return usable_;
}

void DeviceLifecycle::End() {
    Lose();
    if (destroyedOwed_ && RegisteredCallbacks().deviceDestroyed != nullptr) {
        RegisteredCallbacks().deviceDestroyed();
    }
    *this = DeviceLifecycle{};
}
