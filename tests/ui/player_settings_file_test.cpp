// The settings file read into the player's settings and written from them, on real files: what
// is missing or damaged keeps its default, is said on stderr naming the file, and stops nothing.
#include "ui/player_settings_file.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/settings_rows.h"
#include "settings_files.h"

namespace fs = std::filesystem;

namespace {

// Every setting away from its default.
constexpr const char* AllChanged =
    "music_volume = 25\neffects_volume = 0\nkey_repeat_delay = classic\nscreen = window\n"
    "frame_rate = hidden\nlanding_shadow = shown\n";

// What a load of AllChanged must give, so the two have to change together. The stored word
// "classic" stands for a delay of 0.
PlayerSettingsRecord AllChangedRecord() {
    PlayerSettingsRecord record;
    record.MusicVolumePercent = 25;
    record.EffectsVolumePercent = 0;
    record.KeyRepeatDelayMs = 0;
    record.FullScreen = false;
    record.FrameRateShown = false;
    record.LandingShadowShown = true;
    return record;
}

// std::getline drops the line ends and gives no extra entry after the last one, so the size is the
// number of messages, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Returns what the load said. The capture is ended before returning because GoogleTest allows only
// one stderr capture at a time.
std::string Load() {
    ::testing::internal::CaptureStderr();
    LoadPlayerSettings();
    return ::testing::internal::GetCapturedStderr();
}

// A null text with a null prepare leaves no file, while an empty text still writes one. That is
// why Missing and Empty expect different messages.
struct LoadCase {
    const char* name;
    void (*prepare)(const PlayerSettingsTest& test);  // null: no file at all
    const char* text;                                 // the file's text, when `prepare` is null
    PlayerSettingsRecord settings;                    // what the load leaves
    std::vector<std::string> said;                    // each line of stderr, after the file's name
};

class SettingsFileLoad : public PlayerSettingsTest,
                         public ::testing::WithParamInterface<LoadCase> {};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace

TEST_P(SettingsFileLoad, KeepsTheDefaultOfEachEntryItCannotTakeAndSaysSoOnceNamingTheFile) {
    const LoadCase& c = GetParam();
    if (c.prepare != nullptr) {
        c.prepare(*this);
    } else if (c.text != nullptr) {
        WriteSettings(c.text);
    }
    // Only a regular file is read back here: a folder has no text, and opening a named pipe to
    // read would wait for a writer.
    const std::string before = fs::is_regular_file(SettingsFile()) ? SettingsText() : "";
    const std::string said = Load();
    EXPECT_EQ(PlayerSettings, c.settings);
    const std::vector<std::string> lines = Lines(said);
    // Stops the test on a mismatch, since the loop below uses the same index for both lists.
    ASSERT_EQ(lines.size(), c.said.size()) << said;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], SettingsFile().string() + ": " + c.said[i]);
    }
    // Reading never writes: a damaged file stays as it was for the player to mend.
    if (fs::is_regular_file(SettingsFile())) {
        EXPECT_EQ(SettingsText(), before);
    }
}

const char* const AllDefaultsMissing =
    "no music_volume, effects_volume, key_repeat_delay, screen, frame_rate, landing_shadow; "
    "their defaults are used";

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileLoad,
    ::testing::Values(
        LoadCase{"Complete", nullptr, AllChanged, AllChangedRecord(), {}},
        LoadCase{"Missing", nullptr, nullptr, {}, {"not there yet; the default settings are used"}},
        LoadCase{"Empty", nullptr, "", {}, {AllDefaultsMissing}},
        LoadCase{"Garbage",
                 nullptr,
                 "\x7f"
                 "ELF\x02\x01\n\xff\xfe\n\n\x01\x02\x03",
                 {},
                 {"lines 1, 2, 4 hold no \"name = value\"; left out", AllDefaultsMissing}},
        LoadCase{"UnknownKey",
                 nullptr,
                 "colour = red\nmusic_volume = 25\n",
                 {.MusicVolumePercent = 25},
                 {"unknown setting \"colour\" on line 1; left out",
                  "no effects_volume, key_repeat_delay, screen, frame_rate, landing_shadow; "
                  "their defaults are used"}},
        LoadCase{"OutOfRange",
                 nullptr,
                 "music_volume = 33\neffects_volume = 50\nkey_repeat_delay = 0\n"
                 "screen = window\nframe_rate = yes\nlanding_shadow = shown\n",
                 {.EffectsVolumePercent = 50, .FullScreen = false, .LandingShadowShown = true},
                 {"music_volume = \"33\" on line 1 is not one of 0, 25, 50, 75, 100; 100 is used",
                  "key_repeat_delay = \"0\" on line 3 is not one of classic, 100, 150, 200; 150 "
                  "is used",
                  "frame_rate = \"yes\" on line 5 is not one of shown, hidden; shown is used"}},
        LoadCase{"ControlBytesAndLengthQuoted",
                 nullptr,
                 "\x1b[2J\xc3\xa9 = 1\nscreen = \x07window\n"
                 "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz = 1\n",
                 {},
                 {"unknown setting \"\\x1b[2J\\xc3\\xa9\" on line 1; left out",
                  "screen = \"\\x07window\" on line 2 is not one of full-screen, window; "
                  "full-screen is used",
                  "unknown setting \"abcdefghijklmnopqrstuvwxyzabcdefghijklmn...\" on line 3; "
                  "left out",
                  "no music_volume, effects_volume, key_repeat_delay, frame_rate, landing_shadow; "
                  "their defaults are used"}},
        LoadCase{"Fifo",
                 [](const PlayerSettingsTest& test) {
                     // mkfifo does not make parent folders, so they come first. A load that simply
                     // opened the pipe to read would hang here, as nothing ever writes to it.
                     fs::create_directories(test.SettingsFile().parent_path());
                     ASSERT_EQ(mkfifo(test.SettingsFile().c_str(), 0600), 0);
                 },
                 nullptr,
                 {},
                 {"is a named pipe; the default settings are used"}},
        LoadCase{
            "Folder",
            [](const PlayerSettingsTest& test) { fs::create_directories(test.SettingsFile()); },
            nullptr,
            {},
            {"is a folder; the default settings are used"}}));

