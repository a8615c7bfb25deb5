// How the replay tool's error lines quote a script's tokens: short, and nothing a terminal acts on.
#include "quoted_token.h"

#include <gtest/gtest.h>

#include <string>

#include "replay_script.h"

namespace {

// The count constructor of std::string repeats one char only; this repeats a whole sequence, such
// as the two bytes of an accented letter or the four characters of an escape.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

}  // namespace

TEST(QuotedToken, ShowsAtMostSixtyCharactersWithControlsEscaped) {
    const std::string sixty(60, 'x');
    const std::string eAcute = "\xc3\xa9";  // two bytes, one character
    const std::string sixtyAcute = Repeated(eAcute, 60);
    struct Case {
        std::string token, quoted;
    };
    // The limit counts the token's characters, neither its bytes nor the output: sixty two-byte
    // letters, 120 bytes, come back whole, while a hundred bells stop after sixty escapes, 240
    // characters of output. The dots stand after the closing quote, so they can't be taken for
    // part of the token. The case with a zero byte passes its length, 3, because a plain literal
    // would end at the "a".
    const Case cases[] = {
        {"jump", "\"jump\""},
        {sixty, "\"" + sixty + "\""},
        {sixty + "y", "\"" + sixty + "\"..."},
        {std::string(1000000, 'x'), "\"" + sixty + "\"..."},
        {sixtyAcute, "\"" + sixtyAcute + "\""},
        {sixtyAcute + eAcute, "\"" + sixtyAcute + "\"..."},
        {"bell\a", "\"bell\\x07\""},
        {"\x1b[2J\x1b]0;title\x07", "\"\\x1b[2J\\x1b]0;title\\x07\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"del\x7f", "\"del\\x7f\""},
        {"c1\xc2\x9bJ", "\"c1\\xc2\\x9bJ\""},            // U+009B, the 8-bit CSI
        {"stray\xff\x80", "\"stray\\xff\\x80\""},        // not UTF-8
        {"cut\xe2\x82", "\"cut\\xe2\\x82\""},            // a sequence cut short
        {"overlong\xc0\xaf", "\"overlong\\xc0\\xaf\""},  // '/' in two bytes
        {"surrogate\xed\xa0\x80", "\"surrogate\\xed\\xa0\\x80\""},
        {"euro\xe2\x82\xac", "\"euro\xe2\x82\xac\""},
        {"emoji\xf0\x9f\x8e\xb2", "\"emoji\xf0\x9f\x8e\xb2\""},
        {"back\\slash\"quote", "\"back\\\\slash\\\"quote\""},
        {std::string(100, '\a'), "\"" + Repeated("\\x07", 60) + "\"..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuotedToken(c.token), c.quoted);
    }
}

TEST(QuotedToken, ScriptErrorsQuoteTheBadTokenSo) {
    struct Case {
        std::string script, what;
    };
    // Too large for the number check and too long to quote whole, so one message shows both the
    // refusal and the cut.
    const std::string longToken(5000, '9');
    const Case cases[] = {
        {"\x1b[31mjump\n", "unknown command \"\\x1b[31mjump\""},
        {"wait " + longToken + "\n", "\"wait\": \"" + std::string(60, '9') +
                                         "\"... is not a number (decimal, or hexadecimal after "
                                         "0x, below 2^32)"},
        {"key \a\a 13\n", "\"key\": \"\\x07\\x07\" is neither \"down\" nor \"up\""},
    };
    // Script and error are new for each case, so a message left by the case before can't satisfy
    // the comparison.
    for (const Case& c : cases) {
        ReplayScript script;
        ReplayScriptError error;
        EXPECT_FALSE(ParseReplayScript(c.script, false, script, error));
        EXPECT_EQ(error.what, c.what);
    }
}
