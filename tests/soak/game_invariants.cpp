// The facts about the game state that hold after every main-loop iteration.
#include "game_invariants.h"

#include <algorithm>
#include <iterator>

#include "platform/timer_table.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/menu_state.h"
#include "rules/piece_generator.h"

namespace {

// A flag added to the game must be added to this mask too, or CheckScreens reports it as an
// unknown bit.
constexpr uint32_t KnownGameFlags = GameOver | Paused | RowsClearing | Started | QuitRequested |
                                    CellsClearing | MenuShown | BestScoreScreen | OptionsScreen |
                                    EscPrompt | SubScreen | Loading;
constexpr uint32_t KnownInputFlags = UpHeld | DownHeld | LeftHeld | RightHeld | EnterHeld;
constexpr uint32_t BonusColour = 0xFFFFFFFF;
// Must match the length of timers_ in GameInvariants, which is indexed with every id below this
// count.
constexpr int32_t TimerCount = 8;

bool Has(uint32_t flags, uint32_t bit) {
    return (flags & bit) != 0;
}

bool IsPieceColour(uint32_t colour) {
    for (uint32_t pieceColour : PieceColours) {
        if (colour == pieceColour) {
            return true;
        }
    }
    return false;
}

// Gives -1 for a stopped timer. The intervals CheckTimers expects of gravity and the fast drop are
// at least 40, so a single comparison there tests both that the timer runs and that it runs at the
// right pace.
int32_t ArmedInterval(int32_t timerId) {
    const TimerSlot* slot = GameTimers().Slot(timerId);
    return slot->armed ? slot->requestedInterval : -1;
}

bool Armed(int32_t timerId) {
    return GameTimers().Slot(timerId)->armed;
}

using Faults = std::vector<std::string>;

// The checks run on every iteration, so a message is made only when its fact fails.
void Expect(Faults& faults, bool holds, const char* what) {
    if (!holds) {
        faults.push_back(what);
    }
}

// A string literal matches both overloads equally well, and the non-template one then wins. This
// one therefore serves the lambdas, whose text is built only on failure.
template <typename Describe>
void Expect(Faults& faults, bool holds, Describe describe) {
    if (!holds) {
        faults.push_back(describe());
    }
}

// The 64-bit parameter holds int32_t and uint32_t values alike without changing them: the colour
// 0xFFFFFFFF prints as 4294967295, not as -1.
std::string Text(int64_t value) {
    return std::to_string(value);
}

std::string CellName(int32_t row, int32_t column) {
    return "cell (" + Text(row) + ", " + Text(column) + ")";
}

// `where` names the piece in the messages ("the falling piece", "preview slot 3").
template <typename Where>
void CheckPiece(const Piece& piece, Where where, Faults& faults) {
    // The range test relies on Ordinary being the lowest kind and ColourBomb the highest. An
    // unknown kind ends the check, since the rules below depend on the kind.
    if (piece.PieceKind < Ordinary || piece.PieceKind > ColourBomb) {
        faults.push_back(where() + " has kind " + Text(piece.PieceKind));
        return;
    }
    // Column is the left edge of a 3x3 box, not of the cubes. At column -2 the box's last column
    // lies on field column 0, so a piece with cubes only there is still inside; at -3 no cube
    // could be.
    Expect(faults, piece.Row >= 0 && piece.Column >= -2, [&] {
        return where() + " stands at row " + Text(piece.Row) + ", column " + Text(piece.Column);
    });
    int32_t cubes = 0;
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            const int32_t cell = piece.Shape[i][j];
            // Anything but 0 or 1 ends the check, as the cube count tested at the end would mean
            // nothing.
            if (cell != 0 && cell != 1) {
                faults.push_back(where() + " has shape value " + Text(cell));
                return;
            }
            if (cell == 0) {
                continue;
            }
            ++cubes;
            const int32_t row = piece.Row + i, column = piece.Column + j;
            Expect(
                faults, row >= 0 && row < FieldRows && column >= 0 && column < FieldColumns, [&] {
                    return where() + " has a cube outside the field, in " + CellName(row, column);
                });
            // Letters are checked only under the cubes of ordinary pieces; what a bonus piece or
            // an empty box cell holds there is ignored.
            if (piece.PieceKind == Ordinary) {
                const int32_t letter = piece.Letters[i][j];
                Expect(faults, letter >= 0 && letter <= 7,
                       [&] { return where() + " has letter " + Text(letter); });
            }
        }
    }
    if (piece.PieceKind == Ordinary) {
        Expect(faults, cubes >= 1 && cubes <= 6 && IsPieceColour(piece.Colour), [&] {
            return where() + " is not an ordinary piece of 1 to 6 cubes in a piece colour";
        });
    } else {
        // With exactly one cube counted, Shape[1][1] == 1 also proves that the eight cells around
        // the centre are empty.
        Expect(faults, cubes == 1 && piece.Shape[1][1] == 1 && piece.Colour == BonusColour,
               [&] { return where() + " is not a bonus piece of one white cube in the centre"; });
    }
}

