// Runs one replay scenario in a fresh folder of game files and checks what its script expects.
//
// A scenario is a replay script whose comments say what must come out of it:
//   # expect TEXT               the last dump so far holds TEXT ("score": 0, "level": 0); the
//                               line of a `sounds` command counts as a dump here
//   # expect-flags NAME...      the last dump's GameFlags are exactly these bits (or "none")
//   # expect-input NAME...      the same for InputFlags
//   # expect-stderr TEXT        the tool said TEXT on stderr, as many times as this line appears
//   # expect-exit N             the tool's exit status (0 unless said); with 2, no dump at all
//   # expect-file PATH TEXT     after the run, the file holds exactly TEXT ("none": no file)
//   # best-score TEXT           the best-score file holds TEXT before the run ("none": no file)
//   # without PATH              this game file is left out of the folder
//   # real-game-files           the textures and the track are the build's own (GAME_FOLDER)
//   # with-gl                   the tool runs with --gl
//   # expect-png FILE W H       after the run, FILE is a PNG picture of W x H pixels
// The folder holds a 1 x 1 picture for each of the 31 textures, a small track and the
// best-score file "0" unless the script says otherwise.
//
// A scenario may also pin every dump: NAME.dumps beside NAME.script holds the tool's whole
// output. When a change alters a result on purpose, the failing run's folder is kept and its
// stdout.txt becomes the new NAME.dumps, in the same commit, so the diff shows what changed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "store/best_score.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

struct NamedBit {
    const char* name;
    uint32_t bit;
};

const NamedBit GameFlagNames[] = {
    {"GameOver", GameOver},           {"Paused", Paused},
    {"RowsClearing", RowsClearing},   {"Started", Started},
    {"QuitRequested", QuitRequested}, {"CellsClearing", CellsClearing},
    {"MenuShown", MenuShown},         {"BestScoreScreen", BestScoreScreen},
    {"OptionsScreen", OptionsScreen}, {"EscPrompt", EscPrompt},
    {"SubScreen", SubScreen},         {"Loading", Loading},
};

const NamedBit InputFlagNames[] = {
    {"UpHeld", UpHeld},       {"DownHeld", DownHeld},   {"LeftHeld", LeftHeld},
    {"RightHeld", RightHeld}, {"EnterHeld", EnterHeld},
};

struct Expectation {
    int32_t line;
    std::string kind;  // expect, expect-stderr, expect-file
    std::string text;
    int32_t dump;  // the dumps printed before it in the script
};

struct Scenario {
    std::vector<Expectation> expectations;
    std::vector<std::string> omitted;
    std::string bestScore = "0";
    bool realGameFiles = false;
    bool withGl = false;
    int32_t exitStatus = 0;
    int32_t failures = 0;
};

std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Fail(Scenario& scenario, int32_t line, const std::string& what) {
    if (line > 0) {
        std::fprintf(stderr, "line %d: ", line);
    }
    std::fprintf(stderr, "%s\n", what.c_str());
    ++scenario.failures;
}

// "NAME NAME ..." as the text "key": value of its dump.
template <size_t N>
bool FlagsFact(const std::string& key, const std::string& names, const NamedBit (&table)[N],
               std::string& fact) {
    uint32_t value = 0;
    std::istringstream in(names);
    for (std::string name; in >> name;) {
        if (name == "none") {
            continue;
        }
        bool known = false;
        for (const NamedBit& entry : table) {
            if (name == entry.name) {
                value |= entry.bit;
                known = true;
            }
        }
        if (!known) {
            return false;
        }
    }
    fact = "\"" + key + "\": " + std::to_string(value) + ",";
    return true;
}

