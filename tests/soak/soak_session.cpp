// One soak session: the game played at random on the simulated platform, checked every iteration.
#include "soak_session.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game_invariants.h"
#include "platform/messages.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "platform/sim/sim_platform.h"
#include "random_player.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "shell/entry.h"
#include "state_dump.h"
#include "store/best_score.h"
#include "store/stored_number.h"

namespace {

// The running session. The simulated clock delivers its timers through a plain function, so the
// session it runs for lives here.
struct RunningSession {
    GameInvariants invariants;
    SessionResult result;
    bool loopEnded = false;
    bool failed = false;
    int32_t bestAtGameOver = 0;
};

RunningSession* Running = nullptr;

// One main-loop iteration, as the replay tool runs it, then the checks.
void Iterate() {
    RunningSession& run = *Running;
    if (run.loopEnded || run.failed) {
        return;
    }
    const uint32_t flagsBefore = GameState.GameFlags;
    run.invariants.BeforeIteration();
    ++run.result.iterations;
    run.loopEnded = !RunMainLoopIteration();
    const uint32_t flags = GameState.GameFlags;
    if ((flags & GameOver) != 0) {
        run.bestAtGameOver = std::max(run.bestAtGameOver, GameState.Score);
        if ((flagsBefore & GameOver) == 0) {
            ++run.result.gameOvers;
        }
    }
    if ((flagsBefore & MenuShown) == 0 && (flags & MenuShown) != 0) {
        ++run.result.menuTrips;
    }
    if ((flags & QuitRequested) != 0) {
        run.result.quitByMenu = true;
    }
    run.result.faults = run.invariants.AfterIteration();
    run.failed = !run.result.faults.empty();
}

void IterateWith(MessageKind kind, uint32_t key = 0, bool active = false) {
    Message message;
    message.kind = kind;
    message.key = key;
    message.active = active;
    sim::PostMessage(message);
    Iterate();
}

void Play(const PlayStep& step) {
    if (Running->loopEnded) {
        return;
    }
    switch (step.kind) {
        case PlayStep::KeyDown:
            IterateWith(MessageKind::KeyDown, step.value);
            break;
        case PlayStep::KeyUp:
            IterateWith(MessageKind::KeyUp, step.value);
            break;
        case PlayStep::Wait:
            sim::AdvanceClock(step.value, Iterate);
            break;
        case PlayStep::Frames:
            for (uint32_t i = 0; i < step.value; ++i) {
                Iterate();
            }
            break;
        case PlayStep::Deactivate:
        case PlayStep::Activate: {
            // The framework learns of the change as the message is sent, as in the replay tool.
            const bool active = step.kind == PlayStep::Activate;
            sim::SetActive(active);
            IterateWith(MessageKind::Activation, 0, active);
            break;
        }
        case PlayStep::Close:
            IterateWith(MessageKind::Quit);
            break;
    }
}

// The simulated platform as a fresh replay process has it; the game's own start state comes
// with StartGame.
void ResetSimulatedPlatform() {
    sim::Reset();
    sim::ResetFramework();
    sim::ResetMusic();
    // Long sessions render many frames: only the last one's calls are kept, as in the tool.
    sim::KeepLastFrameOnly(true);
}

std::string StoredRecord() {
    std::ifstream in(BestScoreFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Dump(const RunningSession& run) {
    const sim::MusicRecord& music = sim::Music();
    return DumpState(run.result.iterations, run.loopEnded,
                     {music.plays, music.stops, music.playing});
}

}  // namespace

SessionResult PlaySoakSession(uint32_t seed, int32_t record, const SessionLimits& limits) {
    std::ofstream(BestScoreFile, std::ios::binary | std::ios::trunc) << FormatStoredNumber(record);
    std::ostringstream script;
    script
        << "# A soak session; morvek-replay plays it again in a folder of the soak's game files.\n"
        << "# best-score " << record << "\nseed " << seed << "\nfiles .\n";

    RunningSession run;
    Running = &run;
    ResetSimulatedPlatform();
    StartGame(seed);
    run.invariants.StartSession();
    RandomPlayer player(seed);
    for (int32_t steps = 0; steps < limits.steps && !run.loopEnded && !run.failed &&
                            run.result.gameOvers < limits.gameOvers;
         ++steps) {
        const PlayStep step = player.NextStep();
        script << ScriptLine(step) << '\n';
        Play(step);
    }
    if (!run.loopEnded && !run.failed) {
        script << "close\n";
        Play({PlayStep::Close});
    }
    script << "dump\n";
    run.result.newGames = run.invariants.NewGames();
    run.result.lastDump = Dump(run);
    FinishGame();
    Running = nullptr;

    if (!run.failed) {
        const std::string expected = FormatStoredNumber(std::max(record, run.bestAtGameOver));
        const std::string stored = StoredRecord();
        if (stored != expected) {
            run.result.faults.push_back("the best-score file holds \"" + stored + "\", not \"" +
                                        expected + "\"");
        }
    }
    run.result.script = script.str();
    return run.result;
}
