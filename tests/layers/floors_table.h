// The floors' table of src/CMakeLists.txt, as the build hands it to these tests.
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>

// Each folder of src/ and the folders it may use besides itself.
using Arrows = std::map<std::string, std::set<std::string>>;

// Rows split by commas, each a folder and then the folders below it that it may use.
inline Arrows FloorsTable() {
    Arrows arrows;
    std::istringstream rows(MORVEK_LAYERS);
    for (std::string row; std::getline(rows, row, ',');) {
        std::istringstream words(row);
        std::string folder, below;
        words >> folder;
        std::set<std::string>& allowed = arrows[folder];
        while (words >> below) {
            allowed.insert(below);
        }
    }
    return arrows;
}

// Whether code in folder `from` may use folder `to`: its own, or one its row names.
inline bool Allowed(const Arrows& arrows, const std::string& from, const std::string& to) {
    const auto row = arrows.find(from);
    return to == from || (row != arrows.end() && row->second.count(to) != 0);
}
