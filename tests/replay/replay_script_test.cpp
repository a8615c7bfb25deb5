// The replay tool's script reader: what it accepts, and the line and reason of what it refuses.
#include "replay_script.h"

#include <gtest/gtest.h>

namespace {

// Reads a script that must be valid, with shots not allowed. EXPECT is used because a fatal
// assertion cannot stand in a function that returns a value; after a failure the caller still gets
// whatever was read.
ReplayScript Parsed(const std::string& text) {
    ReplayScript script;
    ReplayScriptError error;
    EXPECT_TRUE(ParseReplayScript(text, false, script, error)) << error.line << ": " << error.what;
    return script;
}

}  // namespace

TEST(ReplayScript, ReadsTheHeaderAndTheCommandsInOrder) {
    // The text mixes a comment, an empty line, leading spaces, a tab and a CRLF ending, none of
    // which may change what is read.
    const ReplayScript script = Parsed(
        "# a comment\n"
        "\n"
        "  at 0x10\r\n"
        "seed 42\n"
        "screen 1920 1080\n"
        "files data\n"
        "key down 0x25\n"
        "\tkey up 37\n"
        "timer 7\n"
        "deactivate\nactivate\nidle\nat 4294967295\nwait 300\nframes 3\ndump\nclose\n");
    // An "at" before the first event sets the start clock and leaves no command behind: 0x10 gives
    // 16.
    EXPECT_EQ(script.startClock, 16u);
    EXPECT_EQ(script.seed, 42u);
    EXPECT_EQ(script.screenWidth, 1920);
    EXPECT_EQ(script.screenHeight, 1080);
    EXPECT_EQ(script.filesFolder, "data");
    EXPECT_EQ(script.filesLine, 6);
    const ReplayCommandKind kinds[] = {
        ReplayCommandKind::KeyDown,    ReplayCommandKind::KeyUp,    ReplayCommandKind::Timer,
        ReplayCommandKind::Deactivate, ReplayCommandKind::Activate, ReplayCommandKind::Idle,
        ReplayCommandKind::At,         ReplayCommandKind::Wait,     ReplayCommandKind::Frames,
        ReplayCommandKind::Dump,       ReplayCommandKind::Close};
    // 0x25 and 37 are the same key code in both notations, and 4294967295 is the largest number
    // accepted. Commands without an argument carry 0.
    const uint32_t values[] = {0x25, 37, 7, 0, 0, 0, 4294967295u, 300, 3, 0, 0};
    // Fatal, because the loop indexes the commands by the expected count.
    ASSERT_EQ(script.commands.size(), std::size(kinds));
    for (size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(script.commands[i].kind, kinds[i]) << i;
        EXPECT_EQ(script.commands[i].value, values[i]) << i;
        EXPECT_EQ(script.commands[i].line, static_cast<int32_t>(i) + 7) << i;
    }
}

TEST(ReplayScript, DefaultsWithoutAHeader) {
    // One event is enough for a valid script; every header value is then left at its default.
    const ReplayScript script = Parsed("dump\n");
    EXPECT_EQ(script.seed, 1u);
    EXPECT_EQ(script.screenWidth, 1024);
    EXPECT_EQ(script.screenHeight, 768);
    EXPECT_EQ(script.filesFolder, "");
    EXPECT_EQ(script.startClock, 0u);
}

TEST(ReplayScript, RefusesWithTheLineAndWhatIsWrong) {
    struct Case {
        const char* script;
        int32_t line;
        const char* what;
    };
    const Case cases[] = {
        {"idle\njump\n", 2, "unknown command \"jump\""},
        {"Idle\n", 1, "unknown command \"Idle\""},
        {"seed\n", 1, "expected \"seed N\""},
        {"seed 1 2\n", 1, "expected \"seed N\""},
        {"idle now\n", 1, "expected \"idle\""},
        {"idle # trailing words are not comments\n", 1, "expected \"idle\""},
        {"screen 800\n", 1, "expected \"screen W H\""},
        {"key 0x25\n", 1, "expected \"key down|up CODE\""},
        {"seed -1\n", 1,
         "\"seed\": \"-1\" is not a number (decimal, or hexadecimal after 0x, "
         "below 2^32)"},
        {"at 4294967296\n", 1,
         "\"at\": \"4294967296\" is not a number (decimal, or hexadecimal "
         "after 0x, below 2^32)"},
        {"wait 0x\n", 1,
         "\"wait\": \"0x\" is not a number (decimal, or hexadecimal after 0x, "
         "below 2^32)"},
        {"frames 1e3\n", 1,
         "\"frames\": \"1e3\" is not a number (decimal, or hexadecimal after "
         "0x, below 2^32)"},
        {"screen 0 768\n", 1, "\"screen\": width and height must be 1..16384"},
        {"screen 1024 16385\n", 1, "\"screen\": width and height must be 1..16384"},
        {"key press 13\n", 1, "\"key\": \"press\" is neither \"down\" nor \"up\""},
        {"timer 8\n", 1, "\"timer\": the id must be 0..7"},
        {"seed 1\nseed 2\n", 2, "\"seed\" is given twice"},
        {"at 5\nat 6\nseed 1\n", 2, "\"at\" is given twice"},
        {"idle\nseed 2\n", 2, "\"seed\" must come before the first event"},
        {"dump\nscreen 640 480\n", 2, "\"screen\" must come before the first event"},
        {"idle\nfiles x\n", 2, "\"files\" must come before the first event"},
        {"shot out.png\n", 1, "\"shot\" needs the tool started with --gl"},
    };
    for (const Case& c : cases) {
        // Fresh objects for each row, so no header value or message from the previous script can
        // affect the result.
        ReplayScript script;
        ReplayScriptError error;
        EXPECT_FALSE(ParseReplayScript(c.script, false, script, error)) << c.script;
        EXPECT_EQ(error.line, c.line) << c.script;
        EXPECT_EQ(error.what, c.what) << c.script;
    }
}

TEST(ReplayScript, TakesShotsWhenTheToolDrawsWithOpenGl) {
    ReplayScript script;
    ReplayScriptError error;
    // The second argument allows "shot"; with false the same command is refused, as the last row
    // of the table above shows.
    ASSERT_TRUE(ParseReplayScript("idle\nshot menu.png\n", true, script, error)) << error.what;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[1].kind, ReplayCommandKind::Shot);
    EXPECT_EQ(script.commands[1].file, "menu.png");
}

TEST(ReplayScript, AnAtAfterTheFirstEventSetsTheClockThere) {
    // The second "at" is not a repeat, because "idle" has ended the header. The first gives the
    // start clock 5, the second becomes a command with value 9 in its place after "idle", unlike
    // "seed", "screen" and "files", which are refused there.
    const ReplayScript script = Parsed("at 5\nidle\nat 9\n");
    EXPECT_EQ(script.startClock, 5u);
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[1].kind, ReplayCommandKind::At);
    EXPECT_EQ(script.commands[1].value, 9u);
}
