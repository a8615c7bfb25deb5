// Start-up and the main loop: what is ready before the first message, what each pass does, and
// the two ways the loop ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/callbacks.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_music.h"
#include "platform/sim/sim_platform.h"
#include "platform/timer_table.h"
#include "render/frame_composition.h"
#include "render/playfield_drawing.h"
#include "render/screens.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "shell/device_callbacks.h"
#include "shell/entry.h"
#include "store/best_score.h"
#include "support/game_run.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/sound_cues.h"
#include "view/device_resources.h"

namespace {

// Queues a message for a later pass of the loop; the key stays 0 for kinds that carry none, such
// as Quit.
void Post(MessageKind kind, uint32_t key = 0) {
    Message message;
    message.kind = kind;
    message.key = key;
    sim::PostMessage(message);
}

}  // namespace

TEST_F(GameRunTest, StartUpLeavesTheLoadingScreenUpTheMusicPlayingAndAGameUnderneath) {
    StartWith({}, 1280, 800, 7);
    const sim::FrameworkRecord& framework = sim::Framework();
    EXPECT_TRUE(framework.initialised);
    EXPECT_FALSE(framework.cursorShown);
    EXPECT_EQ(framework.windowTitle, "Morvek-v1.0");
    EXPECT_EQ(framework.devicesCreated, 1);
    EXPECT_EQ(framework.backBuffer.width, 1280);
    EXPECT_EQ(framework.backBuffer.height, 800);
    // Start-up itself draws one frame, so the counts in the tests below begin at 1.
    EXPECT_EQ(framework.framesRendered, 1);

    const FrameworkCallbacks& callbacks = RegisteredCallbacks();
    EXPECT_EQ(callbacks.deviceCreated, OnDeviceCreated);
    EXPECT_EQ(callbacks.deviceReset, OnDeviceReset);
    EXPECT_EQ(callbacks.deviceLost, OnDeviceLost);
    EXPECT_EQ(callbacks.deviceDestroyed, OnDeviceDestroyed);
    EXPECT_EQ(callbacks.windowMessage, OnWindowMessage);
    EXPECT_EQ(callbacks.frameDraw, OnFrameDraw);
    EXPECT_EQ(callbacks.frameTick, OnFrameTick);
    EXPECT_EQ(MenuBranchOfFastDrop, MenuFastDropTick);
    EXPECT_EQ(UpdateBestScoreHook, UpdateBestScoreWithFanfare);
    EXPECT_EQ(RecordDateHook, BestScoreDate);

    EXPECT_EQ(sim::Music().plays, 1);
    EXPECT_TRUE(sim::Music().playing);
    EXPECT_EQ(sim::Music().lastLoadPath, "Sounds/background.mid");

    // Compares the whole word, so any other flag set during start-up would fail here too.
    EXPECT_EQ(GameState.GameFlags, Loading | MenuShown);
    for (const int32_t timer : {FastDropTimer, GravityTimer, SwayTimer}) {
        EXPECT_TRUE(GameTimers().Slot(timer)->armed) << timer;
    }
    // The background is the generator's first draw after the seed.
    std::srand(7);
    // Seeding again with the 7 passed to StartWith repeats the same sequence, so this draw equals
    // the game's own, in the range 0 to 2. An extra draw in start-up ahead of the background's
    // would break the match.
    EXPECT_EQ(GameState.BackgroundIndex, std::rand() % 3);
}

TEST_F(GameRunTest, WhileLoadingTheLoopNeverRendersAndFramesFollowOnceLoaded) {
    // The named file is left out of the game folder, so loading cannot finish and the Loading flag
    // stays up.
    StartWith({"Textures/LETTERS_tex/nitt.dds"});
    ::testing::internal::CaptureStderr();
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_TRUE(RunMainLoopIteration());
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sim::Framework().framesRendered, 1);
    EXPECT_NE(GameState.GameFlags & Loading, 0u);

    // The loader tries again a quarter of a second after its last try.
    WriteGameFiles(folder_.Path(), {}, "0");
    // Moves the simulated clock by exactly the retry delay, so the test does not have to wait.
    sim::SetClock(Milliseconds() + 250);
    EXPECT_TRUE(RunMainLoopIteration());
    EXPECT_EQ(GameState.GameFlags & Loading, 0u);
    // The pass that finishes loading does not draw; the count goes from 1 to 2 only on the pass
    // after it.
    EXPECT_EQ(sim::Framework().framesRendered, 1);
    EXPECT_TRUE(RunMainLoopIteration());
    EXPECT_EQ(sim::Framework().framesRendered, 2);

    // A waiting message goes before a frame.
    Post(MessageKind::KeyDown, KeyEscape);
    // One pass either handles a message or draws, so the count stays at 2 while the key takes
    // effect.
    EXPECT_TRUE(RunMainLoopIteration());
    EXPECT_EQ(sim::Framework().framesRendered, 2);
    EXPECT_EQ(GameState.GameFlags, MenuShown | Paused | EscPrompt);
}

