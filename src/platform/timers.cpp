// The window-timer calls, over the shared schedule and the backend's clock.
#include "platform/timers.h"

#include "platform/clock.h"
#include "platform/timer_table.h"

void ArmTimer(int32_t id, int32_t intervalMs, TimerProcedure procedure) {
    GameTimers().Arm(id, intervalMs, procedure, UnwrappedMilliseconds());
}

void StopTimer(int32_t id) {
    GameTimers().Stop(id);
}
