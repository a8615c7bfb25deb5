// Window timers: each id has at most one schedule and one procedure.
#pragma once

#include <cstdint>

using TimerProcedure = void (*)();

// Arms timer `id` to fall due every `intervalMs` from now, calling `procedure` when its timer
// message is dispatched. Arming an id that runs replaces it and restarts its wait. Intervals
// under 10 ms act as 10 ms, so that no timer falls due more than a hundred times a second.
void ArmTimer(int32_t id, int32_t intervalMs, TimerProcedure procedure);

// Stops timer `id`; a timer message of it that waits is dropped. Stopping a stopped timer is a
// no-op.
void StopTimer(int32_t id);
