// Starting and stopping SDL with only the subsystems a keyboard-only game uses.
#pragma once

// Video (with its events) and the timer. Game controllers and haptics stay off: probing them
// costs seconds at start on some machines. The music engine opens audio itself. False, after
// telling the player why, when SDL cannot start.
bool StartSdl();
void StopSdl();
