// Script tokens as the tool's error lines quote them: short, and with nothing a terminal acts on.
#pragma once

#include <string>

// How many characters of a token an error line shows at most.
inline constexpr size_t QuotedTokenCharacters = 60;

// `token` in double quotes: its first QuotedTokenCharacters characters, then "..." after the
// closing quote when it is longer. Control characters (C0, DEL, C1) and bytes that are not
// UTF-8 are written as \xHH, a backslash as \\ and a double quote as \".
std::string QuotedToken(const std::string& token);
