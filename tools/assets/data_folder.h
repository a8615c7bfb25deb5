// The files of the game's data folder: where each one goes and how it is made.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/dds_writer.h"
#include "assets/image.h"

struct TextureFile {
    std::string path;  // relative to the game folder
    DdsFormat format;
    std::function<RgbaImage()> draw;
};

// The 30 textures the game loads, in its loading order, interface texture 13 included.
std::vector<TextureFile> TextureFiles();

// The game names it with a backslash, which its platform reads as a folder separator.
inline constexpr const char* MusicTrackFile = "Sounds/background.mid";

// The sound effects, by SoundEffect, relative to the game folder.
std::string SoundEffectPath(int32_t effect);

// Writes every texture, the music track and the sound effects under `gameFolder`. Throws, naming
// the file, when one cannot be written.
void WriteDataFolder(const std::string& gameFolder);

// Writes the best-score file holding 0 unless one is already there: a rebuild must never
// overwrite a record the player has set. Returns whether it wrote.
bool WriteInitialRecord(const std::string& gameFolder);

// Writes every texture as a PNG under `folder`, as the game will see it, for looking at.
void WritePreviews(const std::string& folder);
