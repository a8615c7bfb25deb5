// The settings file's lines, its bounded read and its replacement with the folders it needs.
#include "store/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "store/record_files.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

// Checks settings text in memory through ParseSettingsText and FormatSettingsText, then real files
// through ReadSettingsFile and WriteSettingsFile inside a temporary working folder. Summary
// flattens a parse result to one string, so a single comparison covers names, values, line numbers
// and unread lines. Settings come first and unread lines after them, even when they stood earlier
// in the text.
std::string Summary(const SettingsText& parsed) {
    std::string text;
    for (const StoredSetting& s : parsed.settings) {
        text += std::to_string(s.line) + ":" + s.name + "=" + s.value + ";";
    }
    for (const int32_t line : parsed.unreadLines) {
        text += std::to_string(line) + ":?;";
    }
    return text;
}

// perms::all covers the read, write and execute bits only, so a set-group-ID bit inherited from a
// parent folder does not upset a comparison.
fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

}  // namespace

TEST(SettingsText, SplitsNamesAndValuesAndSaysWhichLinesHoldNeither) {
    struct Case {
        const char* text;
        const char* summary;
    };
    const Case cases[] = {
        {"", ""},
        {"a = 1\nb=2\n", "1:a=1;2:b=2;"},
        {"  a  =  x y \t\r\n", "1:a=x y;"},
        {"# note\n\n   \n# a = 1\na = 1", "5:a=1;"},
        {"a =\n", "1:a=;"},             // a value left empty is the caller's to refuse
        {"a = b = c\n", "1:a=b = c;"},  // the first '=' splits
        {"junk\n= 5\na = 1\n", "3:a=1;1:?;2:?;"},
        {"\x01\xff\n", "1:?;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Summary(ParseSettingsText(c.text)), c.summary) << c.text;
    }
}

TEST(SettingsText, WhatIsWrittenReadsBackTheSame) {
    const std::vector<StoredSetting> settings = {{"music_volume", "75"}, {"screen", "window"}};
    const SettingsText parsed = ParseSettingsText(FormatSettingsText(settings));
    EXPECT_TRUE(parsed.unreadLines.empty());
    // An ASSERT, since the indexing below needs both settings to be there.
    ASSERT_EQ(parsed.settings.size(), 2u);
    EXPECT_EQ(parsed.settings[0].name + parsed.settings[0].value, "music_volume75");
    EXPECT_EQ(parsed.settings[1].name + parsed.settings[1].value, "screenwindow");
}

TEST(SettingsFile, LivesInTheGamesOwnFolderOfTheSettingsFolder) {
    EXPECT_EQ(SettingsFileIn("/home/p/.config"), "/home/p/.config/morvek/settings.ini");
}

TEST(SettingsFile, AReadCutAtItsLimitLeavesTheCutLineOut) {
    TemporaryWorkingFolder folder;
    // The last line runs past the limit, so "a = 100" would be read as "a = 10".
    const std::string filler = "# " + std::string(TextFileReadLimit - 9, '.') + "\n";
    // The filler is 2 + (limit - 9) + 1 = limit - 6 bytes, which leaves room for exactly the six
    // bytes "a = 10".
    Write("settings.ini", filler + "a = 100\n");
    SettingsText read;
    std::string error;
    ASSERT_EQ(ReadSettingsFile("settings.ini", read, error), TextFileRead::Read);
    EXPECT_TRUE(read.settings.empty()) << Summary(read);
}

TEST(SettingsFile, AWriteMakesTheMissingFoldersForTheOwnerAlone) {
    TemporaryWorkingFolder folder;
    // A fixed mask makes the expected permissions the same wherever the test runs. Mask 022 alone
    // would still let group and others read a new folder.
    const mode_t mask = umask(022);
    const std::string path = SettingsFileIn((folder.Path() / "config").string());
    std::string error;
    ASSERT_TRUE(WriteSettingsFile(path, {{"a", "1"}}, error)) << error;
    umask(mask);
    EXPECT_EQ(PermissionsOf(folder.Path() / "config"), fs::perms::owner_all);
    EXPECT_EQ(PermissionsOf(folder.Path() / "config/morvek"), fs::perms::owner_all);
    EXPECT_EQ(PermissionsOf(path), fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Summary(ParseSettingsText(Content(path))), "2:a=1;");

    // A folder that is there keeps its permissions; nothing but the file is left in it.
    fs::permissions(folder.Path() / "config/morvek",
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ASSERT_TRUE(WriteSettingsFile(path, {{"a", "2"}}, error)) << error;
    EXPECT_EQ(PermissionsOf(folder.Path() / "config/morvek"),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // The iterator lists hidden files too, so a temporary file left by either write would raise
    // the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "config/morvek"),
                            fs::directory_iterator{}),
              1);
}

TEST(SettingsFile, AWriteWhereTheFolderCannotBeMadeSaysWhy) {
    TemporaryWorkingFolder folder;
    // A plain file in the folder's place stops even root, which missing permissions would not.
    Write("config", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(WriteSettingsFile(SettingsFileIn((folder.Path() / "config").string()),
                                   {{"a", "1"}}, error));
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}
