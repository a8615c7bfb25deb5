// morvek-probe: the real game on the SDL backend, reporting on stdout what the end-to-end tests
// and the benchmarks wait for: the messages the game receives, device resets, the first frame
// presented, what each presented frame shows where it changed (the screen, the menu's selection,
// the options page, the settings page's row, the player's settings), the fall times of a 50 ms
// timer, and the game's flags at the end. With --pad FIFO it also plugs in, works and pulls out
// one of SDL's virtual gamepads as the lines written to FIFO say (see VirtualPad below).
//
// It runs what the game's own main runs (SDL, StartGame, the loop, FinishGame) and watches from
// outside the game: the window-message and device callbacks are wrapped once registered, and
// each presentation is seen by linking with --wrap=SDL_GL_SwapWindow. Every line carries the
// monotonic clock in microseconds, comparable across processes.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "platform/callbacks.h"
#include "platform/messages.h"
#include "platform/sdl/sdl_startup.h"
#include "platform/timers.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "rules/settings_rows.h"
#include "shell/entry.h"
#include "shown_screen.h"

extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);
extern "C" SDL_GameController* __real_SDL_GameControllerOpen(int deviceIndex);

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
    static int32_t shownItem = -1, shownOption = -1, shownSettingRow = -1;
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
    if (SelectedSettingRow != shownSettingRow) {
        shownSettingRow = SelectedSettingRow;
        Report("setting-row", shownSettingRow);
    }
    static std::string shownSettings;
    std::string settings;
    for (const SettingRow& row : SettingRows) {
        settings += (settings.empty() ? "" : ",") + std::string(row.storedName) + "=" +
                    row.choices[static_cast<size_t>(CurrentChoice(row))].stored;
    }
    if (settings != shownSettings) {
        shownSettings = settings;
        Report("settings", settings.c_str());
    }
}

// A gamepad that the tests plug in while the game runs, driven by lines read between passes of
// the main loop: "attach", "detach", "button NAME 1|0" (NAME: south, east, start, up, down,
// left, right) and "axis x|y VALUE" (the left stick). Each line is reported as done with
// "pad LINE" once SDL has queued its events.
class VirtualPad {
  public:
    explicit VirtualPad(const char* fifo) : fd_(open(fifo, O_RDONLY | O_NONBLOCK)) {
        if (fd_ < 0) {
            std::fprintf(stderr, "morvek-probe: cannot read %s: %s\n", fifo, std::strerror(errno));
            std::exit(2);
        }
    }

    void TakeCommands() {
        char buffer[256];
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got > 0) {
            pending_.append(buffer, static_cast<size_t>(got));
        }
        for (size_t end = pending_.find('\n'); end != std::string::npos;
             end = pending_.find('\n')) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            Run(line);
            Report("pad", line.c_str());
        }
    }

  private:
    void Run(const std::string& line) {
        std::istringstream words(line);
        std::string command, name;
        int value = 0;
        words >> command >> name >> value;
        if (command == "attach") {
            SDL_VirtualJoystickDesc desc{};
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            desc.name = "morvek-probe pad";
            deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
            joystick_ = SDL_JoystickOpen(deviceIndex_);
        } else if (command == "detach") {
            SDL_JoystickClose(joystick_);
            joystick_ = nullptr;
            SDL_JoystickDetachVirtual(deviceIndex_);
        } else if (command == "button") {
            SDL_JoystickSetVirtualButton(joystick_, ButtonNamed(name), static_cast<Uint8>(value));
        } else if (command == "axis") {
            const int axis = name == "x" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
            SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
        }
        // Turn the new state into events now: a release and a press set before SDL next reads
        // the pad would cancel out and never reach the game.
        SDL_JoystickUpdate();
    }

    static int ButtonNamed(const std::string& name) {
        if (name == "south") {
            return SDL_CONTROLLER_BUTTON_A;
        }
        if (name == "east") {
            return SDL_CONTROLLER_BUTTON_B;
        }
        if (name == "start") {
            return SDL_CONTROLLER_BUTTON_START;
        }
        if (name == "up") {
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        }
        if (name == "down") {
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        }
        if (name == "left") {
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        }
        return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }

    int fd_;
    std::string pending_;
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;  // held so that its values can be set
};

}  // namespace

extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    __real_SDL_GL_SwapWindow(window);
    if (!sawFirstFrame) {
        sawFirstFrame = true;
        Report("first-frame");
    }
    ReportShownChanges();
}

// A pad's input reaches the game only once the game has opened it: a test waits for this line
// before it presses anything.
extern "C" SDL_GameController* __wrap_SDL_GameControllerOpen(int deviceIndex) {
    SDL_GameController* controller = __real_SDL_GameControllerOpen(deviceIndex);
    if (controller != nullptr) {
        Report("pad-opened");
    }
    return controller;
}

int main(int argc, char** argv) {
    const bool jitter = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
    const char* padFifo = argc > 2 && std::strcmp(argv[1], "--pad") == 0 ? argv[2] : nullptr;
    if (!StartSdl()) {
        return 1;
    }
    StartGame();
    FrameworkCallbacks& callbacks = RegisteredCallbacks();
    gameCallbacks = callbacks;
    callbacks.windowMessage = LogMessage;
    callbacks.deviceLost = LogDeviceLost;
    callbacks.deviceReset = LogDeviceReset;
    if (jitter) {
        ArmTimer(JitterTimer, JitterInterval, JitterTick);
    }

    std::optional<VirtualPad> pad;
    if (padFifo != nullptr) {
        pad.emplace(padFifo);
    }
    while (RunMainLoopIteration()) {
        if (pad) {
            pad->TakeCommands();
        }
    }
    Report("paused", (GameState.GameFlags & Paused) != 0 ? 1 : 0);
    const int32_t exitCode = FinishGame();
    StopSdl();
    return exitCode;
}
