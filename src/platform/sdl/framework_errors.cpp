// The framework's own failures, told to the player in a message box and on stderr.
#include "platform/sdl/framework_errors.h"

#include <cstdio>

#include "platform/sdl/error_box.h"
#include "platform/sdl/framework_state.h"

void ShowFailure(const std::string& text) {
    const FrameworkState& framework = Framework();
    const char* caption = framework.title.empty() ? "Morvek" : framework.title.c_str();
    std::fprintf(stderr, "%s: %s\n", caption, text.c_str());
    ShowErrorBox(caption, text.c_str(), framework.window);
}

void FailFramework(const std::string& text) {
    ShowFailure(text);
    Framework().quitPending = true;
    Framework().exitCode = 1;
}