TEST_F(PlayerSettingsTest, EveryValueOfEveryRowIsKeptAndReadBack) {
    for (const SettingRow& row : SettingRows) {
        for (const SettingChoice& choice : row.choices) {
            // Back to the defaults before each choice, so the file differs from them in this row
            // at most and no earlier choice carries over.
            ResetPlayerSettingsToStart();
            row.write(choice.value);
            const PlayerSettingsRecord written = PlayerSettings;
            ::testing::internal::CaptureStderr();
            SavePlayerSettings();
            EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
            // Clears the value from memory, so that it can come back only from the file.
            ResetPlayerSettingsToStart();
            // Silence also shows that the save wrote all the settings, since a load names the ones
            // it misses.
            EXPECT_EQ(Load(), "") << SettingsText();
            EXPECT_EQ(PlayerSettings, written) << row.storedName << " = " << choice.stored;
        }
    }
}

TEST_F(PlayerSettingsTest, WithoutASettingsFolderNothingIsReadOrWritten) {
    // Written while the folder is still known, with no value at its default, so a load that found
    // the file after all would change the record.
    WriteSettings(AllChanged);
    sim::SetConfigFolder("");
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(PlayerSettings, PlayerSettingsRecord{});
    PlayerSettings.MusicVolumePercent = 50;
    SavePlayerSettings();
    // The file must still hold its old text, with a music volume of 25 and not the 50 just set.
    EXPECT_EQ(SettingsText(), AllChanged);
}

namespace {

// Root writes anywhere: as root, the player is `nobody`, in a child process.
template <typename Work>
void AsPlayer(Work work) {
    if (geteuid() != 0) {
        work();
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    // The work runs on the child's copy of memory, so settings it changes do not reach the parent.
    // What it writes to files and to the captured stderr does.
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: the groups and the group id are given up while still root, because
        // after setuid the process may no longer change them.
        const bool player = nobody != nullptr && setgroups(0, nullptr) == 0 &&
                            setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
        if (player) {
            work();
        }
        // _exit skips the exit handlers copied from the parent. The status tells only whether the
        // child became the player, not how the work went.
        _exit(player ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "could not become nobody";
}

}  // namespace

TEST_F(PlayerSettingsTest, AFolderThatCannotBeWrittenKeepsTheOldFileAndIsSaidOnce) {
    WriteSettings(AllChanged);
    // Readable and searchable by everyone, writable by no one but root.
    fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    // The owner loses write permission too, because when the tests do not run as root the player
    // is the folders' owner.
    for (const fs::path& folder : {ConfigFolder(), SettingsFile().parent_path()}) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
    ::testing::internal::CaptureStderr();
    // Both saves fail within one process, and the check below expects a single line for the two.
    AsPlayer([] {
        PlayerSettings.MusicVolumePercent = 75;
        SavePlayerSettings();
        PlayerSettings.MusicVolumePercent = 50;
        SavePlayerSettings();
    });
    const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
    // Write permission comes back before the checks: a failing ASSERT returns at once and would
    // otherwise leave folders whose contents an ordinary user could not delete.
    for (const fs::path& folder : {ConfigFolder(), SettingsFile().parent_path()}) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with(SettingsFile().string() + ": ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("; the settings are not kept")) << lines[0];
    // A failed save must not cut short or empty the file already there, so its text is compared in
    // full.
    EXPECT_EQ(SettingsText(), AllChanged);
}
