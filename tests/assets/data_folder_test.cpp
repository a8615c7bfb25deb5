// The data folder as the generator writes it: every file the game opens, each readable, the
// same bytes on every run, and a best-score file that is never overwritten.
#include "assets/data_folder.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "assets/backgrounds.h"
#include "assets/cube_faces.h"
#include "assets/menu_screen.h"
#include "assets/palette.h"
#include "assets/screen_style.h"
#include "audio/background_music.h"
#include "audio/sound_effects.h"
#include "platform/dds.h"
#include "smf_reader.h"
#include "store/best_score.h"
#include "view/device_resources.h"
#include "view/texture_files.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path NewFolder() {
    char name[] = "/tmp/morvek-assets-XXXXXX";
    if (!mkdtemp(name)) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return name;
}

// Runs the generator as the build does; returns its exit status.
int RunGenerator(const std::vector<std::string>& arguments) {
    std::vector<char*> argv = {const_cast<char*>(MORVEK_ASSETS_PROGRAM)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> FilesUnder(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.insert(fs::relative(entry.path(), folder).string());
        }
    }
    return files;
}

// The files the game opens, from its own lists (its music path uses a backslash, which the
// platform reads as a folder separator).
std::set<std::string> GameDataFiles() {
    std::set<std::string> files = {OverlayTextureFile, LetterInkTextureFile, SettingsBackdropFile};
    for (const TextureFileGroup& group : TextureFileGroups) {
        for (int32_t slot = 0; slot < group.count; ++slot) {
            files.insert(TextureFilePath(group, slot));
        }
    }
    files.insert(TextureFilePath(TextureFileGroups[0], LoadingScreenSlot));
    std::string music = MusicFile;
    std::replace(music.begin(), music.end(), '\\', '/');
    files.insert(music);
    for (const SoundEffectFile& effect : SoundEffectFiles) {
        std::string path = std::string(SoundEffectFolder) + effect.name;
        std::replace(path.begin(), path.end(), '\\', '/');
        files.insert(path);
    }
    return files;
}

// The files the build declares as the generator's outputs.
std::set<std::string> DeclaredDataFiles() {
    std::set<std::string> files;
    std::stringstream list(MORVEK_DATA_FILES);
    for (std::string file; std::getline(list, file, ',');) {
        files.insert(file);
    }
    return files;
}

// The data folder the build made, which the game runs with.
const fs::path BuiltFolder = MORVEK_GAME_DIR;

// The data files present under the folder: its record file and the game's binary, which live
// there too, are not among them.
std::set<std::string> DataFilesUnder(const fs::path& folder) {
    std::set<std::string> files;
    for (const char* part : {"Textures", "Sounds"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder / part)) {
            if (entry.is_regular_file()) {
                files.insert(fs::relative(entry.path(), folder).string());
            }
        }
    }
    return files;
}

TEST(BuiltFolder, HoldsExactlyTheFilesTheGameOpens) {
    EXPECT_EQ(DataFilesUnder(BuiltFolder), GameDataFiles());
    EXPECT_EQ(DeclaredDataFiles(), GameDataFiles());
    EXPECT_TRUE(fs::is_regular_file(BuiltFolder / BestScoreFile));
}

// A fresh run writes the very bytes the build wrote, and nothing else.
TEST(BuiltFolder, IsWhatEveryRunWrites) {
    fs::path fresh = NewFolder();
    ASSERT_EQ(RunGenerator({fresh.string()}), 0);
    EXPECT_EQ(FilesUnder(fresh), GameDataFiles());
    for (const std::string& file : GameDataFiles()) {
        EXPECT_TRUE(Bytes(fresh / file) == Bytes(BuiltFolder / file)) << file;
    }
    fs::remove_all(fresh);
}

// The budget of the whole folder, which keeps downloads and the loading screen short.
TEST(BuiltFolder, FitsIn24Megabytes) {
    uintmax_t total = 0;
    for (const std::string& file : GameDataFiles()) {
        total += fs::file_size(BuiltFolder / file);
    }
    EXPECT_LT(total, 24u * 1024 * 1024);
}

// Each texture decodes with the game's reader at the size it was drawn, with a full mip
// chain, opaque where it fills the view and with transparency where it must blend.
TEST(BuiltFolder, EveryTextureDecodesAtItsSizeWithAFullMipChain) {
    struct Expected {
        int width, height;
        bool transparent;
    };
    auto expected = [](const std::string& path) -> Expected {
        if (path == SettingsBackdropFile) {
            return {ScreenTextureWidth, ScreenTextureHeight, false};
        }
        if (path.find("interface") != std::string::npos) {
            int slot = std::stoi(path.substr(path.rfind("interface") + 9));
            if (slot >= 2 && slot <= 9) {
                return {MenuItemWidth, MenuItemHeight, true};
            }
            return {ScreenTextureWidth, ScreenTextureHeight, false};
        }
        if (path.find("backgrounds") != std::string::npos) {
            return {BackgroundWidth, BackgroundHeight, false};
        }
        if (path.find("bonus") != std::string::npos) {
            return {CubeTextureSize, CubeTextureSize, false};
        }
        if (path == LetterInkTextureFile) {
            return {CubeTextureSize * LetterInkColumns, CubeTextureSize * LetterInkRows, true};
        }
        return {CubeTextureSize, CubeTextureSize, true};  // the translucent cube faces
    };
    for (const TextureFile& file : TextureFiles()) {
        DdsImage image;
        std::string error;
        ASSERT_TRUE(
            ReadDdsFile((BuiltFolder / file.path).c_str(), CommonTextureLimit, image, error))
            << file.path << ": " << error;
        Expected want = expected(file.path);
        EXPECT_EQ(image.levels[0].width, want.width) << file.path;
        EXPECT_EQ(image.levels[0].height, want.height) << file.path;
        EXPECT_EQ(image.levels.size(), size_t(MipLevelCount(want.width, want.height))) << file.path;
        EXPECT_EQ(image.levels.back().width * image.levels.back().height, 1) << file.path;
        const std::vector<uint8_t>& rgba = image.levels[0].rgba;
        uint8_t lowestAlpha = 255;
        for (size_t i = 3; i < rgba.size(); i += 4) {
            lowestAlpha = std::min(lowestAlpha, rgba[i]);
        }
        EXPECT_EQ(lowestAlpha < 255, want.transparent) << file.path;
    }
}

