// The key handlers and activation: held bits, immediate moves and repeat timers, pause, Esc, R.
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/sim/sim_platform.h"
#include "platform/timer_table.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/menu_state.h"
#include "rules/movement.h"
#include "rules/player_settings.h"
#include "shell/entry.h"
#include "support/field_text.h"

namespace {

bool Armed(int32_t id) {
    return GameTimers().Slot(id)->armed;
}
int32_t Interval(int32_t id) {
    return GameTimers().Slot(id)->requestedInterval;
}
// Compared before and after a key, it tells whether the timer was restarted, which the armed flag
// and the interval would not show when both stay the same.
uint32_t Generation(int32_t id) {
    return GameTimers().Slot(id)->generation;
}

// A game under way: started, not paused, the menu closed, the piece free to move both ways.
class KeyboardTest : public ::testing::Test {
  protected:
    // GameFlags is set after NewGame, so each test begins in play whatever flags the new game
    // left.
    void SetUp() override {
        sim::Reset();
        ResetProgramToStart();
        std::srand(1);
        NewGame();
        GameState.GameFlags = Started;
        // The tests count on single steps to either side. A piece against a wall would make them
        // fail for the wrong reason, so a failure here skips the test's body.
        ASSERT_TRUE(CanMoveLeft());
        ASSERT_TRUE(CanMoveRight());
        column_ = GameState.CurrentPiece.Column;
    }

    // Where the new piece stands before any key; the tests measure its moves from here.
    int32_t column_ = 0;
};

}  // namespace

TEST_F(KeyboardTest, HoldingLeftMovesOnceThenLeavesTheRestToTheRepeatTimer) {
    OnKeyDown(KeyLeftArrow);
    EXPECT_EQ(GameState.CurrentPiece.Column, column_ - 1);
    EXPECT_EQ(GameState.InputFlags, LeftHeld);
    ASSERT_TRUE(Armed(RepeatLeftTimer));
    EXPECT_EQ(Interval(RepeatLeftTimer), PlayerSettings.KeyRepeatDelayMs) << "the first wait";

    // The platform's key repeats neither move nor restart the timer.
    const uint32_t generation = Generation(RepeatLeftTimer);
    OnKeyDown(KeyLeftArrow);
    OnKeyDown(KeyLeftArrow);
    EXPECT_EQ(GameState.CurrentPiece.Column, column_ - 1);
    EXPECT_EQ(Generation(RepeatLeftTimer), generation);

    // The release must stop the timer as well as clear the bit, or the piece would go on moving
    // with no key held.
    OnKeyUp(KeyLeftArrow);
    EXPECT_EQ(GameState.InputFlags, 0u);
    EXPECT_FALSE(Armed(RepeatLeftTimer));
}

TEST_F(KeyboardTest, BothArrowsHeldRunBothRepeatTimers) {
    // With a delay of 0 the first wait is not taken from the player's setting: at level 21 both
    // timers are armed with 40 at once.
    PlayerSettings.KeyRepeatDelayMs = 0;
    GameState.Level = 21;
    OnKeyDown(KeyLeftArrow);
    OnKeyDown(KeyRightArrow);
    // Left took the piece to column_ - 1 and Right brought it back, so the second arrow acts at
    // once though the first is still held.
    EXPECT_EQ(GameState.CurrentPiece.Column, column_);
    EXPECT_EQ(GameState.InputFlags, LeftHeld | RightHeld);
    EXPECT_EQ(Interval(RepeatLeftTimer), 40);
    EXPECT_EQ(Interval(RepeatRightTimer), 40);

    OnKeyUp(KeyLeftArrow);
    EXPECT_FALSE(Armed(RepeatLeftTimer));
    EXPECT_TRUE(Armed(RepeatRightTimer));
    EXPECT_EQ(GameState.InputFlags, RightHeld);
}

TEST_F(KeyboardTest, ArrowsMoveNothingWhilePausedOrInTheMenuButStillArmTheRepeat) {
    for (const uint32_t flags : {Started | Paused, MenuShown | Started}) {
        sim::Reset();
        GameState.GameFlags = flags;
        // The first round leaves both arrows held. Without this the second round's key-downs would
        // count as key repeats, which arm nothing.
        GameState.InputFlags = 0;
        OnKeyDown(KeyLeftArrow);
        OnKeyDown(KeyRightArrow);
        EXPECT_EQ(GameState.CurrentPiece.Column, column_) << flags;
        EXPECT_EQ(GameState.InputFlags, LeftHeld | RightHeld) << flags;
        EXPECT_TRUE(Armed(RepeatLeftTimer)) << flags;
        EXPECT_TRUE(Armed(RepeatRightTimer)) << flags;
    }
}

