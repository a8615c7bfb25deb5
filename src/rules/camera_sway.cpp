// The camera's slow sideways sway, one step per SwayTimer tick.
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "view/screen_layout.h"

int32_t SwayDirection = 1;

// The bounds are single-precision and strict, so the camera turns 251 units from home.
void SwayTimerProcedure() {
    if (!PlayGate()) return;
    float& cameraX = ScreenLayout.CameraX;
    if (SwayDirection == 1) {
        cameraX -= 1.0f;
        if (cameraX < ScreenLayout.CameraHomeX - SwayRange) SwayDirection = 0;
    } else {
        cameraX += 1.0f;
        if (cameraX > ScreenLayout.CameraHomeX + SwayRange) SwayDirection = 1;
    }
}
