// The simulated framework: the order of the game's callbacks through a device's life, failed
// creations, frames on the virtual clock, inactivity and a lost device.
#include "platform/sim/sim_framework.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/callbacks.h"
#include "platform/clock.h"
#include "platform/sim/sim_platform.h"

namespace {

// The tests register their own callbacks with the simulated framework and check when, in what
// order and with what values they run. Each callback appends a line to this shared list, Tick also
// keeps the times it was given, and two flags decide whether Created and Reset succeed. SetUp
// restores the framework, the callbacks, the list and the flags. Start then brings up a 1280 x 800
// device and empties the list, so a test sees only what happens afterwards.
std::vector<std::string> events;
bool createdSucceeds = true, resetSucceeds = true;
// Both values start at -1, which no test expects, so a Tick that never ran cannot pass for a time
// of zero.
double lastTime = -1;
float lastElapsed = -1;

std::string Size(const BackBufferDesc& b) {
    return std::to_string(b.width) + "x" + std::to_string(b.height);
}

bool Created(Device& device, const BackBufferDesc& b, std::string& why) {
    events.push_back("created " + Size(b));
    device.CreateTexture(DdsImage{{DdsLevel{1, 1, {0, 0, 0, 0}}}});  // held to the end
    if (!createdSucceeds) {
        // This reason comes back inside the framework's message on stderr, which adds the full
        // stop.
        why = "picture.dds: file not found";
    }
    return createdSucceeds;
}
bool Reset(Device&, const BackBufferDesc& b) {
    events.push_back("reset " + Size(b));
    return resetSucceeds;
}
void Lost() {
    events.push_back("lost");
}
void Destroyed() {
    events.push_back("destroyed");
}
void Tick(Device&, double time, float elapsed) {
    events.push_back("tick");
    lastTime = time;
    lastElapsed = elapsed;
}
void Draw(Device&, double, float) {
    events.push_back("draw");
}

class SimFramework : public ::testing::Test {
  protected:
    // The refused-device test also calls this at the head of each case, so it must give a fresh
    // state without relying on TearDown having run.
    void SetUp() override {
        sim::Reset();
        sim::ResetFramework();
        RegisteredCallbacks() = FrameworkCallbacks{};
        SetDeviceCreatedCallback(Created);
        SetDeviceResetCallback(Reset);
        SetDeviceLostCallback(Lost);
        SetDeviceDestroyedCallback(Destroyed);
        SetFrameTickCallback(Tick);
        SetFrameDrawCallback(Draw);
        events.clear();
        createdSucceeds = resetSucceeds = true;
    }
    void TearDown() override {
        sim::ResetFramework();
        // The callbacks are global, so they are cleared here to keep later tests in the same
        // program from calling them.
        RegisteredCallbacks() = FrameworkCallbacks{};
    }

    void Start() {
        InitFramework();
        CreateGameWindow("Morvek-v1.0");
        ASSERT_TRUE(CreateFullScreenDevice(1280, 800));
        events.clear();
    }
};

}  // namespace

TEST_F(SimFramework, MakesTheDeviceThroughTheGamesCallbacksInOrder) {
    InitFramework();
    SetCursorInFullScreen(false);
    EXPECT_TRUE(CreateGameWindow("Morvek-v1.0"));
    EXPECT_TRUE(CreateFullScreenDevice(1280, 800));
    EXPECT_EQ(events, (std::vector<std::string>{"created 1280x800", "reset 1280x800"}));
    const sim::FrameworkRecord& record = sim::Framework();
    EXPECT_EQ(record.windowTitle, "Morvek-v1.0");
    EXPECT_FALSE(record.cursorShown);
    ASSERT_NE(sim::FrameworkDevice(), nullptr);
    EXPECT_EQ(CurrentDevice(), sim::FrameworkDevice());
    EXPECT_EQ(sim::FrameworkDevice()->Width(), 1280);
    EXPECT_EQ(sim::FrameworkDevice()->Height(), 800);
    EXPECT_EQ(ExitCode(), 0);
}