bool ReadScenario(const fs::path& script, Scenario& scenario) {
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", script.c_str());
        return false;
    }
    int32_t line = 0, dumps = 0;
    for (std::string text; std::getline(in, text);) {
        ++line;
        std::istringstream words(text);
        std::string first, kind;
        words >> first;
        if (first == "dump" || first == "sounds") {
            ++dumps;
        }
        if (first != "#" || !(words >> kind)) {
            continue;
        }
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (kind == "expect" || kind == "expect-stderr" || kind == "expect-file") {
            scenario.expectations.push_back({line, kind, rest, dumps});
        } else if (kind == "expect-flags" || kind == "expect-input") {
            std::string fact;
            const bool known = kind == "expect-flags"
                                   ? FlagsFact("flags", rest, GameFlagNames, fact)
                                   : FlagsFact("input", rest, InputFlagNames, fact);
            if (!known) {
                Fail(scenario, line, "unknown flag in \"" + rest + "\"");
            }
            scenario.expectations.push_back({line, "expect", fact, dumps});
        } else if (kind == "expect-exit") {
            scenario.exitStatus = std::atoi(rest.c_str());
        } else if (kind == "best-score") {
            scenario.bestScore = rest;
        } else if (kind == "without") {
            scenario.omitted.push_back(rest);
        } else if (kind == "real-game-files") {
            scenario.realGameFiles = true;
        } else if (kind == "with-gl") {
            scenario.withGl = true;
        } else if (kind == "expect-png") {
            scenario.expectations.push_back({line, kind, rest, dumps});
        }
    }
    return true;
}

int32_t RunTool(const char* tool, const fs::path& script, const fs::path& folder, bool withGl) {
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0 || !std::freopen("stdout.txt", "w", stdout) ||
            !std::freopen("stderr.txt", "w", stderr)) {
            _exit(127);
        }
        execl(tool, tool, script.c_str(), withGl ? "--gl" : static_cast<char*>(nullptr),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A fact matches only whole values: "flags": 12 must not match "flags": 128.
bool DumpHolds(const std::string& dump, const std::string& fact) {
    for (size_t at = dump.find(fact); at != std::string::npos; at = dump.find(fact, at + 1)) {
        const char next = at + fact.size() < dump.size() ? dump[at + fact.size()] : '}';
        const char last = fact.back();
        if (last == ',' || last == '}' || last == ']' || next == ',' || next == '}' ||
            next == ']') {
            return true;
        }
    }
    return false;
}

// Names the first dump and place where the output leaves the pinned dumps.
void CheckPinnedDumps(Scenario& scenario, const fs::path& pinned, const std::string& output) {
    const std::vector<std::string> expected = Lines(Content(pinned));
    const std::vector<std::string> actual = Lines(output);
    for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string wanted = i < expected.size() ? expected[i] : "(none)";
        const std::string got = i < actual.size() ? actual[i] : "(none)";
        if (wanted == got) {
            continue;
        }
        size_t at = 0;
        while (at < wanted.size() && at < got.size() && wanted[at] == got[at]) {
            ++at;
        }
        const size_t from = at < 60 ? 0 : at - 60;
        Fail(scenario, 0,
             "dump " + std::to_string(i + 1) + " differs from " + pinned.filename().string() +
                 "\n  pinned: ..." + wanted.substr(from, 120) + "\n  now:    ..." +
                 got.substr(from, 120));
        return;
    }
}

// A PNG file opens with its signature and the IHDR chunk: width and height, big-endian.
void CheckPng(Scenario& scenario, const Expectation& e, const fs::path& folder) {
    std::istringstream words(e.text);
    std::string file;
    uint32_t width = 0, height = 0;
    words >> file >> width >> height;
    const std::string bytes = Content(folder / file);
    const auto at = [&](size_t offset) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
        }
        return value;
    };
    const bool png = bytes.size() > 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
                     bytes.compare(12, 4, "IHDR") == 0;
    if (!png || at(16) != width || at(20) != height) {
        Fail(scenario, e.line,
             file + " is not a PNG of " + std::to_string(width) + " x " + std::to_string(height) +
                 (png ? " but " + std::to_string(at(16)) + " x " + std::to_string(at(20)) : ""));
    }
}