// A cube with a letter and a piece colour, or no cube; a mark of a bomb or of a square's side;
// a drill's hit or none.
bool SoundCell(int32_t occupied, int32_t letter, uint32_t colour, int32_t mark, int32_t hit) {
    // Letter and colour count only where a cube lies, so an empty cell may keep old values of both
    // without being a fault.
    const bool cube =
        occupied == 0 || (occupied == 1 && letter >= 0 && letter <= 7 && IsPieceColour(colour));
    // Mark 1 belongs to a bomb and marks from 3 up give a square's side, so 2 is refused. No
    // square can be taller than the field, which sets the upper limit.
    return cube && (mark == 0 || mark == 1 || (mark >= 3 && mark <= FieldRows)) &&
           (hit == 0 || hit == 1);
}

void CheckField(Faults& faults) {
    const PlayfieldPlanes& field = GameState.Playfield;
    bool anyHit = false;
    for (int32_t r = 0; r < FieldRows; ++r) {
        const int32_t full = field.RowFull[r];
        Expect(faults, full == 0 || full == 1,
               [&] { return "row " + Text(r) + " has RowFull " + Text(full); });
        for (int32_t c = 0; c < FieldColumns; ++c) {
            const int32_t occupied = field.Occupied[r][c], letter = field.CellLetter[r][c],
                          mark = field.CellMark[r][c], hit = field.CellHit[r][c];
            const uint32_t colour = field.CellColour[r][c];
            if (!SoundCell(occupied, letter, colour, mark, hit)) {
                faults.push_back(CellName(r, c) + " holds occupied " + Text(occupied) +
                                 ", letter " + Text(letter) + ", colour " + Text(colour) +
                                 ", mark " + Text(mark) + ", hit " + Text(hit));
            }
            // Gathered over the whole field, because the rule on hits concerns the field and the
            // falling piece together and is tested once after the loops.
            anyHit = anyHit || hit != 0;
        }
    }
    // Only a drill on its way down leaves hit cells; its end closes them all up.
    Expect(faults, !anyHit || GameState.CurrentPiece.PieceKind == Drill,
           "hit cells are left while no drill falls");
}

void CheckCounters(Faults& faults) {
    const GameStateRecord& s = GameState;
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // other entries are converted to it, which needs counters of the same type.
    for (const auto& [name, value] : {std::pair{"Score", s.Score},
                                      {"PiecesPlaced", s.PiecesPlaced},
                                      {"RowsCleared", s.RowsCleared},
                                      {"SquareClears", s.SquareClears},
                                      {"Level", s.Level},
                                      {"BonusLevel", s.BonusLevel}}) {
        Expect(faults, value >= 0, [&] { return std::string(name) + " is " + Text(value); });
    }
    // The division drops the remainder, so a level counts only once its full step of score is
    // reached. This is an upper bound: a level lower than the score would allow passes.
    Expect(faults, s.Level <= s.Score / LevelStep && s.BonusLevel <= s.Score / LevelStep,
           "a level beyond the score");
}

void CheckScreens(Faults& faults) {
    const uint32_t flags = GameState.GameFlags, input = GameState.InputFlags;
    Expect(faults, (flags & ~KnownGameFlags) == 0,
           [&] { return "GameFlags holds unknown bits " + Text(flags & ~KnownGameFlags); });
    Expect(faults, (input & ~KnownInputFlags) == 0,
           [&] { return "InputFlags holds unknown bits " + Text(input & ~KnownInputFlags); });
    const bool bestScore = Has(flags, BestScoreScreen), options = Has(flags, OptionsScreen);
    // The != acts as an exclusive or. SubScreen with neither or both of the two screen bits fails,
    // and so does a single screen bit without SubScreen.
    Expect(faults, Has(flags, SubScreen) == (bestScore != options),
           "SubScreen does not go with exactly one sub-screen");
    // "If A then B" is written as !A || B here and in CheckTimers: the menu without a sub-screen
    // passes, a sub-screen without the menu does not.
    Expect(faults, !Has(flags, SubScreen) || Has(flags, MenuShown),
           "a sub-screen is open outside the menu");
    Expect(faults, !Has(flags, EscPrompt) || Has(flags, Paused), "the leave prompt without pause");
    int32_t itemsSet = 0;
    for (int32_t item = 0; item < 4; ++item) {
        // Adds 1 for each non-zero flag, whatever its value. The check below then wants that
        // single flag to be exactly 1 and to sit at the selected index: with item 2 selected, only
        // 0, 0, 1, 0 passes. The index is tested for its range before it is used.
        itemsSet += MenuItemFlags[item] != 0;
    }
    Expect(
        faults,
        itemsSet == 1 && SelectedMenuItem >= 0 && SelectedMenuItem < 4 &&
            MenuItemFlags[SelectedMenuItem] == 1,
        [&] { return "the menu's flags do not show item " + Text(SelectedMenuItem) + " alone"; });
    Expect(faults, MenuKeyLatch == 0 || MenuKeyLatch == 1,
           [&] { return "MenuKeyLatch is " + Text(MenuKeyLatch); });
    // The range is half open: OptionMin is a legal value, OptionMax is not.
    Expect(faults, OptionValue >= OptionMin && OptionValue < OptionMax,
           [&] { return "OptionValue is " + Text(OptionValue); });
}

}  // namespace