// A device the game refused draws no frame, and is kept to the end, when the game's own
// callbacks release what it made on it.
TEST_F(SimFramework, ARefusedDeviceSaysWhyDrawsNothingAndIsReleasedAtTheEnd) {
    // Each case stops one step further on. A width of 0 fails before any callback, so shutdown
    // calls none either. A refusal by Created skips Reset, and shutdown then calls only destroyed.
    // A refusal by Reset comes after the creation succeeded, so shutdown calls both lost and
    // destroyed.
    const struct {
        const char* name;
        int32_t width;
        bool created, reset;
        std::vector<std::string> events;
        std::string message;
        std::vector<std::string> eventsAtShutdown;
    } cases[] = {
        {"no size",
         0,
         true,
         true,
         {},
         "Could not create the device: the desktop size is unknown.\n",
         {}},
        {"created",
         640,
         false,
         true,
         {"created 640x480"},
         "Could not create the device objects: picture.dds: file not found.\n",
         {"destroyed"}},
        {"reset",
         640,
         true,
         false,
         {"created 640x480", "reset 640x480"},
         "Could not reset the device objects.\n",
         {"lost", "destroyed"}},
    };
    for (const auto& c : cases) {
        SetUp();
        CreateGameWindow("Morvek-v1.0");
        createdSucceeds = c.created;
        resetSucceeds = c.reset;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(CreateFullScreenDevice(c.width, 480)) << c.name;
        // The window title is the prefix of the message.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Morvek-v1.0: " + c.message);
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(CurrentDevice(), nullptr) << c.name;
        EXPECT_EQ(ExitCode(), 1) << c.name;

        // The list is emptied here and compared only after shutdown, so the lost device and the
        // frame in between must add no callback of their own.
        events.clear();
        sim::LoseDevice();
        RenderOneFrame();
        EXPECT_EQ(sim::Framework().framesRendered, 0) << c.name;
        ShutdownFramework();
        EXPECT_EQ(events, c.eventsAtShutdown) << c.name;
    }
}

TEST_F(SimFramework, AFrameTicksDrawsAndPresentsOnTheVirtualClock) {
    // The clock reads 1000 when the device is made and 3000 at the first frame, so Tick gets (3000
    // - 1000) / 1000 = 2.0 seconds.
    sim::SetClock(1000);
    Start();
    sim::SetClock(3000);
    RenderOneFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"tick", "draw"}));
    EXPECT_DOUBLE_EQ(lastTime, 2.0);
    // The first frame has no earlier one to measure from, so its elapsed time is 0 although the
    // clock moved on.
    EXPECT_EQ(lastElapsed, 0.0f);
    // Present is the last entry in the log, so it comes after the draw callback.
    EXPECT_TRUE(std::holds_alternative<PresentCommand>(sim::FrameworkDevice()->Log().back()));

    sim::SetClock(3250);
    sim::SetActive(false);
    RenderOneFrame();
    // Elapsed time runs from the previous frame: (3250 - 3000) / 1000 = 0.25. The inactive frame
    // is still drawn and presented.
    EXPECT_FLOAT_EQ(lastElapsed, 0.25f);
    EXPECT_EQ(Milliseconds(), 3250u);  // the inactive wait is counted, not waited
    EXPECT_EQ(sim::Framework().waits, 1);
    EXPECT_EQ(sim::Framework().framesRendered, 2);
    EXPECT_EQ(sim::FrameworkDevice()->Totals().presents, 2u);
    sim::SetFramesPerSecond(42.5f);
    EXPECT_EQ(FramesPerSecond(), 42.5f);
}

TEST_F(SimFramework, ALostDeviceIsResetBeforeTheNextFrame) {
    Start();
    sim::LoseDevice();
    RenderOneFrame();
    // One call does it all: it reports the loss, resets at the same size and then runs the frame.
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "reset 1280x800", "tick", "draw"}));
    EXPECT_EQ(sim::Framework().deviceResets, 1);
    EXPECT_EQ(sim::Framework().waits, 1);

    events.clear();
    sim::LoseDevice();
    resetSucceeds = false;
    ::testing::internal::CaptureStderr();
    RenderOneFrame();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Could not reset"), std::string::npos);
    // When the reset fails, the call ends without a tick or a draw.
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "reset 1280x800"}));
    resetSucceeds = true;
    RenderOneFrame();
    // Over the failed call and the one after it, the count rises by one in all, from 1 to 2.
    EXPECT_EQ(sim::Framework().deviceResets, 2);
    // The first and third calls rendered; the failed one between them is not counted.
    EXPECT_EQ(sim::Framework().framesRendered, 2);
}

TEST_F(SimFramework, ShutdownCallsLostThenDestroyedAndCountsWhatTheGameStillHeld) {
    Start();
    ShutdownFramework();
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "destroyed"}));
    EXPECT_EQ(CurrentDevice(), nullptr);
    // The one object is the texture that Created makes and never releases.
    EXPECT_EQ(sim::Framework().objectsLeftAtDestruction, 1);
    EXPECT_TRUE(sim::Framework().shutDown);
    RenderOneFrame();
    // Still the two entries from shutdown: a frame asked for afterwards calls nothing.
    EXPECT_EQ(events.size(), 2u);
}
