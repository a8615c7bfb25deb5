// The SDL message queue: input before timers, one message per due timer, paced idle passes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/messages.h"
#include "platform/sdl/framework_state.h"
#include "platform/timer_table.h"
#include "platform/timers.h"

namespace {

// Arming a timer takes a procedure, but these tests look only at the messages, so it does nothing.
void Procedure() {}

// The event starts zeroed and is copied into SDL's queue, so a local is enough. SDL allows pushing
// from another thread, which the last test does.
void PushKey(Uint32 type, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
}

// Takes messages until none waits, in a few words each.
std::vector<std::string> TakeAll() {
    std::vector<std::string> taken;
    Message message;
    // Ends at the first call that finds no message, so timers that fall due while it runs may
    // still be included.
    while (TakeMessage(message)) {
        switch (message.kind) {
            case MessageKind::KeyDown:
                taken.push_back("down " + std::to_string(message.key));
                break;
            case MessageKind::KeyUp:
                taken.push_back("up " + std::to_string(message.key));
                break;
            case MessageKind::Timer:
                taken.push_back("timer " + std::to_string(message.timerId));
                break;
            default:
                // Keeps an unexpected message in the list, so a comparison fails instead of
                // passing over it.
                taken.push_back("other");
                break;
        }
    }
    return taken;
}

class MessageQueue : public ::testing::Test {
  protected:
    // Events and timers only: without the video part no window is made, and the tests push their
    // own input.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER), 0); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        // The framework state, the timers and SDL's queue are shared by the whole process, so each
        // test clears what an earlier one may have left.
        Framework() = FrameworkState{};
        GameTimers().StopAll();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { GameTimers().StopAll(); }
};

}  // namespace

TEST_F(MessageQueue, InputFirstThenOneMessagePerDueTimerHoweverLate) {
    // Timer 1 is armed before timer 0, yet 0 is expected first: timers due together come in the
    // order of their ids.
    ArmTimer(1, 10, Procedure);
    ArmTimer(0, 10, Procedure);
    // Both timers are three intervals overdue when the loop comes back.
    SDL_Delay(35);
    PushKey(SDL_KEYDOWN, SDLK_LEFT);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    PushKey(SDL_KEYUP, SDLK_LEFT);
    // SDLK_LEFT arrives as key 37. The exposed event yields no message, and neither timer sends
    // three messages for its three missed intervals.
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"down 37", "up 37", "timer 0", "timer 1"}));

    // Each falls due again one interval after its delivery.
    SDL_Delay(15);
    // Timer 1 is due by now as well, but stopping it before its message is taken cancels the
    // delivery.
    StopTimer(1);
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"timer 0"}));
}

TEST_F(MessageQueue, AnIdlePassThatDrawsNoFrameWaitsForTheNextSlot) {
    Framework().pacer = FramePacer(30.0);
    Framework().pacer.FrameStarted(FrameworkNowMs());
    Message message;
    // The first idle pass after a frame goes at once; the next one waits for the slot.
    EXPECT_FALSE(TakeMessage(message));
    // The end of the slot is fixed as a point in time before the call, since the time left shrinks
    // while the call waits.
    const double slot = FrameworkNowMs() + Framework().pacer.UntilNextSlotMs(FrameworkNowMs());
    EXPECT_FALSE(TakeMessage(message));
    EXPECT_GE(FrameworkNowMs(), slot);
}

TEST_F(MessageQueue, TheIdleWaitEndsForATimerOrAKey) {
    // The next slot is so far off that a prompt return can only come from the timer or the key.
    Framework().pacer = FramePacer(60000.0);
    Framework().pacer.FrameStarted(FrameworkNowMs());
    Message message;
    // Uses up the one idle pass that goes at once, so the calls below really wait.
    EXPECT_FALSE(TakeMessage(message));

    ArmTimer(3, 20, Procedure);
    ASSERT_TRUE(TakeMessage(message));
    EXPECT_EQ(message.kind, MessageKind::Timer);
    EXPECT_EQ(message.timerId, 3);
    // Otherwise it would fall due again after 20 ms and could be taken in place of the key.
    StopTimer(3);

    std::thread typist([] {
        // The delay lets the main thread enter its wait first, so the key has to wake it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        PushKey(SDL_KEYDOWN, SDLK_p);
    });
    const bool taken = TakeMessage(message);
    // Joined before the assertion, which returns from the test when it fails: destroying a thread
    // that is still joinable ends the process.
    typist.join();
    ASSERT_TRUE(taken);
    EXPECT_EQ(message.kind, MessageKind::KeyDown);
    // SDLK_p is the lower-case 0x70; the message carries the upper-case code 0x50.
    EXPECT_EQ(message.key, 0x50u);
}

// SDL's virtual joystick, plugged in while the queue runs: its presses come as pad keys, several
// from one event each in turn and all before a due timer, and pulling it out lets go of them.
TEST_F(MessageQueue, APadPluggedInWhileTheGameRunsComesAsKeysAndGoesWithItsReleases) {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    EXPECT_EQ(TakeAll(), std::vector<std::string>{}) << "plugging in is no key";
    ASSERT_EQ(Framework().pads.pads.size(), 1u);
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(Framework().pads.pads[0].controller);

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    ArmTimer(2, 10, Procedure);
    SDL_Delay(15);
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"down 206", "down 196", "timer 2"}));
    StopTimer(2);

    // From right to left in one move: the release and the press come from one event.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"up 206", "down 205"}));

    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex), 0);
    const std::vector<std::string> released = TakeAll();
    EXPECT_EQ(std::count(released.begin(), released.end(), "up 205"), 1);
    EXPECT_EQ(std::count(released.begin(), released.end(), "up 196"), 1);
    EXPECT_EQ(released.size(), 2u);
    EXPECT_TRUE(Framework().pads.pads.empty());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
