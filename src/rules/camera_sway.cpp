// The camera's slow sideways sway, one step per SwayTimer tick.
#include "rules/game_timers.h"

float SwayOffset = 0.0f;
int32_t SwayDirection = 1;

// The bounds are strict, so the camera turns 251 units from home.
void SwayTimerProcedure() {
    if (!PlayGate()) {
        return;
    }
    if (SwayDirection == 1) {
        SwayOffset -= 1.0f;
        if (SwayOffset < -SwayRange) {
            SwayDirection = 0;
        }
    } else {
        SwayOffset += 1.0f;
        if (SwayOffset > SwayRange) {
            SwayDirection = 1;
        }
    }
}
