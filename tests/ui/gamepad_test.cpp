// The gamepad's keys as the keyboard's: the same key in a game and in the menu, and a press that
// ends as the key it began as.
#include "ui/gamepad.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/sim/sim_platform.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "shell/entry.h"
#include "ui/keyboard.h"
#include "ui/menu.h"

namespace {

// Goes in through OnWindowMessage, as the keyboard's messages do, so a test covers the routing to
// the key handlers as well as the mapping of the key.
void Pad(MessageKind kind, uint32_t padKey) {
    Message message;
    message.kind = kind;
    message.key = padKey;
    OnWindowMessage(message);
}

class GamepadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        ResetProgramToStart();
        std::srand(1);
        NewGame();
    }
};

}  // namespace

TEST_F(GamepadTest, EachPadKeyStandsForItsKeyInAGameAndInTheMenu) {
    // inGame is the key expected under Started, inMenu the one under MenuShown. The two differ
    // only for South, which is Up in a game and Enter in the menu, and Start, which is P or Enter.
    const struct {
        uint32_t padKey, inGame, inMenu;
    } cases[] = {
        {KeyPadUp, KeyUpArrow, KeyUpArrow},
        {KeyPadDown, KeyDownArrow, KeyDownArrow},
        {KeyPadLeft, KeyLeftArrow, KeyLeftArrow},
        {KeyPadRight, KeyRightArrow, KeyRightArrow},
        {KeyPadSouth, KeyUpArrow, KeyEnter},
        {KeyPadEast, KeyEscape, KeyEscape},
        {KeyPadStart, KeyP, KeyEnter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.padKey);
        EXPECT_TRUE(IsPadKey(c.padKey));
        GameState.GameFlags = Started;
        EXPECT_EQ(KeyForPadPress(c.padKey), c.inGame);
        EXPECT_EQ(KeyForPadRelease(c.padKey), c.inGame);
        GameState.GameFlags = MenuShown;
        EXPECT_EQ(KeyForPadPress(c.padKey), c.inMenu);
        EXPECT_EQ(KeyForPadRelease(c.padKey), c.inMenu);
        // The first release used up the press, so a second one has no key left to give and returns
        // 0.
        EXPECT_EQ(KeyForPadRelease(c.padKey), 0u) << "released once";
    }
    EXPECT_FALSE(IsPadKey(KeyEnter));
    EXPECT_FALSE(IsPadKey(0xC5)) << "a button the game does not read";
}

TEST_F(GamepadTest, TheSouthButtonChoosesInTheMenuAndItsReleaseLetsGoOfEnterInTheGame) {
    GameState.GameFlags = MenuShown;
    Pad(MessageKind::KeyDown, KeyPadSouth);
    EXPECT_EQ(GameState.InputFlags, EnterHeld);
    MenuFastDropTick();
    EXPECT_EQ(GameState.GameFlags & MenuShown, 0u) << "New game was chosen";

    // Released in the game it began under the menu: Enter is let go, nothing turns.
    Pad(MessageKind::KeyUp, KeyPadSouth);
    EXPECT_EQ(GameState.InputFlags, 0u);

    // Read only now, because the menu's choice has just begun a new game with its own piece.
    const int32_t column = GameState.CurrentPiece.Column;
    Pad(MessageKind::KeyDown, KeyPadStart);
    // The new game waits with no flags set. Start stands for P here, and the first key both starts
    // the game and does its own action, so Started and Paused appear together.
    EXPECT_EQ(GameState.GameFlags, Started | Paused);
    Pad(MessageKind::KeyUp, KeyPadStart);
    Pad(MessageKind::KeyDown, KeyPadStart);
    EXPECT_EQ(GameState.GameFlags, Started);
    Pad(MessageKind::KeyDown, KeyPadLeft);
    EXPECT_EQ(GameState.CurrentPiece.Column, column - 1);
    EXPECT_EQ(GameState.InputFlags, LeftHeld);
    Pad(MessageKind::KeyUp, KeyPadLeft);
    EXPECT_EQ(GameState.InputFlags, 0u);
    Pad(MessageKind::KeyDown, KeyPadEast);
    EXPECT_EQ(GameState.GameFlags, Started | Paused | EscPrompt);
}

TEST_F(GamepadTest, AReleaseWithoutAPressIsNothingEvenForTheMenuLatch) {
    GameState.GameFlags = MenuShown;
    MenuKeyLatch = 1;
    // No pad press came before, so this release must not reach OnKeyUp: there any key-up under the
    // menu clears the latch, as the direct call below shows.
    Pad(MessageKind::KeyUp, KeyPadDown);
    EXPECT_EQ(MenuKeyLatch, 1);
    OnKeyUp(KeyDownArrow);
    EXPECT_EQ(MenuKeyLatch, 0);
}
