#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Layering {

// One folder under engine/ or game/, as "engine/core", and the folders it may include.
using DirectionTable = std::map<std::string, std::set<std::string>>;

// The architecture written down: each module below may include only the modules it lists.
const DirectionTable& EngineModules();
const DirectionTable& GameFolders();
// Game folders that make one layer: they may include each other, and the rest of the order treats
// them as one.
const std::vector<std::set<std::string>>& GameBands();

struct Include {
    std::string file;    // relative to the scanned root, as "engine/core/Runtime.cpp"
    int line = 0;
    std::string target;  // what the line names, as "engine/content/SceneBuilder.h" or "SDL.h"
};

// Every #include line of the .h and .cpp files under root/engine and root/game.
std::vector<Include> ReadIncludes(const std::filesystem::path& root);

// What breaks the layering, one readable line each: a module including one its row does not list
// (or a module no row knows), engine code including game code, game code including SDL, OpenGL,
// Bullet, ImGui or stb, and the first include cycle between modules.
std::vector<std::string> Violations(const std::vector<Include>& includes);

// The first cycle of the table itself, empty when it is one way.
std::vector<std::string> CycleOf(const DirectionTable& table);

}  // namespace Layering
