// The framework's own failures, told to the player in a message box and on stderr.
#pragma once

#include <string>

// Shows `text` in an error box captioned with the window title (the program's name before there
// is one), and writes the same text to stderr; stderr alone when no box can be shown. SIGTERM
// and SIGINT end the game while the box is up.
void ShowFailure(const std::string& text);

// A failure the framework cannot recover from: shown, then the game is asked to end through its
// quit message, and the exit code says it failed.
void FailFramework(const std::string& text);
