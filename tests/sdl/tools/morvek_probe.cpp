// morvek-probe: the real game on the SDL backend, reporting on stdout what the end-to-end tests
// and the benchmarks wait for: the messages the game receives, device resets, the first frame
// presented, what each presented frame shows where it changed (the screen, the menu's selection,
// the options screen's value), the fall times of a 50 ms timer, and the game's flags at the end.
//
// It runs what the game's own main runs (SDL, StartGame, the loop, FinishGame) and watches from
// outside the game: the window-message and device callbacks are wrapped once registered, and
// each presentation is seen by linking with --wrap=SDL_GL_SwapWindow. Every line carries the
// monotonic clock in microseconds, comparable across processes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/callbacks.h"
#include "platform/messages.h"
#include "platform/sdl/sdl_startup.h"
#include "platform/timers.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "shell/entry.h"
#include "shown_screen.h"

struct SDL_Window;
extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);

namespace {

// A slot above the game's eight timers, so the game's own schedule is untouched.
constexpr int32_t JitterTimer = 15;
constexpr int32_t JitterInterval = 50;

FrameworkCallbacks gameCallbacks;
bool sawFirstFrame = false;

long long NowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void Report(const char* what, const char* detail = nullptr) {
    if (detail == nullptr) {
        std::printf("%lld %s\n", NowMicroseconds(), what);
    } else {
        std::printf("%lld %s %s\n", NowMicroseconds(), what, detail);
    }
    std::fflush(stdout);
}

void Report(const char* what, long long value) {
    Report(what, std::to_string(value).c_str());
}

void LogMessage(const Message& message) {
    switch (message.kind) {
        case MessageKind::KeyDown:
            Report("key-down", message.key);
            break;
        case MessageKind::KeyUp:
            Report("key-up", message.key);
            break;
        case MessageKind::Activation:
            Report("activation", message.active ? 1 : 0);
            break;
        default:
            break;
    }
    gameCallbacks.windowMessage(message);
}

void LogDeviceLost() {
    Report("device-lost");
    gameCallbacks.deviceLost();
}

bool LogDeviceReset(Device& device, const BackBufferDesc& backBuffer) {
    Report("device-reset");
    return gameCallbacks.deviceReset(device, backBuffer);
}

void JitterTick() {
    Report("timer");
}

// Reports what the frame just presented shows, where it differs from the frame before.
void ReportShownChanges() {
    static const char* shownScreen = nullptr;
    static int32_t shownItem = -1, shownOption = -1;
    const char* screen = ShownScreen(GameState.GameFlags);
    if (shownScreen == nullptr || std::strcmp(screen, shownScreen) != 0) {
        shownScreen = screen;
        Report("screen", screen);
    }
    if (SelectedMenuItem != shownItem) {
        shownItem = SelectedMenuItem;
        Report("menu-item", shownItem);
    }
    if (OptionValue != shownOption) {
        shownOption = OptionValue;
        Report("option", shownOption);
    }
}

}  // namespace

extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    __real_SDL_GL_SwapWindow(window);
    if (!sawFirstFrame) {
        sawFirstFrame = true;
        Report("first-frame");
    }
    ReportShownChanges();
}

int main(int argc, char** argv) {
    const bool jitter = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
    if (!StartSdl()) return 1;
    StartGame();
    FrameworkCallbacks& callbacks = RegisteredCallbacks();
    gameCallbacks = callbacks;
    callbacks.windowMessage = LogMessage;
    callbacks.deviceLost = LogDeviceLost;
    callbacks.deviceReset = LogDeviceReset;
    if (jitter) ArmTimer(JitterTimer, JitterInterval, JitterTick);

    while (RunMainLoopIteration()) {
    }
    Report("paused", (GameState.GameFlags & Paused) != 0 ? 1 : 0);
    const int32_t exitCode = FinishGame();
    StopSdl();
    return exitCode;
}
