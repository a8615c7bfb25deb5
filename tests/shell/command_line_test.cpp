// The game's options: what --help and --version print, and how anything else is refused.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Rewinds first because whatever wrote to the stream left its position at the end, from where
// nothing more could be read. The character is held as an int so that EOF stays distinct from
// every byte value.
std::string Content(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

// An empty status means that the game should start; otherwise it is the status to exit with.
struct Outcome {
    std::optional<int> status;
    std::string out, err;
};

// Takes the arguments by value so that the program's path can go in front: {"--help"} becomes a
// count of 2. The path differs from the plain "morvek" expected in the messages, so they cannot be
// echoing it.
Outcome RunWith(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "/usr/libexec/morvek/morvek");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome outcome;
    outcome.status =
        HandleCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    outcome.out = Content(out);
    outcome.err = Content(err);
    std::fclose(out);
    std::fclose(err);
    return outcome;
}

}  // namespace

TEST(CommandLine, NoOptionStartsTheGameAndSaysNothing) {
    const Outcome outcome = RunWith({});
    EXPECT_FALSE(outcome.status.has_value());
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, HelpListsTheOptionsAndVersionTellsTheVersion) {
    const Outcome help = RunWith({"--help"});
    EXPECT_EQ(help.status, 0);
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(help.out.rfind("Usage: morvek [--help | --version]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("  --help "), std::string::npos);
    EXPECT_NE(help.out.find("  --version "), std::string::npos);
    EXPECT_EQ(help.err, "");

    const Outcome version = RunWith({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("morvek ") + MORVEK_VERSION + "\n");
    EXPECT_EQ(version.err, "");

    EXPECT_EQ(RunWith({"--version", "--help"}).out, version.out) << "the first option answers";
}

TEST(CommandLine, AnUnknownArgumentIsRefusedWithStatusTwoAndNothingElseIsDone) {
    for (const std::vector<const char*>& arguments :
         std::vector<std::vector<const char*>>{{"--fullscreen"}, {"-h"}, {"--help", "x"}, {""}}) {
        const Outcome outcome = RunWith(arguments);
        // The refused argument is the last of each list. For {"--help", "x"} that is "x", and the
        // empty output below shows that a valid first option is not answered when a bad one
        // follows.
        const std::string refused = arguments.back();
        SCOPED_TRACE(refused);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "morvek: unknown option '" + refused +
                                   "'\nTry 'morvek --help' for the options.\n");
    }
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenFails) {
    // On Linux this device opens normally but fails each write as if the disk were full. Short
    // text may sit in the stream's buffer, so the failure can stay hidden until a flush, and the
    // status of 1 needs it noticed before the call returns.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    const char* arguments[] = {"morvek", "--help"};
    EXPECT_EQ(HandleCommandLine(2, arguments, full, err), 1);
    EXPECT_EQ(Content(err).rfind("morvek: cannot write the answer to --help: ", 0), 0u);
    std::fclose(full);
    std::fclose(err);
}