// The game multiplies a letter face by the piece's colour: on every colour the face must stay
// light and its letter dark, or some pieces cannot be read.
TEST(BuiltFolder, LettersStandOutOnEveryPieceColour) {
    for (int letter = 0; letter < 8; ++letter) {
        std::string path = "Textures/LETTERS_tex/letter" + std::to_string(letter) + ".dds";
        DdsImage image;
        std::string error;
        ASSERT_TRUE(ReadDdsFile((BuiltFolder / path).c_str(), CommonTextureLimit, image, error))
            << error;
        const DdsLevel& face = image.levels[0];
        for (uint32_t colour : PieceColourValues) {
            double tint[3] = {(colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                              (colour & 0xFF) / 255.0};
            std::vector<double> lightness;
            for (size_t i = 0; i < face.rgba.size(); i += 4) {
                lightness.push_back(0.2126 * face.rgba[i] * tint[0] +
                                    0.7152 * face.rgba[i + 1] * tint[1] +
                                    0.0722 * face.rgba[i + 2] * tint[2]);
            }
            std::sort(lightness.begin(), lightness.end());
            double dark = lightness[lightness.size() / 20], light = lightness[lightness.size() / 2];
            EXPECT_GT(light, 4 * dark + 10) << path << " on colour " << std::hex << colour;
        }
    }
}

TEST(BuiltFolder, TheMusicIsACompleteMidiFile) {
    SmfFile file;
    std::string error;
    ASSERT_TRUE(ReadSmf(Bytes(BuiltFolder / MusicTrackFile), file, error)) << error;
    EXPECT_GE(SmfSeconds(file), 60.0);
    EXPECT_LE(SmfSeconds(file), 120.0);
}

// The record file: written holding 0 when missing, and never touched when anything is there.
TEST(InitialRecord, IsWrittenOnlyWhereNothingIsYet) {
    fs::path folder = NewFolder();
    fs::path record = folder / BestScoreFile;
    ASSERT_EQ(RunGenerator({"--record", folder.string()}), 0);
    EXPECT_EQ(Bytes(record), std::vector<uint8_t>{'0'});

    std::ofstream(record, std::ios::binary) << "48120";
    struct stat before {};
    stat(record.c_str(), &before);
    ASSERT_EQ(RunGenerator({"--record", folder.string()}), 0);
    struct stat after {};
    stat(record.c_str(), &after);
    EXPECT_EQ(Bytes(record), (std::vector<uint8_t>{'4', '8', '1', '2', '0'}));
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // Not even a dangling link is followed to make a file.
    fs::remove(record);
    fs::create_symlink(folder / "elsewhere", record);
    ASSERT_EQ(RunGenerator({"--record", folder.string()}), 0);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
    fs::remove_all(folder);
}

TEST(Icons, AreWrittenInEverySizeOfTheIconTheme) {
    fs::path folder = NewFolder();
    ASSERT_EQ(RunGenerator({"--icons", folder.string()}), 0);
    for (int size : {48, 128, 256}) {
        std::string side = std::to_string(size);
        fs::path path = folder / "hicolor" / (side + "x" + side) / "apps" / "morvek.png";
        cairo_surface_t* icon = cairo_image_surface_create_from_png(path.c_str());
        EXPECT_EQ(cairo_surface_status(icon), CAIRO_STATUS_SUCCESS) << path;
        EXPECT_EQ(cairo_image_surface_get_width(icon), size) << path;
        EXPECT_EQ(cairo_image_surface_get_height(icon), size) << path;
        cairo_surface_destroy(icon);
    }
    std::vector<uint8_t> svg = Bytes(folder / "hicolor/scalable/apps/morvek.svg");
    std::string text(svg.begin(), svg.end());
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("</svg>"), std::string::npos);
    EXPECT_EQ(text.find("<image"), std::string::npos) << "drawn as shapes, not as a picture";
    fs::remove_all(folder);
}

TEST(Generator, NamesTheFileItCannotWrite) {
    fs::path folder = NewFolder();
    std::ofstream(folder / "Textures") << "a file where a folder should be";
    ::testing::internal::CaptureStderr();
    int status = RunGenerator({folder.string()});
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find((folder / "Textures").string()), std::string::npos) << said;
    fs::remove_all(folder);
}

}  // namespace
