// The dump's own rules: key order, unsigned colours, -1 for letters without meaning, timers as
// null when not armed, and a camera value that reads back exactly.
#include "state_dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/sim/sim_platform.h"
#include "platform/timers.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "shell/entry.h"
#include "view/screen_layout.h"

namespace {

std::string After(const std::string& dump, const std::string& key) {
    const size_t at = dump.find("\"" + key + "\": ");
    return at == std::string::npos ? "" : dump.substr(at + key.size() + 4);
}

}  // namespace

TEST(StateDump, KeepsItsKeysInOrderAndWritesEachValueAsItsSchemaSays) {
    sim::Reset();
    ResetProgramToStart();
    Piece& piece = GameState.CurrentPiece;
    piece = Piece{};
    piece.Shape[0][1] = piece.Shape[1][1] = 1;
    piece.Letters[0][0] = 5;  // outside the shape: no meaning
    piece.Letters[0][1] = 3;
    piece.Letters[1][1] = 7;
    piece.Colour = 0xFF0078E8;
    GameState.PreviewQueue.Slots[0] = piece;
    GameState.PreviewQueue.Slots[0].PieceKind = Drill;
    GameState.Playfield.CellColour[0][0] = 0xFFC01414;
    ArmTimer(SwayTimer, 3, SwayTimerProcedure);
    // One step above 512.1f: six digits would read back as 512.1f.
    const float cameraX = std::nextafter(512.1f, 1000.0f);
    ScreenLayout.CameraHomeX = cameraX;
    SwayOffset = 0.0f;

    const std::string dump = DumpState(7, true, ReplayMusicCounts{2, 1, false});
    const char* keys[] = {
        "iteration",  "time",       "ended",        "flags",       "input",        "score",
        "level",      "bonusLevel", "piecesPlaced", "rowsCleared", "squareClears", "effectStart",
        "background", "piece",      "queue",        "occupied",    "rowFull",      "colour",
        "letter",     "mark",       "hit",          "timers",      "music",        "menu",
        "bestShown",  "camera"};
    // Keys are looked for from the last one on: "colour" is also a key inside each piece.
    size_t last = 0;
    for (const char* key : keys) {
        const size_t at = dump.find(std::string("\"") + key + "\": ", last);
        ASSERT_NE(at, std::string::npos) << key;
        last = at;
    }
    EXPECT_EQ(dump.front(), '{');
    EXPECT_EQ(dump.back(), '}');
    EXPECT_EQ(dump.find('\n'), std::string::npos);

    EXPECT_TRUE(After(dump, "iteration").starts_with("7, "));
    EXPECT_TRUE(After(dump, "ended").starts_with("true, "));
    // 0xFF0078E8 as an unsigned number.
    EXPECT_TRUE(
        After(dump, "piece")
            .starts_with(
                "{\"row\": 0, \"column\": 0, \"shape\": [[0, 1, 0], [0, 1, 0], [0, 0, 0]], "
                "\"colour\": 4278221032, \"letters\": [[-1, 3, -1], [-1, 7, -1], [-1, -1, -1]], "
                "\"kind\": 0}, "));
    // Every letter of a bonus piece shows -1.
    EXPECT_TRUE(After(After(dump, "queue"), "letters")
                    .starts_with("[[-1, -1, -1], [-1, -1, -1], [-1, -1, -1]], \"kind\": 1}"));
    EXPECT_NE(dump.find("\"colour\": [[4290778132, 0, "), std::string::npos);
    EXPECT_TRUE(
        After(dump, "timers").starts_with("[null, null, null, null, 3, null, null, null], "));
    EXPECT_TRUE(
        After(dump, "music").starts_with("{\"plays\": 2, \"stops\": 1, \"playing\": false}, "));
    const std::string camera = After(dump, "x");
    EXPECT_EQ(std::strtof(camera.c_str(), nullptr), cameraX) << camera;
}