// Timers already running are entered as armed in iteration 0, the same number as lastNewGame_.
// They therefore count as armed in the current game, not before it. Stopped ones get -1, and the
// generations are stored so that FollowTimers reports only later changes.
void GameInvariants::StartSession() {
    iteration_ = 0;
    lastNewGame_ = 0;
    newGames_ = 0;
    for (int32_t id = 0; id < TimerCount; ++id) {
        const TimerSlot* slot = GameTimers().Slot(id);
        timers_[id] = {slot->generation, slot->armed ? 0 : -1, -1};
    }
}

// Must run once before each iteration: it keeps the flags CheckTimers compares with the new ones,
// and it moves the count on, so the first iteration is 1 and differs from the 0 of StartSession.
void GameInvariants::BeforeIteration() {
    flagsBefore_ = GameState.GameFlags;
    ++iteration_;
}

// Compares each slot's generation with the one last seen, which also catches a timer that was
// armed again while already running. Only the state at the end of the iteration is recorded, so
// several changes within one iteration leave a single entry.
void GameInvariants::FollowTimers() {
    for (int32_t id = 0; id < TimerCount; ++id) {
        const TimerSlot* slot = GameTimers().Slot(id);
        TimerHistory& history = timers_[id];
        if (slot->generation == history.generation) {
            continue;
        }
        history.generation = slot->generation;
        (slot->armed ? history.lastArmed : history.lastStopped) = iteration_;
        // Only a new game arms the sway.
        if (id == SwayTimer && slot->armed) {
            // Uses the same iteration number as the timer history, which lets
            // ArmedBeforeLastNewGame compare the two directly.
            lastNewGame_ = iteration_;
            ++newGames_;
        }
    }
}

// The comparison is strict. A timer armed in iteration 40 is older than a new game in 52, but one
// armed in 52 itself counts as part of the new game and gets no exemption.
bool GameInvariants::ArmedBeforeLastNewGame(int32_t timerId) const {
    return timers_[timerId].lastArmed < lastNewGame_;
}

