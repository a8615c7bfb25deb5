// A new game, the pause bit and the state at program start.
#include "rules/game_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "platform/timers.h"
#include "rules/game_events.h"
#include "rules/game_timers.h"
#include "rules/menu_state.h"
#include "rules/piece_generator.h"
#include "rules/player_settings.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

// Unlike the fixtures that enter play, this one stops before NewGame, so each test can prepare the
// state that NewGame is to change or keep.
class NewGameTest : public ::testing::Test {
  protected:
    void SetUp() override { StartRulesFromScratch(); }
};

// A flag left out of this list would go unchecked in the tests below that start from all flags
// set.
constexpr uint32_t EveryFlag = GameOver | Paused | RowsClearing | Started | QuitRequested |
                               CellsClearing | MenuShown | BestScoreScreen | OptionsScreen |
                               EscPrompt | SubScreen | Loading;

}  // namespace

TEST_F(NewGameTest, ClearsPlayButKeepsScreensInputColoursAndEffectTime) {
    // Starting with all twelve flags set shows both halves of the rule: NewGame must drop seven
    // and keep the five expected below. Started is among the dropped ones, so NewGame alone does
    // not put the game in play.
    GameState.GameFlags = EveryFlag;
    GameState.InputFlags = LeftHeld | DownHeld;
    GameState.EffectStartTime = 1234;
    GameState.BackgroundIndex = 2;
    GameState.Score = 7000;
    GameState.Level = 1;
    GameState.BonusLevel = 1;
    GameState.PiecesPlaced = GameState.RowsCleared = GameState.SquareClears = 5;
    // Gives cells (23, 0) and (23, 1) a cube, a letter and a colour, so that the checks on those
    // planes have something to find.
    PlaceOnFloor(0, {"R3G4"});
    GameState.Playfield.RowFull[23] = 1;
    GameState.Playfield.CellMark[23][0] = 3;
    GameState.Playfield.CellHit[23][1] = 1;

    NewGame();

    EXPECT_EQ(GameState.GameFlags,
              MenuShown | BestScoreScreen | OptionsScreen | SubScreen | Loading);
    EXPECT_EQ(GameState.InputFlags, LeftHeld | DownHeld);
    EXPECT_EQ(GameState.EffectStartTime, 1234u);
    EXPECT_EQ(GameState.BackgroundIndex, 2);
    for (const int32_t counter :
         {GameState.Score, GameState.Level, GameState.BonusLevel, GameState.PiecesPlaced,
          GameState.RowsCleared, GameState.SquareClears}) {
        EXPECT_EQ(counter, 0);
    }
    const PlayfieldPlanes& field = GameState.Playfield;
    for (int32_t row = 0; row < FieldRows; ++row) {
        EXPECT_EQ(field.RowFull[row], 0);
        for (int32_t column = 0; column < FieldColumns; ++column) {
            EXPECT_EQ(field.Occupied[row][column], 0);
            // An empty cell has letter -1 because 0 is a real letter.
            EXPECT_EQ(field.CellLetter[row][column], -1);
            EXPECT_EQ(field.CellMark[row][column], 0);
            EXPECT_EQ(field.CellHit[row][column], 0);
        }
    }
    // The old colours stay behind in the empty cells.
    EXPECT_EQ(field.CellColour[23][0], ColourOf('R'));
    // A colour therefore does not show that a cell is filled; Occupied does.
    EXPECT_EQ(field.CellColour[23][1], ColourOf('G'));
}

TEST_F(NewGameTest, FillsTheQueueWithTheEvenRunsOfTwentyAndFallsWithTheNineteenth) {
    // The unused entry 0 lets the index equal the number of the run, counted from 1.
    std::vector<std::string> runs(1);  // runs[n] is the piece of the n-th run
    std::srand(99);
    for (int32_t run = 1; run <= 20; ++run) {
        GeneratePiece();
        runs.push_back(DescribePiece(GameState.CurrentPiece));
    }

    // The same seed replays the draws recorded above, so any extra or missing draw in NewGame
    // would shift the pieces.
    std::srand(99);
    NewGame();

    for (int32_t slot = 0; slot < PreviewSlotCount; ++slot) {
        // The queue is filled from the back: slot 9 holds run 2 and slot 0 holds run 20.
        EXPECT_EQ(DescribePiece(GameState.PreviewQueue.Slots[slot]), runs[2 * (10 - slot)])
            << "slot " << slot;
        EXPECT_EQ(GameState.PreviewQueue.Slots[slot].Row, 0);
        EXPECT_EQ(GameState.PreviewQueue.Slots[slot].Column, SpawnColumn);
    }
    // The falling piece is the run before the one in slot 0; the other odd runs appear nowhere.
    EXPECT_EQ(DescribePiece(GameState.CurrentPiece), runs[19]);
}

