// A folder of game files for tests that run the whole game.
#include "support/game_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "audio/sound_effects.h"
#include "platform/dds_file_builder.h"
#include "platform/sim/recording_device.h"
#include "store/best_score.h"
#include "view/device_resources.h"
#include "view/texture_files.h"

namespace fs = std::filesystem;

namespace {

// Writes a small set of files the game can load, and lists them in load order so that tests can
// check what was loaded where. TexturesInLoadOrder and TextureSlotsInLoadOrder walk the same
// groups and then the same three single textures, so one index k stands for a file, its slot and
// its red value. WriteGameFiles paints that red into the file and PictureRedOf reads it back from
// the loaded texture. TemporaryWorkingFolder supplies a working directory for relative paths and
// removes it afterwards.
void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string Picture(uint8_t red) {
    const std::vector<uint8_t> bytes =
        dds_test::DdsFile(1, 1, 0, dds_test::A8R8G8B8, {0x40, 0x80, red, 0xFF});  // B, G, R, A
    return {bytes.begin(), bytes.end()};
}

// Compares whole strings, so an omitted file must be spelled exactly as the lists here spell it,
// with '/' between folders.
bool Omitted(const std::vector<std::string>& omitted, const std::string& file) {
    return std::find(omitted.begin(), omitted.end(), file) != omitted.end();
}

}  // namespace

std::vector<std::string> TexturesInLoadOrder() {
    std::vector<std::string> files;
    for (const TextureFileGroup& group : TextureFileGroups) {
        for (int32_t slot = 0; slot < group.count; ++slot) {
            files.push_back(TextureFilePath(group, slot));
        }
    }
    files.push_back(LetterInkTextureFile);
    files.push_back(OverlayTextureFile);
    files.push_back(SettingsBackdropFile);
    return files;
}

std::vector<Texture**> TextureSlotsInLoadOrder() {
    std::vector<Texture**> slots;
    for (const TextureFileGroup& group : TextureFileGroups) {
        for (int32_t slot = 0; slot < group.count; ++slot) {
            slots.push_back(&group.slots[slot]);
        }
    }
    // These three must keep the order of the three files added in TexturesInLoadOrder, or index k
    // would pair a file with another's slot.
    slots.push_back(&LetterInkTexture);
    slots.push_back(&OverlayTexture);
    slots.push_back(&SettingsBackdropTexture);
    return slots;
}

// The decoded image holds red first, although Picture stores it third.
uint8_t PictureRedOf(const Texture* texture) {
    const DdsImage* image = RecordingDevice::ImageOf(texture);
    return image != nullptr ? image->levels.at(0).rgba.at(0) : 0;
}

std::vector<std::string> SoundEffectsInLoadOrder() {
    std::vector<std::string> files;
    for (const SoundEffectFile& file : SoundEffectFiles) {
        std::string path = std::string(SoundEffectFolder) + file.name;
        // On POSIX systems a backslash is an ordinary character in a file name, not a folder
        // separator.
        std::replace(path.begin(), path.end(), '\\', '/');
        files.push_back(path);
    }
    return files;
}

std::string LoadingScreenTextureFile() {
    return TextureFilePath(TextureFileGroups[0], LoadingScreenSlot);
}

void WriteGameFiles(const fs::path& folder, const std::vector<std::string>& omitted,
                    const std::string& bestScore) {
    const std::vector<std::string> textures = TexturesInLoadOrder();
    for (size_t k = 0; k < textures.size(); ++k) {
        if (!Omitted(omitted, textures[k])) {
            // k also counts omitted files, so the colours do not shift: without texture 3, texture
            // 4 still has red 4.
            WriteFile(folder / textures[k], Picture(PictureRed(static_cast<int32_t>(k))));
        }
    }
    if (!Omitted(omitted, LoadingScreenTextureFile())) {
        WriteFile(folder / LoadingScreenTextureFile(), Picture(LoadingScreenRed));
    }
    // One format-0 track holding only its end, a beat in: the smallest track that plays.
    const std::string track("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\x60\xFF\x2F\0", 26);
    if (!Omitted(omitted, "Sounds/background.mid")) {
        WriteFile(folder / "Sounds/background.mid", track);
    }
    // Each effect four samples of silence: the smallest sound that plays.
    const std::string effect(
        "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0"
        "\2\0\x10\0data\x08\0\0\0\0\0\0\0\0\0\0\0",
        52);
    // Both byte strings above are given their lengths, 26 and 52, because they contain zero bytes
    // at which a plain C string would end.
    for (const std::string& file : SoundEffectsInLoadOrder()) {
        if (!Omitted(omitted, file)) {
            WriteFile(folder / file, effect);
        }
    }
    fs::create_directories(folder / "Data");
    if (!Omitted(omitted, BestScoreFile)) {
        WriteFile(folder / BestScoreFile, bestScore);
    }
}

TemporaryWorkingFolder::TemporaryWorkingFolder() {
    // mkdtemp replaces the X's in place, so the name must be a writable array.
    char name[] = "/tmp/morvek-test-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = name;
    // Must be read before the working directory changes, since the destructor goes back to it.
    previous_ = fs::current_path();
    fs::current_path(path_);
}

TemporaryWorkingFolder::~TemporaryWorkingFolder() {
    // Leaves the folder before deleting it, so that the process is not left in a directory that no
    // longer exists.
    fs::current_path(previous_);
    fs::remove_all(path_);
}
