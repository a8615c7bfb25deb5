// The game's few options: --help and --version answer and end; anything else is refused.
#pragma once

#include <cstdio>
#include <optional>

// Acts on the options in argv[1..argc-1]. With none it returns nothing and the game starts.
// Otherwise it answers or refuses on `out` and `err` and returns the exit status: 0 after
// --help or --version (the first of them given), 1 if `out` cannot be written, 2 with a word on
// `err` for an argument it does not know, and then nothing else is printed.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err);