void GameInvariants::CheckTimers(Faults& faults) const {
    const uint32_t flags = GameState.GameFlags;
    const int32_t level = GameState.Level;
    // Gravity speeds up by 10 ms a level: 250 at level 0, 200 at level 5, 60 at level 19, then 50
    // from level 20 on.
    const int32_t gravity = level < 20 ? 250 - 10 * level : 50;
    // The integer division takes off 1 ms for every two levels: 50 at level 0, 47 at level 7 (7 /
    // 2 is 3), 41 at level 19, then 40 from level 20 on.
    const int32_t fastDrop = level < 20 ? 50 - level / 2 : 40;
    const auto armedAt = [level](const char* name, int32_t id) {
        return std::string(name) + " at " + Text(ArmedInterval(id)) + " ms for level " +
               Text(level);
    };

    // Unlike gravity and sway below, the fast drop must be armed at its pace in every state, game
    // over included.
    Expect(faults, ArmedInterval(FastDropTimer) == fastDrop,
           [&] { return armedAt("FastDropTimer", FastDropTimer); });
    if (!Has(flags, GameOver) && !Has(flags, QuitRequested)) {
        Expect(faults, ArmedInterval(GravityTimer) == gravity,
               [&] { return armedAt("GravityTimer", GravityTimer); });
        Expect(faults, ArmedInterval(SwayTimer) == SwayInterval,
               [&] { return armedAt("SwayTimer", SwayTimer); });
    }
    // The bit must be set both before and after the iteration, which gives the game one pass to
    // stop its timers. If the game ends in iteration 80, nothing is asked in 80, and both timers
    // must be stopped by the end of 81.
    if (Has(flagsBefore_, GameOver) && Has(flags, GameOver)) {
        Expect(faults, !Armed(GravityTimer) && !Armed(SwayTimer),
               "gravity or sway still armed a pass after game over");
    }
    for (int32_t id : {RowClearTimer, SquareClearTimer, BombClearTimer}) {
        // A stopped clearing timer passes; only a running one must have the common delay.
        Expect(faults, !Armed(id) || ArmedInterval(id) == ClearDelay,
               [&] { return armedAt("a clearing timer", id); });
    }

    const PlayfieldPlanes& field = GameState.Playfield;
    const bool anyRowFull = std::any_of(std::begin(field.RowFull), std::end(field.RowFull),
                                        [](int32_t full) { return full != 0; });
    bool squareMarks = false, bombMarks = false;
    for (const auto& row : field.CellMark) {
        for (int32_t mark : row) {
            squareMarks = squareMarks || mark >= 3;
            bombMarks = bombMarks || mark == 1;
        }
    }
    // An equality, so it fails both ways: the flag with no full row, and a full row without the
    // flag.
    Expect(faults, Has(flags, RowsClearing) == anyRowFull,
           "RowsClearing does not match the flagged rows");
    // This check and the four after it need a running timer for each pending clearing, since
    // without one the rows or cells would stay marked. The opposite direction has exceptions and
    // is checked further down.
    Expect(faults, !Has(flags, RowsClearing) || Armed(RowClearTimer),
           "RowsClearing without RowClearTimer");
    Expect(faults, !Has(flags, CellsClearing) || Armed(SquareClearTimer) || Armed(BombClearTimer),
           "CellsClearing without SquareClearTimer or BombClearTimer");
    Expect(faults, !squareMarks || Armed(SquareClearTimer), "square marks without their timer");
    Expect(faults, !bombMarks || Armed(BombClearTimer), "bomb marks without their timer");

    // A new game clears the phase bits but lets a clearing timer run on; and the squares and the
    // bomb share CellsClearing, which the first of the two removals clears.
    Expect(
        faults,
        !Armed(RowClearTimer) || Has(flags, RowsClearing) || ArmedBeforeLastNewGame(RowClearTimer),
        "RowClearTimer armed in this game without RowsClearing");
    // Suppose the squares' timer is armed in iteration 100 and the bomb's stops in 104, taking
    // CellsClearing with it: 104 > 100 excuses the squares' timer for running on without the flag.
    // A bomb timer that stopped in 100 or earlier excuses nothing.
    Expect(faults,
           !Armed(SquareClearTimer) || Has(flags, CellsClearing) ||
               ArmedBeforeLastNewGame(SquareClearTimer) ||
               timers_[BombClearTimer].lastStopped > timers_[SquareClearTimer].lastArmed,
           "SquareClearTimer armed without CellsClearing, and no bomb removal since");
    Expect(faults,
           !Armed(BombClearTimer) || Has(flags, CellsClearing) ||
               ArmedBeforeLastNewGame(BombClearTimer) ||
               timers_[SquareClearTimer].lastStopped > timers_[BombClearTimer].lastArmed,
           "BombClearTimer armed without CellsClearing, and no square removal since");

    // Holds in one direction only: an arrow may be held with its repeat timer stopped, but a
    // repeat must not outlive the key.
    Expect(faults, !Armed(RepeatLeftTimer) || Has(GameState.InputFlags, LeftHeld),
           "RepeatLeftTimer armed while Left is up");
    Expect(faults, !Armed(RepeatRightTimer) || Has(GameState.InputFlags, RightHeld),
           "RepeatRightTimer armed while Right is up");
    // The slots past the eight known timers must stay stopped, so a timer armed under a wrong id
    // shows up here.
    for (int32_t id = TimerCount; id < TimerSlotCount; ++id) {
        Expect(faults, !Armed(id), [&] { return "timer " + Text(id) + " is armed"; });
    }
}

std::vector<std::string> GameInvariants::AfterIteration() {
    // Comes before the checks, because CheckTimers judges by the arm, stop and new-game iterations
    // recorded here, this iteration's among them.
    FollowTimers();
    Faults faults;
    CheckField(faults);
    CheckPiece(
        GameState.CurrentPiece, [] { return std::string("the falling piece"); }, faults);
    for (int32_t slot = 0; slot < PreviewSlotCount; ++slot) {
        const Piece& piece = GameState.PreviewQueue.Slots[slot];
        const auto where = [slot] { return "preview slot " + Text(slot); };
        CheckPiece(piece, where, faults);
        // Waiting pieces must already stand where they enter the field, at row 0 of the spawn
        // column.
        Expect(faults, piece.Row == 0 && piece.Column == SpawnColumn,
               [&] { return where() + " is not at the spawn place"; });
    }
    CheckCounters(faults);
    CheckScreens(faults);
    CheckTimers(faults);
    return faults;
}