TEST_F(KeyboardTest, OnTheOptionsScreenArrowsAreHeldBeforeTheirActionSoNoRepeatStarts) {
    // With the options screen open the key-downs change only the held bits. In the test above, the
    // menu without a screen still armed both timers.
    GameState.GameFlags = MenuShown | OptionsScreen | SubScreen;
    OnKeyDown(KeyLeftArrow);
    OnKeyDown(KeyRightArrow);
    EXPECT_EQ(GameState.InputFlags, LeftHeld | RightHeld);
    EXPECT_FALSE(Armed(RepeatLeftTimer));
    EXPECT_FALSE(Armed(RepeatRightTimer));
}

TEST_F(KeyboardTest, TheFirstKeyOfANewGameStartsItAndDoesItsOwnAction) {
    // No flags at all is the start prompt. The key sets Started and then still moves the piece
    // left within the same call.
    GameState.GameFlags = 0;
    OnKeyDown(KeyLeftArrow);
    EXPECT_EQ(GameState.GameFlags, Started);
    EXPECT_EQ(GameState.CurrentPiece.Column, column_ - 1);
}

TEST_F(KeyboardTest, UpTurnsThePieceOnlyOutsideTheMenu) {
    // Turns the piece once directly to learn the expected result, then puts it back, so that both
    // key-downs below start from the same piece.
    const Piece before = GameState.CurrentPiece;
    RotatePiece();
    const Piece turned = GameState.CurrentPiece;
    GameState.CurrentPiece = before;

    GameState.GameFlags = MenuShown;
    OnKeyDown(KeyUpArrow);
    // The whole record is compared, so a change of column, colour or letters would show as well as
    // one of shape.
    EXPECT_EQ(std::memcmp(&GameState.CurrentPiece, &before, sizeof(Piece)), 0);
    EXPECT_EQ(GameState.InputFlags, UpHeld);

    GameState.GameFlags = Started;
    // UpHeld is still set from the key-down in the menu, and the piece turns all the same: unlike
    // Left and Right, Up acts even when it is already held.
    OnKeyDown(KeyUpArrow);
    EXPECT_EQ(std::memcmp(&GameState.CurrentPiece, &turned, sizeof(Piece)), 0);
}

namespace {

// Each row: the flags before a key-down, the key, the flags after it.
struct FlagCase {
    const char* story;
    uint32_t before;
    uint32_t key;
    uint32_t after;
};

// GoogleTest finds this by the argument's namespace and prints the story for a failing row instead
// of the raw bytes of the struct.
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << c.story;
}

// Takes its set-up from KeyboardTest, so each row gets its own new game before its flags are put
// in place.
class KeyFlags : public KeyboardTest, public ::testing::WithParamInterface<FlagCase> {};

}  // namespace

TEST_P(KeyFlags, SetTheScreenBitsAsThePlayerExpects) {
    GameState.GameFlags = GetParam().before;
    OnKeyDown(GetParam().key);
    EXPECT_EQ(GameState.GameFlags, GetParam().after) << GetParam().story;
}

// The flags are compared whole, so a row also shows that no other bit moved. Esc on the best-score
// screen clears BestScoreScreen and SubScreen, then acts as at launch and adds Paused and
// EscPrompt. On the options screen with GameOver set, the second step is to open the menu, which
// is already shown, so only the two screen bits go.
INSTANTIATE_TEST_SUITE_P(
    Stories, KeyFlags,
    ::testing::Values(
        FlagCase{"Esc in play opens the leave prompt", Started, KeyEscape,
                 Started | Paused | EscPrompt},
        FlagCase{"Esc at the leave prompt opens the menu, the game paused underneath",
                 Started | Paused | EscPrompt, KeyEscape, Started | Paused | EscPrompt | MenuShown},
        FlagCase{"P at the leave prompt resumes", Started | Paused | EscPrompt, KeyP, Started},
        FlagCase{"P in play pauses without the prompt", Started, KeyP, Started | Paused},
        FlagCase{"Esc while paused does nothing", Started | Paused, KeyEscape, Started | Paused},
        FlagCase{"P while paused resumes", Started | Paused, KeyP, Started},
        FlagCase{"Esc at game over opens the menu", Started | GameOver, KeyEscape,
                 Started | GameOver | MenuShown},
        FlagCase{"Esc in the menu at launch pauses the game underneath", MenuShown | Loading,
                 KeyEscape, MenuShown | Loading | Paused | EscPrompt},
        FlagCase{"P in the menu only clears the prompt underneath", MenuShown | Paused | EscPrompt,
                 KeyP, MenuShown | Paused},
        FlagCase{"Esc closes the best-score screen, then its own rule",
                 MenuShown | BestScoreScreen | SubScreen, KeyEscape,
                 MenuShown | Paused | EscPrompt},
        FlagCase{"Esc closes the options screen with a game over underneath",
                 MenuShown | OptionsScreen | SubScreen | GameOver, KeyEscape, MenuShown | GameOver},
        FlagCase{"R outside a game over does nothing", Started, KeyR, Started},
        FlagCase{"R at game over starts a new game at the start prompt", Started | GameOver, KeyR,
                 0},
        FlagCase{"R at game over under the menu keeps the menu", MenuShown | GameOver, KeyR,
                 MenuShown},
        FlagCase{"Enter in play only marks it held", Started, KeyEnter, Started},
        FlagCase{"Another key starts the game and nothing more", 0, 0x41, Started}));

