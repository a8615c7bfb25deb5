// Registration of the game's framework callbacks, and the dispatch of messages to them.
#include "platform/callbacks.h"

#include "platform/timer_table.h"

// Keeps the game's callbacks in one table, which the setters fill and DispatchMessage reads. The
// table is a local static, made with every pointer null on the first call, so a setter works
// however early it runs. A second registration replaces the first, and registering null removes
// it.
FrameworkCallbacks& RegisteredCallbacks() {
    static FrameworkCallbacks callbacks;
    return callbacks;
}

void SetDeviceCreatedCallback(DeviceCreatedCallback c) {
    RegisteredCallbacks().deviceCreated = c;
}
void SetDeviceResetCallback(DeviceResetCallback c) {
    RegisteredCallbacks().deviceReset = c;
}
void SetDeviceLostCallback(DeviceLostCallback c) {
    RegisteredCallbacks().deviceLost = c;
}
void SetDeviceDestroyedCallback(DeviceDestroyedCallback c) {
    RegisteredCallbacks().deviceDestroyed = c;
}
void SetWindowMessageCallback(WindowMessageCallback c) {
    RegisteredCallbacks().windowMessage = c;
}
void SetFrameDrawCallback(FrameCallback c) {
    RegisteredCallbacks().frameDraw = c;
}
void SetFrameTickCallback(FrameCallback c) {
    RegisteredCallbacks().frameTick = c;
}
void SetWindowModeCallback(WindowModeCallback c) {
    RegisteredCallbacks().windowMode = c;
}

void DispatchMessage(const Message& message) {
    // A timer message ends here either way: one that arrives after its timer was disarmed is
    // dropped, and the window callback is not told of it.
    if (message.kind == MessageKind::Timer) {
        const TimerSlot* slot = GameTimers().Slot(message.timerId);
        if (slot != nullptr && slot->armed && slot->procedure != nullptr) {
            slot->procedure();
        }
        return;
    }
    if (RegisteredCallbacks().windowMessage != nullptr) {
        RegisteredCallbacks().windowMessage(message);
    }
}
