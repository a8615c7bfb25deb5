// morvek-replay: the game on the simulated platform, driven by a script.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "replay_run.h"
#include "replay_script.h"

namespace {

// Script errors, and anything else that stops the tool before the game runs.
constexpr int ScriptErrorStatus = 2;

int Usage() {
    std::fprintf(stderr, "usage: morvek-replay SCRIPT [--gl]\n");
    return ScriptErrorStatus;
}

// False, with the reason, when the file cannot be read (a folder opens, then fails to read).
bool ReadScript(const char* path, std::string& text, std::string& reason) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    if (failed) reason = std::strerror(errno);
    std::fclose(file);
    return !failed;
}

}  // namespace

int main(int argc, char** argv) {
    const char* scriptPath = nullptr;
    bool gl = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--gl") {
            gl = true;
        } else if (scriptPath == nullptr && (argument.empty() || argument[0] != '-')) {
            scriptPath = argv[i];
        } else {
            return Usage();
        }
    }
    if (scriptPath == nullptr) return Usage();
    if (gl) {
        std::fprintf(stderr, "morvek-replay: --gl needs the OpenGL device, not in this build\n");
        return ScriptErrorStatus;
    }

    std::string text, reason;
    if (!ReadScript(scriptPath, text, reason)) {
        std::fprintf(stderr, "morvek-replay: cannot read %s: %s\n", scriptPath, reason.c_str());
        return ScriptErrorStatus;
    }
    ReplayScript script;
    ReplayScriptError error;
    if (!ParseReplayScript(text, script, error)) {
        std::fprintf(stderr, "line %d: %s\n", error.line, error.what.c_str());
        return ScriptErrorStatus;
    }
    if (!script.filesFolder.empty()) {
        // The folder is named relative to the script, wherever the tool is started from.
        const std::filesystem::path folder =
            std::filesystem::path(scriptPath).parent_path() / script.filesFolder;
        if (chdir(folder.c_str()) != 0) {
            std::fprintf(stderr, "line %d: cannot enter the folder %s: %s\n", script.filesLine,
                         folder.c_str(), std::strerror(errno));
            return ScriptErrorStatus;
        }
    }
    RunReplayScript(script, stdout);
    return 0;
}
