// The calls between the floors' libraries: every function or data that a floor's library uses
// from another floor is defined by one its row of the table lists. This holds where the include
// check cannot see (a declaration written out instead of included) and where the link line cannot
// (a call up to code that a floor above had the linker take in already).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "floors_table.h"

namespace {

// The external symbols of one library: those it defines and those it uses from elsewhere.
struct LibrarySymbols {
    std::set<std::string> defined, used;
};
using FloorSymbols = std::map<std::string, LibrarySymbols>;

// nm's portable listing of `library`: one "name type value size" line per symbol.
LibrarySymbols SymbolsOf(const std::string& library) {
    LibrarySymbols symbols;
    const std::string command = std::string(MORVEK_NM) + " -g -P '" + library + "'";
    FILE* listing = popen(command.c_str(), "r");
    if (listing == nullptr) {
        return symbols;
    }
    char line[4096];
    while (std::fgets(line, sizeof line, listing) != nullptr) {
        std::istringstream words(line);
        std::string name, type;
        // A member's heading ("lib.a[file.o]:") has no type.
        if (!(words >> name >> type) || type.size() != 1) {
            continue;
        }
        // Strong definitions only: weak ones are inline code that every user emits itself.
        if (type == "U") {
            symbols.used.insert(name);
        }
        if (type == "T" || type == "D" || type == "B" || type == "R") {
            symbols.defined.insert(name);
        }
    }
    pclose(listing);
    return symbols;
}

// The libraries as the build hands them: "folder=path" pairs split by commas.
FloorSymbols FloorLibraries() {
    FloorSymbols floors;
    std::istringstream pairs(MORVEK_LAYER_LIBRARIES);
    for (std::string pair; std::getline(pairs, pair, ',');) {
        const size_t equals = pair.find('=');
        floors[pair.substr(0, equals)] = SymbolsOf(pair.substr(equals + 1));
    }
    return floors;
}

struct Call {
    std::string from, to, symbol;
};

// Each symbol a floor uses that another floor defines.
std::vector<Call> CallsBetweenFloors(const FloorSymbols& floors) {
    std::vector<Call> calls;
    for (const auto& [from, user] : floors) {
        for (const auto& [to, definer] : floors) {
            if (to == from) {
                continue;
            }
            for (const std::string& symbol : user.used) {
                if (definer.defined.count(symbol) != 0) {
                    calls.push_back({from, to, symbol});
                }
            }
        }
    }
    return calls;
}

std::vector<std::string> CallsOffTheArrows(const Arrows& arrows, const std::vector<Call>& calls) {
    std::vector<std::string> off;
    for (const Call& call : calls) {
        if (!Allowed(arrows, call.from, call.to)) {
            off.push_back(call.from + " -> " + call.to + ": " + call.symbol);
        }
    }
    return off;
}

}  // namespace

// The check itself, on symbols made up for it: a call up a floor is told, one down is not.
TEST(FloorCalls, CallsOffTheArrowsAreNamedWithTheirSymbol) {
    const Arrows arrows = {
        {"platform", {}}, {"rules", {"platform"}}, {"ui", {"rules", "platform"}}};
    const FloorSymbols floors = {
        {"platform", {{"Milliseconds"}, {}}},
        {"rules", {{"NewGame"}, {"Milliseconds", "OnKeyDown", "malloc"}}},
        {"ui", {{"OnKeyDown"}, {"NewGame", "Milliseconds"}}},
    };
    const std::vector<Call> calls = CallsBetweenFloors(floors);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(CallsOffTheArrows(arrows, calls), std::vector<std::string>{"rules -> ui: OnKeyDown"});
}

TEST(FloorCalls, FloorsCallEachOtherOnlyAlongTheFloorsArrows) {
    const Arrows arrows = FloorsTable();
    const FloorSymbols floors = FloorLibraries();
    ASSERT_EQ(floors.size(), arrows.size()) << MORVEK_LAYER_LIBRARIES;
    for (const auto& [floor, symbols] : floors) {
        // Every floor's library defines something: nm was read.
        EXPECT_FALSE(symbols.defined.empty()) << floor;
    }
    const std::vector<Call> calls = CallsBetweenFloors(floors);
    // The calls of the top floor into those below are seen, so the check sees what it checks.
    size_t fromShell = 0;
    for (const Call& call : calls) {
        fromShell += call.from == "shell";
    }
    EXPECT_GT(fromShell, 0u);
    EXPECT_EQ(CallsOffTheArrows(arrows, calls), std::vector<std::string>{});
}
