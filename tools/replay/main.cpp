// morvek-replay: the game on the simulated platform, driven by a script.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/sdl/offscreen_gl.h"
#include "quoted_token.h"
#include "replay_run.h"
#include "replay_script.h"

namespace {

// Script errors, and anything else that stops the tool before the game runs.
constexpr int ScriptErrorStatus = 2;

// The off-screen context of --gl lives as long as the process: tearing it down leaves memory
// in the GL driver that nothing frees, and the leak checker of the sanitizer build reports it.
OffscreenGl* OffscreenDrawing = nullptr;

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
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    if (failed) {
        reason = std::strerror(errno);
    }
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
    if (scriptPath == nullptr) {
        return Usage();
    }

    std::string text, reason;
    if (!ReadScript(scriptPath, text, reason)) {
        std::fprintf(stderr, "morvek-replay: cannot read %s: %s\n", scriptPath, reason.c_str());
        return ScriptErrorStatus;
    }
    ReplayScript script;
    ReplayScriptError error;
    if (!ParseReplayScript(text, gl, script, error)) {
        std::fprintf(stderr, "line %d: %s\n", error.line, error.what.c_str());
        return ScriptErrorStatus;
    }
    // Shots are named from where the tool was started, before it enters the files folder.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    if (!script.filesFolder.empty()) {
        // The folder is named relative to the script, wherever the tool is started from.
        const std::filesystem::path folder =
            std::filesystem::path(scriptPath).parent_path() / script.filesFolder;
        if (chdir(folder.c_str()) != 0) {
            std::fprintf(stderr, "line %d: cannot enter the folder %s: %s\n", script.filesLine,
                         QuotedToken(script.filesFolder).c_str(), std::strerror(errno));
            return ScriptErrorStatus;
        }
    }
    if (gl) {
        std::string glError;
        OffscreenDrawing = CreateOffscreenGl(script.screenWidth, script.screenHeight, glError);
        if (OffscreenDrawing == nullptr) {
            std::fprintf(stderr, "morvek-replay: --gl: %s\n", glError.c_str());
            return ScriptErrorStatus;
        }
    }
    Device* drawWith = OffscreenDrawing != nullptr ? &OffscreenDevice(*OffscreenDrawing) : nullptr;
    const bool shotsWritten = RunReplayScript(script, stdout, drawWith, startFolder);
    // A shot that could not be written was named on stderr; the run does not pass as a success.
    return shotsWritten ? 0 : 1;
}