TEST_F(NewGameTest, ArmsTheThreePlayTimersAndLeavesRunningOnesAlone) {
    // These two timers are armed beforehand to show that NewGame neither stops them nor changes
    // their intervals.
    ArmTimer(RowClearTimer, ClearDelay, RowClearTimerProcedure);
    ArmTimer(RepeatLeftTimer, 50, RepeatLeftTimerProcedure);

    NewGame();

    // The index is the timer id and -1 means not armed. ClearDelay and one of the two 50s belong
    // to the timers armed above; the other three intervals come from NewGame.
    const int32_t expected[8] = {50, 250, ClearDelay, -1, SwayInterval, -1, 50, -1};
    for (int32_t id = 0; id < 8; ++id) {
        EXPECT_EQ(ArmedInterval(id), expected[id]) << "timer " << id;
    }
}

TEST(PauseTest, TogglePauseFlipsOnlyPausedAndIsPausedIsZeroOrOne) {
    // The cases cover the pause bit alone, absent, and among other flags. Toggling does not depend
    // on a started game, as the value 0 shows.
    const uint32_t cases[] = {0, Paused, EveryFlag, EveryFlag & ~Paused, Started | EscPrompt};
    for (const uint32_t flags : cases) {
        GameState.GameFlags = flags;
        // The result is compared with 1, not with the bit's own value, since callers get a plain
        // zero or one.
        EXPECT_EQ(IsPaused(), (flags & Paused) != 0 ? 1 : 0) << flags;
        TogglePause();
        EXPECT_EQ(GameState.GameFlags, flags ^ Paused);
        EXPECT_EQ(IsPaused(), (flags & Paused) != 0 ? 0 : 1) << flags;
        TogglePause();
        EXPECT_EQ(GameState.GameFlags, flags);
    }
}

TEST(StartStateTest, ResetGivesTheLoadingMenuASwayToTheLeftAndNoHooks) {
    // Everything from here to the reset is moved off its start value, so a field that the reset
    // skips fails its check below.
    GameState.GameFlags = Started;
    GameState.Score = 40;
    GameState.Playfield.CellColour[5][5] = 0xFF0078E8;
    SwayOffset = -40.0f;
    SwayDirection = 0;
    MenuItemFlags[NewGameItem] = 0;
    MenuItemFlags[QuitItem] = 1;
    SelectedMenuItem = QuitItem;
    MenuKeyLatch = 1;
    OptionValue = OptionMin + 1;
    BestScoreShown = 900;
    // NewGame serves here only as a function pointer that is not null.
    MenuBranchOfFastDrop = NewGame;
    UpdateBestScoreHook = [](int32_t) {};
    GameEventHook = [](const GameEvent&) {};
    PlayerSettings.KeyRepeatDelayMs = 0;
    PlayerSettings.LandingShadowShown = true;

    ResetRulesToStart();

    EXPECT_EQ(GameState.GameFlags, Loading | MenuShown);
    EXPECT_EQ(GameState.Score, 0);
    // Unlike NewGame, which leaves old colours in empty cells, the reset wipes the colour plane
    // too.
    EXPECT_EQ(GameState.Playfield.CellColour[5][5], 0u);
    EXPECT_EQ(SwayOffset, 0.0f);
    EXPECT_EQ(SwayDirection, 1);
    // The array is copied into a vector so that the comparison covers all its items and prints
    // them on failure.
    EXPECT_EQ(std::vector<int32_t>(std::begin(MenuItemFlags), std::end(MenuItemFlags)),
              (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(SelectedMenuItem, NewGameItem);
    EXPECT_EQ(MenuKeyLatch, 0);
    EXPECT_EQ(OptionValue, OptionMin);
    EXPECT_EQ(BestScoreShown, 0);
    EXPECT_EQ(MenuBranchOfFastDrop, nullptr);
    EXPECT_EQ(UpdateBestScoreHook, nullptr);
    EXPECT_EQ(GameEventHook, nullptr);
    // The start settings are those of a default-constructed record, so a changed default needs no
    // change here.
    EXPECT_EQ(PlayerSettings, PlayerSettingsRecord{});
}