TEST_F(KeyboardTest, RStartsAFreshGameAndRearmsItsTimers) {
    // R acts only at game over, so that flag comes first. The timers are stopped by hand so that
    // finding them armed afterwards proves the new game armed them.
    GameState.GameFlags = Started | GameOver;
    GameState.Score = 1234;
    StopTimer(GravityTimer);
    StopTimer(SwayTimer);
    OnKeyDown(KeyR);
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_TRUE(Armed(GravityTimer));
    EXPECT_TRUE(Armed(SwayTimer));
}

TEST_F(KeyboardTest, KeyUpsClearTheirBitAndTheMenuLatch) {
    OnKeyDown(KeyEnter);
    OnKeyDown(KeyUpArrow);
    OnKeyDown(KeyDownArrow);
    EXPECT_EQ(GameState.InputFlags, EnterHeld | UpHeld | DownHeld);
    MenuKeyLatch = 1;
    // The game is in play here, so the release clears its own bit and leaves the latch alone.
    OnKeyUp(KeyUpArrow);
    EXPECT_EQ(GameState.InputFlags, EnterHeld | DownHeld);
    EXPECT_EQ(MenuKeyLatch, 1) << "the latch is the menu's";

    GameState.GameFlags = MenuShown;
    // This key matches none of the held ones, yet its release frees the latch: under the menu any
    // key-up does. Enter and Down still have to be released for their own bits to clear.
    OnKeyUp(0x41);
    EXPECT_EQ(MenuKeyLatch, 0);
    OnKeyUp(KeyEnter);
    OnKeyUp(KeyDownArrow);
    EXPECT_EQ(GameState.InputFlags, 0u);
}

TEST_F(KeyboardTest, HoldingPPausesOnceAndOtherKeysStillActOnTheirRepeats) {
    Message message;
    message.kind = MessageKind::KeyDown;
    message.key = KeyP;
    OnWindowMessage(message);
    message.repeat = true;
    // P toggles the pause. If the repeats counted, one press and five repeats would make six
    // toggles and leave the game running, so the check below would fail.
    for (int32_t repeat = 0; repeat < 5; ++repeat) {
        OnWindowMessage(message);
    }
    EXPECT_EQ(GameState.GameFlags, Started | Paused);

    // A key-down not marked as a repeat counts as a new press, even with no key-up between the
    // two.
    message.repeat = false;
    OnWindowMessage(message);
    EXPECT_EQ(GameState.GameFlags, Started);

    // Up turns again on each repeat, as the keyboard's repeat is the way to keep turning.
    GameState.CurrentPiece = PieceFromText(5, 10, {"01.", "...", "..."});
    message.key = KeyUpArrow;
    OnWindowMessage(message);
    message.repeat = true;
    OnWindowMessage(message);
    // The press and one repeat make two quarter turns. The cells 0 and 1 of the top row come out
    // as 10 in the row below, so the half turn stays within the same two-by-two corner.
    EXPECT_EQ(FrameText(GameState.CurrentPiece), (std::vector<std::string>{"...", "10.", "..."}));
}

TEST_F(KeyboardTest, LosingActivationOnlyPauses) {
    Message message;
    message.kind = MessageKind::Activation;
    // Losing activation sets Paused without EscPrompt, the same state that P gives. Coming back
    // changes nothing, so the game stays paused until the player presses P.
    message.active = false;
    OnWindowMessage(message);
    EXPECT_EQ(GameState.GameFlags, Started | Paused);
    message.active = true;
    OnWindowMessage(message);
    EXPECT_EQ(GameState.GameFlags, Started | Paused);

    message.kind = MessageKind::KeyDown;
    message.key = KeyP;
    OnWindowMessage(message);
    EXPECT_EQ(GameState.GameFlags, Started);
}
