// Script tokens as the tool's error lines quote them.
#include "quoted_token.h"

#include <cstdint>
#include <cstdio>

namespace {

// The well-formed UTF-8 sequences by their first byte: the length, and the range its second
// byte must lie in (which rules out overlong forms, surrogates and code points past U+10FFFF).
struct LeadByte {
    uint8_t first, last;
    size_t length;
    uint8_t secondMin, secondMax;
};
const LeadByte LeadBytes[] = {
    {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

bool ContinuationByte(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at `at` and its code point; 0 when the byte there starts
// none.
size_t Utf8Sequence(const std::string& text, size_t at, uint32_t& codePoint) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    for (const LeadByte& lead : LeadBytes) {
        if (byte(0) < lead.first || byte(0) > lead.last) {
            continue;
        }
        if (lead.length == 1) {
            codePoint = byte(0);
            return 1;
        }
        if (text.size() - at < lead.length) {
            return 0;
        }
        if (byte(1) < lead.secondMin || byte(1) > lead.secondMax) {
            return 0;
        }
        codePoint = byte(0) & (0xFFu >> (lead.length + 1));
        for (size_t i = 1; i < lead.length; ++i) {
            if (!ContinuationByte(byte(i))) {
                return 0;
            }
            codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
        }
        return lead.length;
    }
    return 0;
}

bool ControlCharacter(uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

void AppendEscapedBytes(std::string& out, const std::string& text, size_t at, size_t count) {
    for (size_t i = at; i < at + count; ++i) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<uint8_t>(text[i]));
        out += escaped;
    }
}

}  // namespace

std::string QuotedToken(const std::string& token) {
    std::string quoted = "\"";
    size_t at = 0;
    for (size_t shown = 0; at < token.size() && shown < QuotedTokenCharacters; ++shown) {
        uint32_t codePoint = 0;
        size_t length = Utf8Sequence(token, at, codePoint);
        const bool escaped = length == 0 || ControlCharacter(codePoint);
        if (length == 0) {
            length = 1;  // a stray byte is a character of its own
        }
        if (escaped) {
            AppendEscapedBytes(quoted, token, at, length);
        } else {
            if (codePoint == '\\' || codePoint == '"') {
                quoted += '\\';
            }
            quoted.append(token, at, length);
        }
        at += length;
    }
    quoted += '"';
    if (at < token.size()) {
        quoted += "...";
    }
    return quoted;
}
