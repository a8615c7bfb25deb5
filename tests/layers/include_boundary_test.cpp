// The include boundaries of src/: only platform/sdl includes SDL, OpenGL or epoxy headers, so the
// rest of the game stays portable and runs on the simulated platform; and a folder includes
// another only along an arrow of the floors' table in src/CMakeLists.txt, so arrows point down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "floors_table.h"

namespace {

namespace fs = std::filesystem;

const fs::path SourceRoot = fs::path(MORVEK_SOURCE_DIR) / "src";

struct Include {
    std::string from;   // the including file's folder under src/
    std::string to;     // the included path's first folder
    std::string where;  // path:line
};

const std::regex& QuotedInclude() {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]*)")re");
    return include;
}

const std::regex& PlatformInclude() {
    static const std::regex include(
        R"(^\s*#\s*include\s*[<"](SDL[^>"]*|SDL2/[^>"]*|GL/[^>"]*|GLES[^>"]*|epoxy/[^>"]*)[>"])");
    return include;
}

std::string FirstFolder(const fs::path& path) {
    return path.has_parent_path() ? path.begin()->string() : "";
}

// Calls `line` with "path:line" and the text of every line of the sources under `root`.
template <typename Line>
void ForEachSourceLine(const fs::path& root, Line line) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        std::ifstream file(entry.path());
        std::string text;
        for (int number = 1; std::getline(file, text); ++number) {
            line(entry.path(), entry.path().string() + ":" + std::to_string(number), text);
        }
    }
}

// Every quoted include of the sources under src/, by the folders it runs between.
std::vector<Include> QuotedIncludesOfSources() {
    std::vector<Include> includes;
    ForEachSourceLine(SourceRoot,
                      [&](const fs::path& file, const std::string& where, const std::string& text) {
                          std::smatch match;
                          if (!std::regex_search(text, match, QuotedInclude())) {
                              return;
                          }
                          includes.push_back(Include{FirstFolder(fs::relative(file, SourceRoot)),
                                                     FirstFolder(fs::path(match[1].str())), where});
                      });
    return includes;
}

// The includes that take no arrow of the table: up a floor, into a folder beside or below that
// the row does not list, or into a folder the table does not know (an include names its folder).
std::vector<std::string> IncludesOffTheArrows(const Arrows& arrows,
                                              const std::vector<Include>& includes) {
    std::vector<std::string> off;
    for (const Include& include : includes) {
        const auto from = arrows.find(include.from);
        if (from == arrows.end()) {
            off.push_back(include.where + ": the folder " + include.from + " has no row");
        } else if (arrows.count(include.to) == 0) {
            off.push_back(include.where + ": no folder named in \"" + include.to + "/...\"");
        } else if (!Allowed(arrows, include.from, include.to)) {
            off.push_back(include.where + ": " + include.from + " -> " + include.to);
        }
    }
    return off;
}

// The arrows of the table that no include takes.
std::vector<std::string> ArrowsUnused(const Arrows& arrows, const std::vector<Include>& includes) {
    std::set<std::pair<std::string, std::string>> taken;
    for (const Include& include : includes) {
        taken.insert({include.from, include.to});
    }
    std::vector<std::string> unused;
    for (const auto& [from, below] : arrows) {
        for (const std::string& to : below) {
            if (taken.count({from, to}) == 0) {
                unused.push_back(from + " -> " + to);
            }
        }
    }
    return unused;
}

}  // namespace

TEST(IncludeBoundary, SdlAndGlHeadersOnlyInThePlatformSdlFolder) {
    const fs::path sdl = SourceRoot / "platform" / "sdl";
    std::vector<std::string> inside, outside;
    ForEachSourceLine(SourceRoot,
                      [&](const fs::path& file, const std::string& where, const std::string& text) {
                          if (!std::regex_search(text, PlatformInclude())) {
                              return;
                          }
                          const bool inSdl = file.string().rfind(sdl.string() + "/", 0) == 0;
                          (inSdl ? inside : outside).push_back(where);
                      });
    // The pattern must see the includes that are allowed, or it would pass for anything.
    ASSERT_FALSE(inside.empty());
    EXPECT_TRUE(outside.empty()) << "SDL or GL included outside " << sdl << ": "
                                 << ::testing::PrintToString(outside);
}

// The check itself, on includes made up for it: each way off the arrows is told.
TEST(IncludeBoundary, IncludesOffTheArrowsAreNamedWithTheirPlace) {
    const Arrows arrows = {
        {"platform", {}}, {"rules", {"platform"}}, {"ui", {"rules", "platform"}}};
    const std::vector<Include> includes = {
        {"ui", "rules", "ui/a.cpp:1"},         {"ui", "ui", "ui/a.cpp:2"},
        {"rules", "ui", "rules/b.cpp:3"},      {"platform", "rules", "platform/c.h:4"},
        {"rules", "", "rules/b.cpp:5"},        {"render", "rules", "render/d.cpp:6"},
        {"rules", "platform", "rules/b.cpp:7"}};
    EXPECT_EQ(
        IncludesOffTheArrows(arrows, includes),
        (std::vector<std::string>{"rules/b.cpp:3: rules -> ui", "platform/c.h:4: platform -> rules",
                                  "rules/b.cpp:5: no folder named in \"/...\"",
                                  "render/d.cpp:6: the folder render has no row"}));
    EXPECT_EQ(ArrowsUnused(arrows, includes), std::vector<std::string>{"ui -> platform"});
}

TEST(IncludeBoundary, FoldersIncludeEachOtherOnlyAlongTheFloorsArrows) {
    const Arrows arrows = FloorsTable();
    ASSERT_GT(arrows.size(), 1u) << "no table of floors: " << MORVEK_LAYERS;
    const std::vector<Include> includes = QuotedIncludesOfSources();
    EXPECT_EQ(IncludesOffTheArrows(arrows, includes), std::vector<std::string>{});
    // Every arrow of the table is seen taken, so the scan reads the includes it checks, and the
    // table says the structure as it is: an arrow no include takes goes from the table.
    EXPECT_EQ(ArrowsUnused(arrows, includes), std::vector<std::string>{});
}
