// A folder of game files for tests that run the whole game: tiny textures, a track, a record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class Texture;

// The 30 textures LoadRemainingTextures opens, in its order, and the slots it loads them into.
std::vector<std::string> TexturesInLoadOrder();
std::vector<Texture**> TextureSlotsInLoadOrder();
// The sound effects' files, by SoundEffect, with '/' between folders.
std::vector<std::string> SoundEffectsInLoadOrder();
// The loading screen's texture, made with the device.
std::string LoadingScreenTextureFile();

// The red value of the 1 x 1 picture written for texture `k` of TexturesInLoadOrder; the
// loading screen's picture is LoadingScreenRed.
inline uint8_t PictureRed(int32_t k) {
    return static_cast<uint8_t>(k);
}
inline constexpr uint8_t LoadingScreenRed = 200;
// The red value of a texture the recording device made from such a picture; 0 for none.
uint8_t PictureRedOf(const Texture* texture);

// Writes the 31 textures, a complete MIDI track, a silent sound for each effect and the
// best-score file holding `bestScore`
// into `folder`, leaving out the files named in `omitted` (as the game names them). An empty
// Data folder stays when the best-score file is omitted.
void WriteGameFiles(const std::filesystem::path& folder, const std::vector<std::string>& omitted,
                    const std::string& bestScore);

// A fresh temporary folder that is the working directory while the object lives.
class TemporaryWorkingFolder {
  public:
    TemporaryWorkingFolder();
    ~TemporaryWorkingFolder();
    TemporaryWorkingFolder(const TemporaryWorkingFolder&) = delete;
    TemporaryWorkingFolder& operator=(const TemporaryWorkingFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_, previous_;
};
