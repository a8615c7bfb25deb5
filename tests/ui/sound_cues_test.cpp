// When the game sounds: each cause in play and in the menu asks for its effect once, at the
// player's effects volume, and the game under the menu stays silent.
#include "ui/sound_cues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/sim/sim_sound_effects.h"
#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/gravity.h"
#include "rules/menu_state.h"
#include "rules/movement.h"
#include "rules/player_settings.h"
#include "store/best_score.h"
#include "support/field_text.h"
#include "support/game_folder.h"
#include "support/rules_loop.h"
#include "ui/keyboard.h"
#include "ui/menu.h"

namespace {

using Names = std::vector<std::string>;

// The effects asked for since the last look, by file name without folder or extension.
Names Heard() {
    Names names;
    for (const sim::EffectRequest& request : sim::TakeEffectRequests()) {
        // For "Sounds/land.wav" the name starts at 7 and the last dot is at 11, which leaves the
        // four letters "land". Without a slash, npos + 1 wraps to 0 and the name starts at the
        // beginning.
        const size_t slash = request.path.rfind('/') + 1;
        names.push_back(request.path.substr(slash, request.path.rfind('.') - slash));
    }
    return names;
}

class SoundCuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The cases of a table start afresh, from what the last one left.
        ReleaseSoundEffects();
        StartRulesFromScratch();
        sim::ResetEffects();
        WriteGameFiles(folder_.Path(), {}, "0");
        // The sound files must be on disk by now, because this call loads them and a missing one
        // stays silent.
        StartSoundEffects();
        NewGame();
        EnterPlay();
        GameEventHook = SoundGameEvent;
        UpdateBestScoreHook = UpdateBestScoreWithFanfare;
        // The result is dropped on purpose: what starting the game asked for must not count in a
        // test.
        Heard();
    }
    void TearDown() override { ReleaseSoundEffects(); }

    TemporaryWorkingFolder folder_;
};

// One full row of the field. A cell takes two characters, so substr(6) leaves out three columns,
// the width of a piece.
const std::string FullOfOnes = RepeatCell("B1", FieldColumns);

}  // namespace

