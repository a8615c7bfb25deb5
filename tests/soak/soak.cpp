// The soak test: session after session of random play on the simulated platform, every
// invariant checked after every main-loop iteration, until enough games have been played.
//
//   morvek-soak [--games N] [--seed S] [--check-replay TOOL]
//
// Sessions take the seeds S, S + 1, ... until N games have been played (300 and 1 unless said):
// the one each session starts with, and every new game after it, ended or left. A failure stops
// the run and leaves a folder with the game files and the failing session as a replay script.
// --check-replay first plays one session through TOOL (morvek-replay) as well, and fails unless
// the tool ends in the very state the session ended in, so that the scripts left by failures are
// known to replay.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "soak_session.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    int64_t games = 300;
    uint32_t firstSeed = 1;
    std::string replayTool;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        char* end = nullptr;
        const unsigned long long number = std::strtoull(value.c_str(), &end, 10);
        const bool isNumber = !value.empty() && *end == '\0' && number <= UINT32_MAX;
        if (name == "--games" && isNumber && number > 0) {
            options.games = static_cast<int64_t>(number);
        } else if (name == "--seed" && isNumber) {
            options.firstSeed = static_cast<uint32_t>(number);
        } else if (name == "--check-replay") {
            // The sessions run in a folder of their own.
            options.replayTool = fs::absolute(value).string();
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// Records on disk that random play beats at its first points, now and then, and never.
int32_t RecordFor(uint32_t seed) {
    constexpr int32_t Records[] = {0, 40, 1000000};
    return Records[seed % 3];
}

// A folder of its own, with the game files and the record the session started from, holding
// the session's script.
fs::path KeepSession(uint32_t seed, const SessionResult& result) {
    char name[] = "/tmp/morvek-soak-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        return {};
    }
    WriteGameFiles(name, {}, std::to_string(RecordFor(seed)));
    const fs::path script = fs::path(name) / "session.script";
    std::ofstream(script) << result.script;
    return script;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The tool's last line of output: the dump at the end of the script.
bool ReplaysTheSame(const std::string& tool, uint32_t seed, const SessionResult& result) {
    const fs::path script = KeepSession(seed, result);
    FILE* output = popen((Quoted(tool) + " " + Quoted(script.string())).c_str(), "r");
    std::string lastLine, line;
    for (int c; output != nullptr && (c = std::fgetc(output)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lastLine = line;
        line.clear();
    }
    const bool ran = output != nullptr && pclose(output) == 0;
    if (ran && lastLine == result.lastDump) {
        fs::remove_all(script.parent_path());
        return true;
    }
    const fs::path folder = script.parent_path();
    std::ofstream(folder / "session.dump") << result.lastDump << '\n';
    std::ofstream(folder / "replay.dump") << lastLine << '\n';
    std::fprintf(stderr, "soak: the replay of seed %u %s; the script and both dumps are in %s\n",
                 seed, ran ? "does not end as the session did" : "failed", folder.c_str());
    return false;
}

void ReportFailure(uint32_t seed, const SessionResult& result) {
    std::fprintf(stderr, "soak: seed %u failed after iteration %lld:\n", seed,
                 static_cast<long long>(result.iterations));
    for (const std::string& fault : result.faults) {
        std::fprintf(stderr, "  %s\n", fault.c_str());
    }
    const fs::path script = KeepSession(seed, result);
    std::fprintf(stderr,
                 "Play it again with: morvek-soak --seed %u --games 1\n"
                 "or, step by step:   morvek-replay %s\n"
                 "The script:\n%s",
                 seed, script.c_str(), result.script.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: morvek-soak [--games N] [--seed S] [--check-replay TOOL]\n");
        return 2;
    }
    TemporaryWorkingFolder folder;
    WriteGameFiles(folder.Path(), {}, "0");
    const SessionLimits limits;

    if (!options.replayTool.empty()) {
        const SessionResult result =
            PlaySoakSession(options.firstSeed, RecordFor(options.firstSeed), limits);
        if (!ReplaysTheSame(options.replayTool, options.firstSeed, result)) {
            return 1;
        }
    }

    int64_t sessions = 0, iterations = 0, games = 0, gameOvers = 0, menuTrips = 0, quits = 0;
    for (uint32_t seed = options.firstSeed; games < options.games; ++seed) {
        const SessionResult result = PlaySoakSession(seed, RecordFor(seed), limits);
        ++sessions;
        iterations += result.iterations;
        games += 1 + result.newGames;
        gameOvers += result.gameOvers;
        menuTrips += result.menuTrips;
        quits += result.quitByMenu;
        if (!result.faults.empty()) {
            ReportFailure(seed, result);
            return 1;
        }
    }
    std::printf(
        "soak: %lld sessions from seed %u: %lld games, %lld of them to game over, %lld menu trips, "
        "%lld quits through the menu, %lld iterations; every invariant held\n",
        static_cast<long long>(sessions), options.firstSeed, static_cast<long long>(games),
        static_cast<long long>(gameOvers), static_cast<long long>(menuTrips),
        static_cast<long long>(quits), static_cast<long long>(iterations));
    return 0;
}
