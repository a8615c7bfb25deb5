// Finding font files through fontconfig, with the Liberation package folders to fall back on.
#include "platform/sdl/ttf_font_files.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>

namespace {

struct FaceStandIn {
    const char* face;
    const char* family;
    const char* fileName;
};

// The metric-compatible stand-ins for the faces the game names.
constexpr FaceStandIn StandIns[] = {
    {"Arial", "Liberation Sans", "LiberationSans-Regular.ttf"},
    {"Courier New", "Liberation Mono", "LiberationMono-Regular.ttf"},
};

// Tried in this order. Each keeps its closing slash, because the file name is appended as it is.
constexpr const char* PackageFolders[] = {
    "/usr/share/fonts/truetype/liberation2/",
    "/usr/share/fonts/truetype/liberation/",
};

// The file fontconfig matches for a regular upright `family`; with `exactFamily`, only a file
// of that very family.
std::string MatchFontFile(const char* family, bool exactFamily) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before FcFontMatch, which expects a pattern already
    // completed by the configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    // Fontconfig answers with its nearest font even when the family is not installed, so
    // `exactFamily` compares the name it returns. Both strings belong to `match`, which is why the
    // path is copied before `match` is destroyed.
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        (!exactFamily || strcasecmp(reinterpret_cast<const char*>(matchedFamily), family) == 0)) {
        path = reinterpret_cast<const char*>(file);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    return path;
}

}  // namespace

std::string FindFontFile(const std::string& face) {
    for (const FaceStandIn& standIn : StandIns) {
        if (strcasecmp(face.c_str(), standIn.face) != 0) {
            continue;
        }
        std::string path = MatchFontFile(standIn.family, true);
        if (!path.empty()) {
            return path;
        }
        for (const char* folder : PackageFolders) {
            path = std::string(folder) + standIn.fileName;
            // With an error code the check does not throw: a missing or unreadable folder just
            // counts as no file.
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error)) {
                return path;
            }
        }
        return {};
    }
    return MatchFontFile(face.c_str(), false);
}
