// Running a replay script: the real start-up and main loop on the simulated platform.
#include "replay_run.h"

#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/sdl/offscreen_gl.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "platform/sim/sim_platform.h"
#include "platform/sim/sim_sound_effects.h"
#include "quoted_token.h"
#include "shell/entry.h"
#include "state_dump.h"

namespace {

// The virtual clock's deliveries run the loop through a plain function, so the run's progress
// lives here.
int64_t Iterations = 0;
bool LoopEnded = false;
Device* ShotDevice = nullptr;
std::filesystem::path ShotFolder;
bool ShotsWritten = true;

// Once the loop has ended, nothing runs any more.
void Iterate() {
    if (LoopEnded) {
        return;
    }
    ++Iterations;
    if (!RunMainLoopIteration()) {
        LoopEnded = true;
    }
}

void IterateWith(const Message& message) {
    if (LoopEnded) {
        return;
    }
    sim::PostMessage(message);
    Iterate();
}

// A key or quit message.
void IterateWithKind(MessageKind kind, uint32_t key = 0) {
    Message message;
    message.kind = kind;
    message.key = key;
    IterateWith(message);
}

// The framework learns of the change as the message is sent, before the game takes it.
void IterateWithActivation(bool active) {
    if (LoopEnded) {
        return;
    }
    sim::SetActive(active);
    Message message;
    message.kind = MessageKind::Activation;
    message.active = active;
    IterateWith(message);
}

void Dump(FILE* dumps) {
    const sim::MusicRecord& music = sim::Music();
    const ReplayMusicCounts counts{music.plays, music.stops, music.playing};
    std::fprintf(dumps, "%s\n", DumpState(Iterations, LoopEnded, counts).c_str());
    std::fflush(dumps);
}

// One line: the effects asked for since the last such line, oldest first.
void PrintSounds(FILE* dumps) {
    std::string line = "{\"sounds\": [";
    const std::vector<sim::EffectRequest> requests = sim::TakeEffectRequests();
    for (size_t i = 0; i < requests.size(); ++i) {
        const sim::EffectRequest& request = requests[i];
        line += (i == 0 ? "" : ", ") + std::string("{\"time\": ") + std::to_string(request.time) +
                ", \"file\": " + QuotedToken(request.path) +
                ", \"volume\": " + std::to_string(request.volumePercent) + "}";
    }
    std::fprintf(dumps, "%s]}\n", line.c_str());
    std::fflush(dumps);
}

// The real device's picture holds the last frame presented.
void TakeShot(const ReplayCommand& command) {
    std::vector<uint8_t> rgba;
    int32_t width = 0, height = 0;
    const std::filesystem::path file = ShotFolder / command.file;
    if (ReadBackFrame(*ShotDevice, rgba, width, height) &&
        WritePng(file.c_str(), rgba, width, height)) {
        return;
    }
    std::fprintf(stderr, "line %d: cannot write %s\n", command.line,
                 QuotedToken(command.file).c_str());
    ShotsWritten = false;
}

void DeliverTimer(const ReplayCommand& command) {
    if (LoopEnded) {
        return;
    }
    const int32_t id = static_cast<int32_t>(command.value);
    if (!sim::PostTimerMessage(id)) {
        std::fprintf(stderr, "line %d: timer %d is not armed; the line does nothing\n",
                     command.line, id);
        return;
    }
    Iterate();
}

void RunCommand(const ReplayCommand& command, FILE* dumps) {
    switch (command.kind) {
        case ReplayCommandKind::KeyDown:
            IterateWithKind(MessageKind::KeyDown, command.value);
            break;
        case ReplayCommandKind::KeyUp:
            IterateWithKind(MessageKind::KeyUp, command.value);
            break;
        case ReplayCommandKind::Timer:
            DeliverTimer(command);
            break;
        case ReplayCommandKind::Deactivate:
            IterateWithActivation(false);
            break;
        case ReplayCommandKind::Activate:
            IterateWithActivation(true);
            break;
        case ReplayCommandKind::Idle:
            Iterate();
            break;
        case ReplayCommandKind::Close:
            IterateWithKind(MessageKind::Quit);
            break;
        case ReplayCommandKind::At:
            sim::SetClock(command.value);
            break;
        case ReplayCommandKind::Wait:
            sim::AdvanceClock(command.value, Iterate);
            break;
        case ReplayCommandKind::Frames:
            for (uint32_t i = 0; i < command.value && !LoopEnded; ++i) {
                Iterate();
            }
            break;
        case ReplayCommandKind::Dump:
            Dump(dumps);
            break;
        case ReplayCommandKind::Sounds:
            PrintSounds(dumps);
            break;
        case ReplayCommandKind::Shot:
            TakeShot(command);
            break;
    }
}

}  // namespace

bool RunReplayScript(const ReplayScript& script, FILE* dumps, Device* drawWith,
                     const std::filesystem::path& shotFolder) {
    ShotDevice = drawWith;
    ShotFolder = shotFolder;
    // Set before the game makes its device, so every object has its real counterpart.
    sim::ForwardDeviceCallsTo(drawWith);
    sim::Reset();
    // Long runs render many frames: only the last one's calls are kept.
    sim::KeepLastFrameOnly(true);
    sim::SetDesktopSize(script.screenWidth, script.screenHeight);
    sim::SetClock(script.startClock);
    StartGame(script.seed);
    for (const ReplayCommand& command : script.commands) {
        RunCommand(command, dumps);
    }
    FinishGame();
    return ShotsWritten;
}
