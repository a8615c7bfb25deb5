// The game's options: the help text, the version, and the refusal of anything else.
#include "shell/command_line.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// The name the player types; the launcher runs the game from a path of its own.
constexpr const char* ProgramName = "morvek";

constexpr const char* HelpText =
    "Usage: morvek [--help | --version]\n"
    "Morvek, a full-screen 3D falling-block puzzle with coloured, lettered cubes.\n"
    "With no option the game starts full screen at the desktop's size.\n"
    "\n"
    "  --help     show this help and end\n"
    "  --version  show the version and end\n"
    "\n"
    "The keys, the gamepad and the files are described in morvek(6).\n";

bool Known(std::string_view argument) {
    return argument == "--help" || argument == "--version";
}

// Both --help and --version say what was asked on standard output, which may be a closed pipe
// or a full disk: a failed write is an error, not a silent success.
int Answer(const char* option, std::FILE* out, std::FILE* err) {
    if (std::string_view(option) == "--help") {
        std::fputs(HelpText, out);
    } else {
        std::fprintf(out, "%s %s\n", ProgramName, MORVEK_VERSION);
    }
    if (std::fflush(out) != 0 || std::ferror(out) != 0) {
        std::fprintf(err, "%s: cannot write the answer to %s: %s\n", ProgramName, option,
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
    if (argc <= 1) {
        return std::nullopt;
    }
    for (int i = 1; i < argc; ++i) {
        if (!Known(argv[i])) {
            std::fprintf(err, "%s: unknown option '%s'\nTry '%s --help' for the options.\n",
                         ProgramName, argv[i], ProgramName);
            return 2;
        }
    }
    return Answer(argv[1], out, err);
}
