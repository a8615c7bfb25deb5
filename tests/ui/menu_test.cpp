// The menu's tick: the latched selection, the four items, the options screen's stepping.
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/keys.h"
#include "platform/sim/sim_platform.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "shell/entry.h"
#include "ui/keyboard.h"

namespace {

// The menu as it is at launch, textures loaded.
class MenuTest : public ::testing::Test {
  protected:
    // The menu state and the held keys are globals, so each test needs this full reset to begin at
    // item 0 with the latch free.
    void SetUp() override {
        sim::Reset();
        ResetProgramToStart();
        std::srand(1);
        NewGame();
        GameState.GameFlags = MenuShown;
    }

    static void ExpectSelected(int32_t item) {
        EXPECT_EQ(SelectedMenuItem, item);
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(MenuItemFlags[i], i == item ? 1 : 0) << i;
        }
    }
};

}  // namespace

TEST_F(MenuTest, AHeldArrowMovesTheSelectionOncePerPressAndStopsAtTheEnds) {
    OnKeyDown(KeyDownArrow);
    // The first tick moves from item 0 to 1 and sets the latch; the second finds the latch set and
    // leaves the selection alone.
    MenuFastDropTick();
    MenuFastDropTick();
    ExpectSelected(1);
    EXPECT_EQ(MenuKeyLatch, 1);

    // Any key-up in the menu frees the latch, even with Down still held.
    OnKeyUp(KeyLeftArrow);
    // Four more moves from item 1 give 2, 3, 3, 3: the selection stops at the last item and does
    // not wrap to the first.
    for (int32_t press = 0; press < 4; ++press) {
        MenuFastDropTick();
        OnKeyUp(KeyLeftArrow);
    }
    ExpectSelected(3);

    OnKeyUp(KeyDownArrow);
    OnKeyDown(KeyUpArrow);
    // Five moves up from item 3 give 2, 1, 0, 0, 0, so the upper end holds in the same way.
    for (int32_t press = 0; press < 5; ++press) {
        MenuFastDropTick();
        OnKeyUp(KeyLeftArrow);
    }
    ExpectSelected(0);
}

TEST_F(MenuTest, EnterWinsOverTheArrowsAndActsOnTheSelectedItem) {
    struct Case {
        int32_t item;
        uint32_t flagsAfter;
    };
    const Case cases[] = {
        {0, 0},  // the new game waits at its start prompt
        {1, MenuShown | BestScoreScreen | SubScreen},
        {2, MenuShown | OptionsScreen | SubScreen},
        {3, MenuShown | QuitRequested},
    };
    for (const Case& c : cases) {
        GameState.GameFlags = MenuShown;
        // Down is held along with Enter, so a tick that handled the arrows too would shift the
        // selection and fail the check below.
        GameState.InputFlags = EnterHeld | DownHeld;
        ResetMenuToStart();
        // Item 0 is cleared before the chosen flag is set; in the other order the case for item 0
        // would end with no flag set.
        MenuItemFlags[0] = 0;
        MenuItemFlags[c.item] = 1;
        SelectedMenuItem = c.item;
        // A score that only a new game clears, so it tells item 0 from the other three.
        GameState.Score = 77;
        MenuFastDropTick();
        EXPECT_EQ(GameState.GameFlags, c.flagsAfter) << "item " << c.item;
        EXPECT_EQ(SelectedMenuItem, c.item);
        EXPECT_EQ(GameState.Score, c.item == 0 ? 0 : 77) << "item " << c.item;
    }
}

TEST_F(MenuTest, AnOpenScreenIgnoresTheSelectionAndEnter) {
    MenuItemFlags[0] = 0;
    MenuItemFlags[1] = 1;
    SelectedMenuItem = 1;
    GameState.GameFlags = MenuShown | BestScoreScreen | SubScreen;
    GameState.InputFlags = EnterHeld | DownHeld;
    MenuFastDropTick();
    EXPECT_EQ(GameState.GameFlags, MenuShown | BestScoreScreen | SubScreen);
    ExpectSelected(1);

    // Enter still held when Esc closes the screen: the next tick opens it again.
    OnKeyDown(KeyEscape);
    // Only the two screen bits are compared, because Esc goes on to its own rule and changes other
    // flags too.
    EXPECT_EQ(GameState.GameFlags & (BestScoreScreen | SubScreen), 0u);
    MenuFastDropTick();
    EXPECT_EQ(GameState.GameFlags & (BestScoreScreen | SubScreen), BestScoreScreen | SubScreen);
}

