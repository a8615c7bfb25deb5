// The table of the data folder's files and the runs that write them.
#include "assets/data_folder.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "assets/backgrounds.h"
#include "assets/bonus_faces.h"
#include "assets/canvas.h"
#include "assets/cube_faces.h"
#include "assets/effect_sounds.h"
#include "assets/file_output.h"
#include "assets/game_view_backdrop.h"
#include "assets/info_screens.h"
#include "assets/menu_screen.h"
#include "assets/menu_theme.h"
#include "assets/wave_writer.h"
#include "platform/dds.h"
#include "store/best_score.h"

namespace {

// Joins the number on without padding, so a prefix ending in "background" and 7 give
// "background7.dds" and 12 gives "background12.dds".
std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number) + ".dds";
}

}  // namespace

// Builds only the table: a picture is drawn when a caller runs its `draw`, so the list costs
// little to make and each run renders its pictures afresh. The order of the entries is part of the
// contract in the header, so a new file can't simply go wherever it is convenient.
std::vector<TextureFile> TextureFiles() {
    constexpr const char* Interface = "Textures/interface/interface";
    // The large opaque pictures are block-compressed, to a sixth of their size; the cube faces
    // and the menu items stay exact, for their alpha and the detail seen up close.
    std::vector<TextureFile> files = {
        {Numbered(Interface, 0), DdsFormat::Dxt1, GameViewBackdropTexture},
        {Numbered(Interface, 1), DdsFormat::Dxt1, MenuBackdropTexture},
    };
    // Each item takes two numbers from 2 up, plain then selected: item 0 has 2 and 3, and item 3
    // has 2 + 2 * 3 = 8 and 9. The pages after the loop start at a fixed 10, which a fifth item
    // would also claim, so a longer menu means renumbering them.
    for (int item = 0; item < MenuItemCount; ++item) {
        for (bool selected : {false, true}) {
            // `selected` counts as 0 or 1 in the sum. The lambda must capture by value, because it
            // runs long after both loop variables are gone.
            files.push_back({Numbered(Interface, 2 + 2 * item + selected), DdsFormat::Argb32,
                             [=] { return MenuItemTexture(item, selected); }});
        }
    }
    files.push_back({Numbered(Interface, 10), DdsFormat::Dxt1, HowToPlayPageTexture});
    files.push_back({Numbered(Interface, 11), DdsFormat::Dxt1, ScoringPageTexture});
    files.push_back({Numbered(Interface, 12), DdsFormat::Dxt1, BestScoreBackdropTexture});
    files.push_back({Numbered(Interface, 13), DdsFormat::Dxt1, LoadingScreenTexture});
    for (int index = 0; index < BackgroundCount; ++index) {
        files.push_back({Numbered("Textures/backgrounds/background", index), DdsFormat::Dxt1,
                         [=] { return BackgroundTexture(index); }});
    }
    for (int letter = 0; letter < 8; ++letter) {
        files.push_back({Numbered("Textures/LETTERS_tex/letter", letter), DdsFormat::Argb32,
                         [=] { return LetterTexture(letter); }});
    }
    for (int kind = 0; kind < 3; ++kind) {
        files.push_back({Numbered("Textures/bonuses/bonus", kind), DdsFormat::Argb32,
                         [=] { return BonusTexture(BonusKind(kind)); }});
    }
    files.push_back({"Textures/LETTERS_tex/ink.dds", DdsFormat::Argb32, LetterInkAtlasTexture});
    files.push_back({"Textures/LETTERS_tex/nitt.dds", DdsFormat::Argb32, PlainFaceTexture});
    files.push_back({"Textures/interface/settings.dds", DdsFormat::Dxt1, SettingsPageTexture});
    return files;
}

// `effect` indexes the table directly with no range check, so callers must keep it from 0 to
// SoundEffectCount - 1, as the loop in WriteDataFolder does.
std::string SoundEffectPath(int32_t effect) {
    return std::string("Sounds/") + SoundEffectFiles[effect].name;
}

// Draws, encodes and writes one file before starting the next, so only one picture is held at a
// time. An exception ends the run there: files already written stay, later ones are not reached.
// The best-score file is left to WriteInitialRecord.
void WriteDataFolder(const std::string& gameFolder) {
    for (const TextureFile& file : TextureFiles()) {
        WriteFileReplacing(gameFolder + "/" + file.path, EncodeDds(file.draw(), file.format));
    }
    WriteFileReplacing(gameFolder + "/" + MusicTrackFile, MenuThemeMidiFile());
    for (int32_t effect = 0; effect < SoundEffectCount; ++effect) {
        WriteFileReplacing(gameFolder + "/" + SoundEffectPath(effect),
                           EncodeWave(SynthesiseEffect(SoundEffect(effect))));
    }
}

// The content is a single byte, the character 0 as text, not a binary zero.
bool WriteInitialRecord(const std::string& gameFolder) {
    return WriteFileIfMissing(gameFolder + "/" + BestScoreFile, {'0'});
}

// Each texture is encoded, decoded again and copied into a canvas, and only then saved as PNG;
// nothing is read from the game folder, so this works without WriteDataFolder having run.
void WritePreviews(const std::string& folder) {
    for (const TextureFile& file : TextureFiles()) {
        // Through the game's own reader, so the preview shows what block compression left.
        std::vector<uint8_t> bytes = EncodeDds(file.draw(), file.format);
        DdsImage decoded;
        std::string error;
        if (!DecodeDds(bytes.data(), bytes.size(), decoded, error)) {
            throw std::runtime_error(file.path + ": " + error);
        }
        // Level 0 is the full-size picture; the smaller mip levels are not previewed.
        const DdsLevel& level = decoded.levels[0];
        Canvas canvas(level.width, level.height);
        cairo_surface_t* surface = canvas.Surface();
        uint8_t* data = cairo_image_surface_get_data(surface);
        // Rows are stepped by cairo's stride in bytes, which need not equal width * 4, while the
        // decoded pixels are tightly packed.
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x) {
                const uint8_t* p = &level.rgba[(size_t(y) * size_t(level.width) + size_t(x)) * 4];
                uint32_t alpha = p[3], argb = alpha << 24;
                for (int c = 0; c < 3; ++c) {
                    // Cairo's ARGB32 wants colour premultiplied by alpha, and the decoded colour
                    // is multiplied here, rounded to nearest: 200 at alpha 128 gives (25600 + 127)
                    // / 255 = 100. The shifts 16, 8 and 0 put red, green and blue below the alpha
                    // byte.
                    argb |= (p[c] * alpha + 127) / 255 << (16 - 8 * c);
                }
                std::memcpy(data + size_t(y) * size_t(stride) + size_t(x) * 4, &argb, 4);
            }
        }
        // Cairo has to be told that the pixels changed behind its back before it uses the surface
        // again.
        cairo_surface_mark_dirty(surface);
        // The folders of the texture paths are dropped, so all previews land side by side. File
        // names must therefore differ across the whole table, or a later preview would replace an
        // earlier one.
        const std::string fileName = std::filesystem::path(file.path).stem().string() + ".png";
        std::filesystem::create_directories(folder);
        canvas.WritePng((std::filesystem::path(folder) / fileName).string());
    }
}
