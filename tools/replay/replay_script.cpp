// Replay scripts: reading and checking the header and the commands.
#include "replay_script.h"

#include <algorithm>
#include <sstream>

#include "quoted_token.h"

namespace {

// What follows a command's name. ArgumentCount turns it into the number of tokens to expect, and
// ReadCommand chooses by it how to read them.
enum class Arguments { None, Number, KeyAndCode, TimerId, Size, Word };

enum class Role {
    Header,           // sets the script's start; only before the first event
    HeaderOrCommand,  // a header command before the first event, a command after it
    Command,          // becomes a command of `kind`
    NeedsGl,          // a command of `kind` that needs the OpenGL device
};

// One row of the table below. ReadLine finds the row by name, checks the argument count, then lets
// the role decide whether the line sets up the script or becomes a command.
struct CommandSyntax {
    const char* name;
    const char* usage;  // shown when arguments are missing or too many
    Arguments arguments;
    Role role;
    ReplayCommandKind kind = ReplayCommandKind::Idle;  // for the roles that make a command
};

// Every command, one row each.
const CommandSyntax CommandSyntaxes[] = {
    {"seed", "seed N", Arguments::Number, Role::Header},
    {"screen", "screen W H", Arguments::Size, Role::Header},
    {"files", "files DIR", Arguments::Word, Role::Header},
    {"at", "at MS", Arguments::Number, Role::HeaderOrCommand, ReplayCommandKind::At},
    {"key", "key down|up CODE", Arguments::KeyAndCode, Role::Command, ReplayCommandKind::KeyDown},
    {"timer", "timer ID", Arguments::TimerId, Role::Command, ReplayCommandKind::Timer},
    {"deactivate", "deactivate", Arguments::None, Role::Command, ReplayCommandKind::Deactivate},
    {"activate", "activate", Arguments::None, Role::Command, ReplayCommandKind::Activate},
    {"idle", "idle", Arguments::None, Role::Command, ReplayCommandKind::Idle},
    {"close", "close", Arguments::None, Role::Command, ReplayCommandKind::Close},
    {"wait", "wait MS", Arguments::Number, Role::Command, ReplayCommandKind::Wait},
    {"frames", "frames N", Arguments::Number, Role::Command, ReplayCommandKind::Frames},
    {"dump", "dump", Arguments::None, Role::Command, ReplayCommandKind::Dump},
    {"sounds", "sounds", Arguments::None, Role::Command, ReplayCommandKind::Sounds},
    {"shot", "shot FILE", Arguments::Word, Role::NeedsGl, ReplayCommandKind::Shot},
};

// The error text in ReadHeaderCommand spells this limit out, so the two must change together.
constexpr int32_t MaximumScreenSide = 16384;
// Timer ids run from 0 to one less than this; the error text in ReadCommand names the range as
// 0..7.
constexpr uint32_t TimerCount = 8;

// The number of tokens after the name. The default covers the shapes with a single argument, so a
// new shape with any other number needs its own case.
int32_t ArgumentCount(Arguments arguments) {
    switch (arguments) {
        case Arguments::None:
            return 0;
        case Arguments::KeyAndCode:
        case Arguments::Size:
            return 2;
        default:
            return 1;
    }
}

// What the reading functions share while one script is parsed. The script and the error belong to
// the caller and are written in place; inHeader starts true and turns false for good at the first
// event.
struct ReaderState {
    bool shotsAllowed;
    ReplayScript& script;
    ReplayScriptError& error;
    int32_t line = 0;
    bool inHeader = true;
    std::vector<std::string> headerSeen;
};

// Records the reason with the current line and returns false, so a caller can report and give up
// in one return statement.
bool Fail(ReaderState& state, const std::string& what) {
    state.error = {state.line, what};
    return false;
}

// A character that is no digit gives 16, too large for either base, so ReadNumber refuses it with
// the same test that refuses "a" in a decimal number.
int32_t DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 16;
}

// Decimal, or hexadecimal after 0x; up to 2^32 - 1.
bool ReadNumber(ReaderState& state, const std::string& name, const std::string& token,
                uint32_t& value) {
    // Only a lower-case x marks hexadecimal: "0X10" is read as decimal and refused at the X.
    const bool hex = token.size() > 2 && token[0] == '0' && token[1] == 'x';
    const uint64_t base = hex ? 16 : 10;
    uint64_t number = 0;
    bool valid = !token.empty() && token != "0x";
    for (size_t i = hex ? 2 : 0; valid && i < token.size(); ++i) {
        const uint64_t digit = static_cast<uint64_t>(DigitValue(token[i]));
        number = number * base + digit;
        // Checked after each digit, so the loop stops before 64 bits can overflow: the number is
        // at most 2^32 - 1 before a step. "4294967296" fails at its last digit, when 429496729 *
        // 10 + 6 passes the limit.
        valid = digit < base && number <= UINT32_MAX;
    }
    if (!valid) {
        return Fail(state, "\"" + name + "\": " + QuotedToken(token) +
                               " is not a number (decimal, or hexadecimal after 0x, below 2^32)");
    }
    value = static_cast<uint32_t>(number);
    return true;
}

