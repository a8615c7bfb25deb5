// Finding the font file for a face the game asks for.
#pragma once

#include <string>

// "Arial" is Liberation Sans and "Courier New" Liberation Mono, found through fontconfig or in
// the folders the Debian packages install them to; any other face is what fontconfig matches
// for its name. Empty when no file is found.
std::string FindFontFile(const std::string& face);