// Each case sets a field and a falling piece, lets the clock run, and lists what is heard.
TEST_F(SoundCuesTest, EachHappeningInPlayIsHeardOnce) {
    const struct {
        const char* name;
        std::function<void()> setUp;
        // ClearDelay is added where the removal must also fall within the wait, which shows that
        // it adds no sound of its own.
        uint32_t waitMs;
        Names heard;
    } cases[] = {
        {"a landing",
         [] {
             GameState.CurrentPiece = PieceFromText(22, 0, {"...", "111", "..."});
         },
         250,
         {"land"}},
        {"a landing that fills two rows, and their removal",
         [] {
             // Both bottom rows lack columns 0 to 2. The piece at row 21 has its filled lines on
             // rows 22 and 23, the last of the field, and closes both.
             PlaceOnFloor(3, {FullOfOnes.substr(6), FullOfOnes.substr(6)});
             GameState.CurrentPiece = PieceFromText(21, 0, {"...", "111", "111"}, 'B');
         },
         250 + ClearDelay,
         {"land", "rows_2"}},
        {"a landing that completes a square of 3, and its removal",
         [] {
             // The piece's only filled line is its third, at row 21, so it rests on the two red
             // rows and makes them 3 x 3.
             PlaceOnFloor(0, {"R1R1R1", "R1R1R1"});
             GameState.CurrentPiece = PieceFromText(19, 0, {"...", "...", "111"}, 'R');
         },
         250 + ClearDelay,
         {"land", "square_small"}},
        {"a drill boring through one cube to the floor",
         [] {
             // A bonus cube sits in the middle of its 3 x 3, so 20, 15 means row 21, column 16,
             // right above the cube. One step bores into row 22, the next reaches row 23 and the
             // third lands.
             PlaceCells(22, 16, {"R2"});
             GameState.CurrentPiece = BonusPiece(Drill, 20, 15);
         },
         3 * 250,
         {"drill", "land"}},
        {"a paint on a region of two",
         [] {
             PlaceOnFloor(0, {"B1B2"});
             // Column -1 brings the middle of the piece over column 0, on top of the region.
             GameState.CurrentPiece = BonusPiece(Paint, 21, -1);
         },
         250,
         {"paint"}},
        {"a colour bomb on two cubes of its colour",
         [] {
             // The empty cell between the two cubes shows that they need not touch to count.
             PlaceOnFloor(0, {"G3..G5"});
             GameState.CurrentPiece = BonusPiece(ColourBomb, 21, -1);
         },
         250,
         {"colour_bomb"}},
        {"a level rise", [] { GameState.Score = LevelStep; }, 50, {"level_up"}},
        {"the same under the menu",
         [] {
             // This joins the two-row landing and the level rise from above, so the menu flag
             // alone accounts for the silence.
             GameState.GameFlags |= MenuShown;
             PlaceOnFloor(3, {FullOfOnes.substr(6), FullOfOnes.substr(6)});
             GameState.CurrentPiece = PieceFromText(21, 0, {"...", "111", "111"}, 'B');
             GameState.Score = LevelStep;
         },
         250 + ClearDelay,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run this once for the test; running it again for each case
        // keeps one case's field, score and flags out of the next. The case's own set-up must come
        // after it, since NewGame starts the game over.
        SetUp();
        c.setUp();
        Wait(c.waitMs);
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(SoundCuesTest, FullRowsSoundBrighterForMoreAndSquaresBySize) {
    // The counts lie on both sides of the limits: rows share one sound from 4 up, while squares
    // are small at 4, medium from 5 to 7 and large from 8.
    const struct {
        GameEventKind kind;
        int32_t count;
        const char* heard;
    } cases[] = {
        {GameEventKind::RowsStartClearing, 1, "rows_1"},
        {GameEventKind::RowsStartClearing, 3, "rows_3"},
        {GameEventKind::RowsStartClearing, 4, "rows_4"},
        {GameEventKind::RowsStartClearing, 6, "rows_4"},
        {GameEventKind::SquaresStartClearing, 4, "square_small"},
        {GameEventKind::SquaresStartClearing, 5, "square_medium"},
        {GameEventKind::SquaresStartClearing, 7, "square_medium"},
        {GameEventKind::SquaresStartClearing, 8, "square_large"},
        {GameEventKind::SquaresStartClearing, 24, "square_large"},
    };
    for (const auto& c : cases) {
        SoundGameEvent({.kind = c.kind, .count = c.count, .area = {}});
        EXPECT_EQ(Heard(), Names{c.heard}) << c.count;
    }
}

// Game over, then points of a clearing still under way raise the record twice: one fanfare.
TEST_F(SoundCuesTest, TheEndSoundsOnceAndANewRecordGetsOneFanfarePerGame) {
    GameState.PreviewQueue.Slots[0] = PieceFromText(0, 15, {"0..", "1..", "..."});
    GameState.CurrentPiece = PieceFromText(2, 15, {"0..", "...", "..."});
    // No clock runs here: this one call both lands the piece and ends the game, and the sounds
    // must come in that order.
    LandPiece();
    EXPECT_EQ(Heard(), (Names{"land", "game_over"}));
    RunRulesIteration();
    EXPECT_EQ(Heard(), Names{}) << "a score of 0 sets no record";
    GameState.Score = 30;
    RunRulesIteration();
    GameState.Score = 40;
    RunRulesIteration();
    // Nothing was taken between the scores of 30 and 40, so a second fanfare would show up in this
    // list.
    EXPECT_EQ(Heard(), Names{"new_best"});
    // Starting from 0 makes the check fail if the read leaves the value alone. The stored 40 shows
    // that the second raise is still saved though it is silent.
    int32_t stored = 0;
    ReadBestScore(stored);
    EXPECT_EQ(stored, 40);
}

TEST_F(SoundCuesTest, MovesTurnsAndTheFastDropAreHeardWhenThePieceAnswers) {
    GameState.CurrentPiece = PieceFromText(5, 10, {"...", "111", ".1."});
    OnKeyDown(KeyLeftArrow);
    OnKeyDown(KeyLeftArrow);  // the keyboard's own repeat: no second step
    EXPECT_EQ(Heard(), Names{"move"});
    // The timer procedure is called directly, so the held key repeats without waiting for the
    // clock.
    RepeatLeftTimerProcedure();
    EXPECT_EQ(Heard(), Names{"move"});
    OnKeyUp(KeyLeftArrow);
    RepeatLeftTimerProcedure();  // released: the piece stays, so nothing is heard
    EXPECT_EQ(Heard(), Names{});

    OnKeyDown(KeyUpArrow);
    EXPECT_EQ(Heard(), Names{"turn"});
    OnKeyUp(KeyUpArrow);

    OnKeyDown(KeyDownArrow);
    OnKeyDown(KeyDownArrow);
    EXPECT_EQ(Heard(), Names{"fast_drop"});
    OnKeyUp(KeyDownArrow);

    // Against the wall, and a piece that cannot turn: silence.
    GameState.CurrentPiece = PieceFromText(5, 0, {"1..", "1..", "1.."});
    OnKeyDown(KeyLeftArrow);
    OnKeyUp(KeyLeftArrow);
    GameState.CurrentPiece = PieceFromText(5, 0, {"1..", "...", "..."});
    OnKeyDown(KeyUpArrow);
    OnKeyUp(KeyUpArrow);
    EXPECT_EQ(Heard(), Names{});

    // Paused, every key is silent.
    GameState.CurrentPiece = PieceFromText(5, 10, {"...", "111", ".1."});
    // The same piece at the same place moved and turned above, so only the pause can silence it.
    GameState.GameFlags |= Paused;
    for (const uint32_t key : {KeyLeftArrow, KeyUpArrow, KeyDownArrow}) {
        OnKeyDown(key);
        OnKeyUp(key);
    }
    EXPECT_EQ(Heard(), Names{});
}

TEST_F(SoundCuesTest, TheMenuSoundsItsSelectionItsChoiceAndAClosedScreen) {
    GameState.GameFlags |= MenuShown;
    OnKeyDown(KeyDownArrow);
    MenuFastDropTick();
    MenuFastDropTick();  // held: the latch lets it move once
    EXPECT_EQ(Heard(), Names{"menu_move"});
    OnKeyUp(KeyDownArrow);
    OnKeyDown(KeyUpArrow);
    MenuFastDropTick();
    OnKeyUp(KeyUpArrow);
    EXPECT_EQ(Heard(), Names{"menu_move"});
    MenuFastDropTick();
    EXPECT_EQ(Heard(), Names{}) << "at the top nothing moves";

    // The options screen: chosen, paged once to its last page, closed.
    SelectedMenuItem = OptionsItem;
    // The selection is held both in SelectedMenuItem and in a flag per item, so choosing an item
    // by hand means setting all of them.
    MenuItemFlags[NewGameItem] = 0;
    MenuItemFlags[OptionsItem] = 1;
    OnKeyDown(KeyEnter);
    MenuFastDropTick();
    OnKeyUp(KeyEnter);
    EXPECT_EQ(Heard(), Names{"menu_choose"});
    for (int32_t press = 0; press < OptionMax - OptionMin; ++press) {
        OnKeyDown(KeyRightArrow);
        MenuFastDropTick();
        OnKeyUp(KeyRightArrow);
    }
    // There is one press more than there are sounds: the last press finds the last page already
    // shown and is silent. If the limits were 3 apart, three presses would give two sounds.
    EXPECT_EQ(Heard(), Names(size_t(OptionMax - OptionMin - 1), "menu_move"));
    // Escape closes the screen on the key press itself; no menu tick is needed, unlike for the
    // arrows and Enter.
    OnKeyDown(KeyEscape);
    EXPECT_EQ(Heard(), Names{"menu_close"});
}

TEST_F(SoundCuesTest, EffectsPlayAtThePlayersVolumeAndNotAtAllWhenOff) {
    for (const int32_t percent : {100, 25, 0}) {
        PlayerSettings.EffectsVolumePercent = percent;
        PlayCue(SoundEffect::PieceLanded);
        // The requests are taken directly because Heard keeps the names and drops the volume. At 0
        // percent no request may be made at all, not even a silent one.
        const std::vector<sim::EffectRequest> asked = sim::TakeEffectRequests();
        if (percent == 0) {
            EXPECT_TRUE(asked.empty());
        } else {
            // This has to stop the test on a wrong count, as the next line reads the first
            // element.
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].volumePercent, percent);
        }
    }
}

// A missing or damaged effect is named once and stays silent; the others play.
TEST_F(SoundCuesTest, AnEffectThatCannotBeLoadedIsNamedOnceAndSilent) {
    // SetUp has already loaded good copies, so they are released before the files are spoiled and
    // loaded again.
    ReleaseSoundEffects();
    std::filesystem::remove("Sounds/land.wav");
    // The temporary stream closes at the end of the statement, so the four bytes are on disk
    // before the loader reads them.
    std::ofstream("Sounds/turn.wav") << "RIFF";
    ::testing::internal::CaptureStderr();
    StartSoundEffects();
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The lines follow the order of loading, not the order in which the files were spoiled above.
    EXPECT_EQ(said,
              "Sounds/turn.wav: not a WAVE file (no RIFF WAVE header)\n"
              "Sounds/land.wav: cannot open (No such file or directory)\n");
    PlayCue(SoundEffect::PieceLanded);
    PlayCue(SoundEffect::PieceTurned);
    PlayCue(SoundEffect::GameEnded);
    EXPECT_EQ(Heard(), Names{"game_over"});
}