// Stores a header value straight in the script, each name at most once. ReadLine has already
// checked the argument count, so the tokens read here exist.
bool ReadHeaderCommand(ReaderState& state, const std::vector<std::string>& tokens) {
    const std::string& name = tokens[0];
    std::vector<std::string>& seen = state.headerSeen;
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
        return Fail(state, "\"" + name + "\" is given twice");
    }
    seen.push_back(name);
    ReplayScript& script = state.script;
    if (name == "seed") {
        return ReadNumber(state, name, tokens[1], script.seed);
    }
    if (name == "at") {
        return ReadNumber(state, name, tokens[1], script.startClock);
    }
    if (name == "files") {
        script.filesFolder = tokens[1];
        script.filesLine = state.line;
        return true;
    }
    // Only "screen" is left here; a new header command needs its own branch above.
    uint32_t width = 0, height = 0;
    if (!ReadNumber(state, name, tokens[1], width) || !ReadNumber(state, name, tokens[2], height)) {
        return false;
    }
    if (width < 1 || width > MaximumScreenSide || height < 1 || height > MaximumScreenSide) {
        return Fail(state, "\"screen\": width and height must be 1..16384");
    }
    script.screenWidth = static_cast<int32_t>(width);
    script.screenHeight = static_cast<int32_t>(height);
    return true;
}

// Builds one command, stamped with its line for messages during the run. It joins the script only
// after its arguments have passed, so a refused line adds nothing.
bool ReadCommand(ReaderState& state, const CommandSyntax& syntax,
                 const std::vector<std::string>& tokens) {
    ReplayCommand command{syntax.kind, state.line, 0, {}};
    switch (syntax.arguments) {
        case Arguments::KeyAndCode:
            if (tokens[1] != "down" && tokens[1] != "up") {
                return Fail(state, "\"key\": " + QuotedToken(tokens[1]) +
                                       " is neither \"down\" nor \"up\"");
            }
            // The table row for "key" carries KeyDown, so only "up" has to change the kind.
            if (tokens[1] == "up") {
                command.kind = ReplayCommandKind::KeyUp;
            }
            if (!ReadNumber(state, syntax.name, tokens[2], command.value)) {
                return false;
            }
            break;
        case Arguments::TimerId:
            if (!ReadNumber(state, syntax.name, tokens[1], command.value)) {
                return false;
            }
            if (command.value >= TimerCount) {
                return Fail(state, "\"timer\": the id must be 0..7");
            }
            break;
        case Arguments::Number:
            if (!ReadNumber(state, syntax.name, tokens[1], command.value)) {
                return false;
            }
            break;
        case Arguments::Word:
            command.file = tokens[1];
            break;
        default:
            break;
    }
    state.script.commands.push_back(command);
    return true;
}

// Handles one line that has at least one token. The argument count is checked before anything
// reads past the name, which lets the functions below index the tokens freely.
bool ReadLine(ReaderState& state, const std::vector<std::string>& tokens) {
    const std::string& name = tokens[0];
    const auto syntax = std::find_if(std::begin(CommandSyntaxes), std::end(CommandSyntaxes),
                                     [&](const CommandSyntax& s) { return name == s.name; });
    if (syntax == std::end(CommandSyntaxes)) {
        return Fail(state, "unknown command " + QuotedToken(name));
    }
    // The name itself is not an argument: "key down 13" has three tokens and two arguments.
    if (static_cast<int32_t>(tokens.size()) - 1 != ArgumentCount(syntax->arguments)) {
        return Fail(state, std::string("expected \"") + syntax->usage + "\"");
    }
    switch (syntax->role) {
        case Role::Header:
            if (!state.inHeader) {
                return Fail(state, "\"" + name + "\" must come before the first event");
            }
            return ReadHeaderCommand(state, tokens);
        case Role::HeaderOrCommand:
            // Before the first event "at" sets the starting clock and leaves the header open, so
            // "seed" may still follow it. Later it becomes a command that sets the clock during
            // the run.
            if (state.inHeader) {
                return ReadHeaderCommand(state, tokens);
            }
            return ReadCommand(state, *syntax, tokens);
        case Role::NeedsGl:
            if (!state.shotsAllowed) {
                return Fail(state, "\"" + name + "\" needs the tool started with --gl");
            }
            break;
        case Role::Command:
            break;
    }
    // Only lines that make an event get here. From now on "seed", "screen" and "files" are
    // refused, and "at" is a command.
    state.inHeader = false;
    return ReadCommand(state, *syntax, tokens);
}

// Splits at white space, however much there is, so no argument can contain a space and quotes have
// no special meaning. A carriage return at the end of a line is dropped too.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line);
    for (std::string token; in >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

}  // namespace

// Reads line by line and stops at the first error, leaving in the script whatever was read before
// it.
bool ParseReplayScript(const std::string& text, bool shotsAllowed, ReplayScript& script,
                       ReplayScriptError& error) {
    // Cleared first, so a value the header does not give keeps its default rather than one from an
    // earlier parse.
    script = ReplayScript{};
    ReaderState state{shotsAllowed, script, error, 0, true, {}};
    std::istringstream in(text);
    for (std::string content; std::getline(in, content);) {
        // Counted before blank lines and comments are skipped, so error messages give the line's
        // place in the file.
        ++state.line;
        const std::vector<std::string> tokens = Tokens(content);
        // A # starts a comment only at the front of a line; after a command it counts as an extra
        // argument.
        if (tokens.empty() || tokens[0][0] == '#') {
            continue;
        }
        if (!ReadLine(state, tokens)) {
            return false;
        }
    }
    return true;
}
