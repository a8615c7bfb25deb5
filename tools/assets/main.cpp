// morvek-assets: writes the game's data folder, its initial best-score file or previews.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "assets/data_folder.h"
#include "assets/fonts.h"
#include "assets/icons.h"

namespace {

// Picks one of four writing jobs from the command line: a lone argument is the folder for the
// game's data, while two arguments are an option and its folder. main checks that shape first,
// runs the job inside one try block, then releases the typefaces. The exit status is 0 on success,
// 1 when a job throws and 2 for wrong usage.
constexpr const char* Usage =
    "usage: morvek-assets GAME_FOLDER             write the textures, music and sound effects\n"
    "       morvek-assets --record GAME_FOLDER    write Data/highestscore.hs unless it exists\n"
    "       morvek-assets --icons FOLDER          write the program's icons in an icon theme\n"
    "       morvek-assets --previews FOLDER       write every texture as a PNG to look at\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && argv[1][0] != '-') ||
        (argc == 2 && argv[1][0] == '-')) {
        std::fputs(Usage, stderr);
        return 2;
    }
    int status = 0;
    try {
        if (argc == 2) {
            WriteDataFolder(argv[1]);
        } else if (std::strcmp(argv[1], "--record") == 0) {
            WriteInitialRecord(argv[2]);
        } else if (std::strcmp(argv[1], "--icons") == 0) {
            WriteIcons(argv[2]);
        } else if (std::strcmp(argv[1], "--previews") == 0) {
            WritePreviews(argv[2]);
        } else {
            std::fputs(Usage, stderr);
            status = 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "morvek-assets: %s\n", error.what());
        status = 1;
    }
    // Reached after a failed job too, since its exception is caught above; the early usage return
    // skips it.
    ReleaseTypefaces();
    return status;
}