void Check(Scenario& scenario, const fs::path& script, const fs::path& folder, int32_t status) {
    const std::string output = Content(folder / "stdout.txt");
    const std::vector<std::string> dumps = Lines(output);
    fs::path pinned = script;
    pinned.replace_extension(".dumps");
    if (fs::exists(pinned)) {
        CheckPinnedDumps(scenario, pinned, output);
    }
    const std::string said = Content(folder / "stderr.txt");
    if (status != scenario.exitStatus) {
        Fail(scenario, 0,
             "exit status " + std::to_string(status) + ", expected " +
                 std::to_string(scenario.exitStatus) + "; stderr:\n" + said);
    }
    if (scenario.exitStatus == 2 && !dumps.empty()) {
        Fail(scenario, 0, "the script ran");
    }
    for (const Expectation& e : scenario.expectations) {
        if (e.kind == "expect") {
            if (e.dump == 0 || e.dump > static_cast<int32_t>(dumps.size())) {
                Fail(scenario, e.line, "no dump " + std::to_string(e.dump) + " to look at");
            } else if (!DumpHolds(dumps[e.dump - 1], e.text)) {
                Fail(scenario, e.line,
                     "dump " + std::to_string(e.dump) + " lacks " + e.text + "\n" +
                         dumps[e.dump - 1].substr(0, 200) + " ...");
            }
        } else if (e.kind == "expect-stderr") {
            size_t wanted = 0;
            for (const Expectation& other : scenario.expectations) {
                wanted += other.kind == e.kind && other.text == e.text;
            }
            if (Occurrences(said, e.text) != wanted) {
                Fail(scenario, e.line,
                     "stderr holds \"" + e.text + "\" " +
                         std::to_string(Occurrences(said, e.text)) + " times, expected " +
                         std::to_string(wanted) + ":\n" + said);
            }
        } else if (e.kind == "expect-png") {
            CheckPng(scenario, e, folder);
        } else {
            const std::string path = e.text.substr(0, e.text.find(' '));
            const std::string wanted = e.text.substr(path.size() + 1);
            const bool exists = fs::exists(folder / path);
            const std::string held = exists ? Content(folder / path) : "none";
            if (held != wanted || (wanted == "none" && exists)) {
                Fail(scenario, e.line, path + " holds \"" + held + "\"");
            }
        }
    }
}

}  // namespace

// The build's textures and track, linked in: they are only read, while the best-score file
// stays the scenario's own.
bool LinkRealGameFiles(const fs::path& gameFolder, const fs::path& folder) {
    for (const char* part : {"Textures", "Sounds"}) {
        std::error_code error;
        fs::remove_all(folder / part);
        fs::create_directory_symlink(fs::absolute(gameFolder / part), folder / part, error);
        if (error || !fs::exists(gameFolder / part)) {
            std::fprintf(stderr, "no %s in the game folder %s\n", part, gameFolder.c_str());
            return false;
        }
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: replay_scenario_check MORVEK_REPLAY SCRIPT [GAME_FOLDER]\n");
        return 2;
    }
    const fs::path script = fs::absolute(argv[2]);
    Scenario scenario;
    if (!ReadScenario(script, scenario)) {
        return 2;
    }
    char name[] = "/tmp/morvek-replay-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        return 2;
    }
    const fs::path folder = name;
    std::vector<std::string> omitted = scenario.omitted;
    if (scenario.bestScore == "none") {
        omitted.push_back(BestScoreFile);
    }
    WriteGameFiles(folder, omitted, scenario.bestScore);
    if (scenario.realGameFiles && (argc != 4 || !LinkRealGameFiles(argv[3], folder))) {
        fs::remove_all(folder);
        return 2;
    }
    const fs::path tool = fs::absolute(argv[1]);
    Check(scenario, script, folder, RunTool(tool.c_str(), script, folder, scenario.withGl));
    if (scenario.failures > 0) {
        std::fprintf(stderr, "%s: %d failed; the run is kept in %s\n", argv[2], scenario.failures,
                     folder.c_str());
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
