// The framework's wait for a frame slot. It ends early for input and timers, so the loop never
// sleeps through a key press and timers fire on time.
#pragma once

class FramePacer;

// Sleeps until `pacer`'s next slot; ends early, returning false, when input or a timer message
// waits (messages go before frames). True once the slot is due.
bool WaitForFrameSlot(const FramePacer& pacer);
