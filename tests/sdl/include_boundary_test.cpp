// Only src/platform/sdl may include SDL, OpenGL or epoxy headers: the rest of the game stays
// portable and runs on the simulated platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::regex& PlatformInclude() {
    static const std::regex include(
        R"(^\s*#\s*include\s*[<"](SDL[^>"]*|SDL2/[^>"]*|GL/[^>"]*|GLES[^>"]*|epoxy/[^>"]*)[>"])");
    return include;
}

// "path:line" of every SDL or GL include in the sources under `root`.
std::vector<std::string> PlatformIncludesUnder(const fs::path& root) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            if (std::regex_search(line, PlatformInclude())) {
                found.push_back(entry.path().string() + ":" + std::to_string(number));
            }
        }
    }
    return found;
}

}  // namespace

TEST(IncludeBoundary, SdlAndGlHeadersOnlyInThePlatformSdlFolder) {
    const fs::path src = fs::path(MORVEK_SOURCE_DIR) / "src";
    const fs::path sdl = src / "platform" / "sdl";
    // The pattern must see the includes that are allowed, or it would pass for anything.
    ASSERT_FALSE(PlatformIncludesUnder(sdl).empty());

    std::vector<std::string> outside;
    for (const std::string& hit : PlatformIncludesUnder(src)) {
        if (hit.rfind(sdl.string() + "/", 0) != 0) outside.push_back(hit);
    }
    EXPECT_TRUE(outside.empty()) << "SDL or GL included outside " << sdl << ": "
                                 << ::testing::PrintToString(outside);
}
