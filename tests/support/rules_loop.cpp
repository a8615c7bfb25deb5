// Runs the rules on the simulated platform the way the main loop runs them.
#include "support/rules_loop.h"

#include <cstdlib>

#include "platform/messages.h"
#include "platform/sim/sim_platform.h"
#include "platform/timer_table.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "shell/entry.h"

// Drives the rules on the simulated clock: a start resets the platform, then the program's state,
// and Wait hands RunRulesIteration to the clock as it moves on, so game time passes without real
// waiting.
void StartRulesFromScratch(unsigned seed) {
    sim::Reset();
    ResetProgramToStart();
    std::srand(seed);
}

void EnterPlay() {
    GameState.GameFlags &= ~(MenuShown | Loading);
    GameState.GameFlags |= Started;
}

void RunRulesIteration() {
    GameClockTick();
    Message message;
    // One message at most is taken a pass; a second waits for the next.
    if (TakeMessage(message)) {
        DispatchMessage(message);
    }
}

void Wait(uint32_t ms) {
    sim::AdvanceClock(ms, RunRulesIteration);
}

int32_t ArmedInterval(int32_t timerId) {
    const TimerSlot* slot = GameTimers().Slot(timerId);
    return slot != nullptr && slot->armed ? slot->requestedInterval : -1;
}