TEST_F(MenuTest, TheOptionsPagesTurnOncePerPressWithinTheirThree) {
    GameState.GameFlags = MenuShown | OptionsScreen | SubScreen;
    // Held over three ticks, as a normal tap is: one page, not one per tick.
    OnKeyDown(KeyRightArrow);
    for (int32_t tick = 0; tick < 3; ++tick) {
        MenuFastDropTick();
        EXPECT_EQ(OptionValue, 11) << "tick " << tick;
    }
    OnKeyUp(KeyRightArrow);
    for (const int32_t expected : {12, 12}) {
        OnKeyDown(KeyRightArrow);
        MenuFastDropTick();
        OnKeyUp(KeyRightArrow);
        EXPECT_EQ(OptionValue, expected);
    }

    // Both pressed since the last tick: Left steps, then Right.
    OnKeyDown(KeyLeftArrow);
    OnKeyDown(KeyRightArrow);
    MenuFastDropTick();
    EXPECT_EQ(OptionValue, 12);
    OnKeyUp(KeyRightArrow);
    OnKeyUp(KeyLeftArrow);
    for (const int32_t expected : {11, 10, 10}) {
        OnKeyDown(KeyLeftArrow);
        MenuFastDropTick();
        OnKeyUp(KeyLeftArrow);
        EXPECT_EQ(OptionValue, expected);
    }
}

TEST_F(MenuTest, ChoosingOptionsStepsTheOptionOnTheSameTick) {
    MenuItemFlags[0] = 0;
    MenuItemFlags[2] = 1;
    SelectedMenuItem = 2;
    OnKeyDown(KeyEnter);
    OnKeyDown(KeyRightArrow);
    MenuFastDropTick();
    EXPECT_EQ(GameState.GameFlags, MenuShown | OptionsScreen | SubScreen);
    EXPECT_EQ(OptionValue, 11);
}

TEST_F(MenuTest, AQuickTapBetweenTwoTicksActsOnceAtTheNextTick) {
    OnKeyDown(KeyDownArrow);
    OnKeyUp(KeyDownArrow);
    MenuFastDropTick();
    ExpectSelected(1);
    MenuFastDropTick();
    ExpectSelected(1);
    // The next tap, and then a press held over the tick, move it again.
    OnKeyDown(KeyDownArrow);
    OnKeyUp(KeyDownArrow);
    MenuFastDropTick();
    ExpectSelected(2);
    OnKeyDown(KeyUpArrow);
    MenuFastDropTick();
    ExpectSelected(1);
    OnKeyUp(KeyUpArrow);

    // A tap of Enter chooses; one of Right on the options screen steps the value once.
    MenuItemFlags[1] = 0;
    MenuItemFlags[2] = 1;
    SelectedMenuItem = 2;
    OnKeyDown(KeyEnter);
    OnKeyUp(KeyEnter);
    MenuFastDropTick();
    EXPECT_EQ(GameState.GameFlags, MenuShown | OptionsScreen | SubScreen);
    OnKeyDown(KeyRightArrow);
    OnKeyUp(KeyRightArrow);
    MenuFastDropTick();
    EXPECT_EQ(OptionValue, 11);
    OnKeyDown(KeyLeftArrow);
    OnKeyUp(KeyLeftArrow);
    MenuFastDropTick();
    MenuFastDropTick();
    EXPECT_EQ(OptionValue, 10);
}

TEST_F(MenuTest, KeysPressedInPlayAreNotCarriedIntoTheMenu) {
    GameState.GameFlags = Started;
    OnKeyDown(KeyEnter);
    OnKeyUp(KeyEnter);
    OnKeyDown(KeyDownArrow);
    OnKeyUp(KeyDownArrow);
    GameState.GameFlags = MenuShown;
    MenuFastDropTick();
    EXPECT_EQ(GameState.GameFlags, MenuShown);
    ExpectSelected(0);
}