TEST_F(GameRunTest, AQuitRequestStopsTheMusicAndEndsTheLoopBeforeTheNextMessage) {
    StartWith();
    GameState.GameFlags |= QuitRequested;
    // The key is there to show the order: the quit flag is looked at first, so the message is
    // still waiting afterwards and has left no input flag set.
    Post(MessageKind::KeyDown, KeyEnter);
    EXPECT_FALSE(RunMainLoopIteration());
    EXPECT_EQ(sim::Music().stops, 1);
    EXPECT_FALSE(sim::Music().playing);
    EXPECT_TRUE(sim::HasWaitingMessage());
    EXPECT_EQ(GameState.InputFlags, 0u);
}

// Unlike a quit request raised through the flags, a Quit message ends the loop without stopping
// the music.
TEST_F(GameRunTest, ClosingTheWindowEndsTheLoopWithTheMusicStillPlaying) {
    StartWith();
    Post(MessageKind::Quit);
    EXPECT_FALSE(RunMainLoopIteration());
    EXPECT_EQ(sim::Music().stops, 0);
    EXPECT_TRUE(sim::Music().playing);
}

TEST_F(GameRunTest, WithoutTheLoadingScreenThereIsNoDeviceAndTheLoopStillRuns) {
    ::testing::internal::CaptureStderr();
    // The capture has to begin before this call, because the failure is reported during start-up.
    StartWith({"Textures/interface/interface13.dds"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Could not create the device objects: "
                        "Textures/interface/interface13.dds: file not found.\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(CurrentDevice(), nullptr);
    // With no device the loop must still pass without using one. The textures then have nowhere to
    // load to, so Loading stays set.
    EXPECT_TRUE(RunMainLoopIteration());
    EXPECT_NE(GameState.GameFlags & Loading, 0u);
    EXPECT_EQ(FinishGame(), 1) << "the framework reported its failure";
}

TEST_F(GameRunTest, GameMainRunsUntilTheWindowClosesAndTearsEverythingDown) {
    // GameMain does its own start-up, so StartWith is not used and the folder and the simulated
    // parts are prepared here.
    WriteGameFiles(folder_.Path(), {}, "0");
    sim::Reset();
    sim::ResetFramework();
    sim::ResetMusic();
    // Posted before the call, because GameMain returns only when its loop ends; this message ends
    // it.
    Post(MessageKind::Quit);
    EXPECT_EQ(GameMain(), 0);
    EXPECT_TRUE(sim::Framework().shutDown);
    EXPECT_EQ(sim::Framework().objectsLeftAtDestruction, 0);
    EXPECT_EQ(sim::Music().liveObjects, 0);
}

TEST_F(GameRunTest, TheGameOverMessageComparesWithTheRecordAsItStoodWhenTheGameEnded) {
    StartWith();
    // The temporary stream closes at the end of the statement, so the record is in the file before
    // the game reads it.
    std::ofstream(BestScoreFile) << "1500";
    // Assigned, not or-ed in, so Loading and MenuShown are dropped and the next pass runs as a
    // game that is over.
    GameState.GameFlags = Started | GameOver;
    GameState.Score = 2000;
    ReportGameEvent(GameEventKind::GameEnded);
    // The record is copied at the event, before any pass can overwrite the file. Read afterwards
    // it would be 2000, and a score of 2000 would no longer seem to beat it.
    EXPECT_EQ(RecordWhenGameEnded, 1500);
    // The game-over passes then keep the new record; the message still knows it beat 1500.
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(RunMainLoopIteration());
    ::testing::internal::GetCapturedStderr();
    std::ifstream record(BestScoreFile);
    // Reads the whole file, the empty braces standing for the end iterator, so leftover digits or
    // a trailing newline would fail the comparison.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(record), {}), "2000");
    EXPECT_EQ(RecordWhenGameEnded, 1500);
}
