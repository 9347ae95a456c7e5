/*
 * Reads the #include lines of a source tree and reports those that break the allowed directions
 * between folders. ReadIncludes turns the files into Include records; Violations maps both ends of
 * each record to a two-part folder name, checks them against the engine or game table, and gathers
 * the edges into a graph that FirstCycle searches. Folders of one band count as a single node in
 * that graph. CycleOf runs the same search over a table itself, so the written rules can be
 * checked without any files.
 */
#include "tests/engine/layering/IncludeRules.h"
#include <algorithm>
#include <fstream>
#include <functional>

namespace Layering {

namespace fs = std::filesystem;

const DirectionTable& EngineModules() {
    // A function-local static gives one table with one address for the whole run. Violations
    // relies on that: it compares the pointers from TableOf to tell whether two folders belong to
    // the same table.
    static const DirectionTable table{
        {"engine/core", {}},
        {"engine/content", {"engine/core"}},
        {"engine/input", {"engine/core"}},
        {"engine/anim", {"engine/core", "engine/content"}},
        {"engine/render", {"engine/core", "engine/content"}},
        {"engine/physics", {"engine/core", "engine/content", "engine/render"}},
        {"engine/spline", {"engine/core", "engine/content", "engine/render"}},
        {"engine/effects", {"engine/core", "engine/content", "engine/render", "engine/physics"}},
        {"engine/platform", {"engine/core", "engine/content", "engine/input", "engine/render"}},
        {"engine/audio", {"engine/core", "engine/content", "engine/platform"}},
        {"engine/services", {"engine/core", "engine/content", "engine/input", "engine/render", "engine/platform"}},
        {"engine/feedback", {"engine/core", "engine/content", "engine/anim", "engine/audio"}},
        {"engine/ui", {"engine/core", "engine/content", "engine/input", "engine/render", "engine/physics"}},
        {"engine/app",
         {"engine/core", "engine/content", "engine/input", "engine/anim", "engine/render", "engine/physics",
          "engine/platform", "engine/audio", "engine/services", "engine/feedback", "engine/ui", "engine/spline",
          "engine/effects"}},
    };
    return table;
}

const DirectionTable& GameFolders() {
    // The rows hold the direct permissions and nothing is inferred from them: a folder that may
    // include game/data still has to list game/core itself.
    static const DirectionTable table{
        {"game/core", {}},
        {"game/data", {"game/core"}},
        {"game/upgrades", {"game/core", "game/data"}},
        {"game/feedbacks", {"game/core", "game/data"}},
        {"game/game_flow", {"game/core", "game/data", "game/upgrades"}},
        {"game/runner", {"game/core", "game/data", "game/upgrades", "game/feedbacks"}},
        {"game/shooting", {"game/core", "game/data", "game/upgrades", "game/feedbacks"}},
        {"game/track", {"game/core", "game/data", "game/upgrades", "game/feedbacks"}},
        {"game/level", {"game/core", "game/data", "game/upgrades", "game/feedbacks"}},
        {"game/simulation", {"game/core", "game/data", "game/upgrades", "game/feedbacks"}},
        {"game/debug", {"game/core", "game/data", "game/upgrades", "game/game_flow", "game/runner", "game/shooting"}},
        {"game/ui", {"game/core", "game/data", "game/upgrades", "game/feedbacks", "game/game_flow"}},
        // The bot reads the level in play and the screens, and acts only through the input.
        {"game/autoplay",
         {"game/core", "game/data", "game/upgrades", "game/feedbacks", "game/game_flow", "game/runner",
          "game/shooting", "game/track", "game/level", "game/simulation", "game/ui"}},
    };
    return table;
}

const std::vector<std::set<std::string>>& GameBands() {
    // The level in play: the level manager holds the runner, the runner carries the shooter, bullets
    // hand themselves to track objects and track objects change the shooter and the runner.
    static const std::vector<std::set<std::string>> bands{
        {"game/game_flow", "game/runner", "game/shooting", "game/track", "game/level", "game/simulation"},
    };
    // A band only adds permissions between its own members. Includes that leave it are still
    // judged by the row of the folder they come from.
    return bands;
}

namespace {

// "engine/core/Log.h" -> "engine/core"; empty for a file straight under engine/ or game/.
std::string ModuleOf(const std::string& path) {
    const size_t first = path.find('/');
    if (first == std::string::npos) return {};
    const size_t second = path.find('/', first + 1);
    // Only the first two parts count, so a deeper path such as "engine/ui/a/b.h" still gives
    // "engine/ui". A target like "glm/gtc/quaternion.hpp" gives "glm/gtc", which TableOf then maps
    // to null.
    return second == std::string::npos ? std::string() : path.substr(0, second);
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool IsPlatformLibrary(const std::string& target) {
    static const char* const kPrefixes[] = {"SDL", "GL/", "GLES", "epoxy/", "glad/", "bullet/", "Bullet",
                                           "bt",  "LinearMath/", "imgui", "stb_", "stb/"};
    // These are plain prefixes of the target as written: "bt" catches btBulletDynamicsCommon.h,
    // and would equally catch a header of the game's own whose include path starts with those
    // letters.
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [&](const char* p) { return StartsWith(target, p); });
}

// The include's target when the line is one, else empty.
std::string IncludeTarget(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    // The first character that is not blank must be '#', which drops directives behind a //
    // comment.
    if (i == std::string::npos || line[i] != '#') return {};
    // Blanks are allowed between '#' and the word, so "#  include" is read too.
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_of("\"<", i + 7);
    if (i == std::string::npos) return {};
    // The closing mark has to match the opening one. Text after it, such as a trailing comment, is
    // ignored; with no closing mark the line counts as no include.
    const size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

const DirectionTable* TableOf(const std::string& module) {
    if (StartsWith(module, "engine/")) return &EngineModules();
    if (StartsWith(module, "game/")) return &GameFolders();
    return nullptr;
}

using Graph = std::map<std::string, std::set<std::string>>;

// Depth-first search for a path back to where it started.
std::vector<std::string> FirstCycle(const Graph& graph) {
    // A node not seen before reads as 0, because operator[] inserts a zero for it.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> found;
    // Held in a std::function so that the lambda can call itself by name.
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        if (auto it = graph.find(node); it != graph.end()) {
            for (const std::string& next : it->second) {
                if (state[next] == 1) {
                    // Meeting a node that is still on the path closes a cycle. With the path x, a,
                    // b and an edge from b to a, the part from a onwards is kept and a is added
                    // again, giving a, b, a; x only led there and is left out.
                    found.assign(std::find(path.begin(), path.end(), next), path.end());
                    found.push_back(next);
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        }
        path.pop_back();
        // A finished node has no cycle reachable from it, so later visits skip it and its edges
        // are walked once.
        state[node] = 2;
        return false;
    };
    // The map iterates in name order, so the same graph gives the same cycle on every run.
    // Starting from every unvisited node also covers parts of the graph that are not connected.
    for (const auto& [node, edges] : graph)
        if (state[node] == 0 && visit(node)) return found;
    return {};
}

std::string Joined(const std::vector<std::string>& cycle) {
    std::string out;
    for (const std::string& node : cycle) out += (out.empty() ? "" : " -> ") + node;
    return out;
}

}  // namespace

std::vector<Include> ReadIncludes(const fs::path& root) {
    std::vector<Include> out;
    for (const char* top : {"engine", "game"}) {
        // A root with just one of the two folders is accepted, and one with neither gives an empty
        // list rather than an error. Callers that expect files must check for that.
        if (!fs::is_directory(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
        }
        // Directory iteration has no specified order; sorting keeps the reports the same between
        // machines.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::string target = IncludeTarget(line); !target.empty())
                    out.push_back({fs::relative(file, root).generic_string(), number, target});
        }
    }
    return out;
}

namespace {

// The band a folder belongs to, or null.
const std::set<std::string>* BandOf(const std::string& module) {
    for (const auto& band : GameBands())
        if (band.count(module)) return &band;
    return nullptr;
}

// One node per band in the include graph, so the bands' order is checked as a whole.
std::string NodeOf(const std::string& module) {
    const std::set<std::string>* band = BandOf(module);
    // The first name in the sorted set stands for the whole band, so game/track and game/runner
    // both become game/game_flow.
    return band ? *band->begin() : module;
}

}  // namespace

std::vector<std::string> Violations(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    Graph graph;
    for (const Include& inc : includes) {
        const std::string from = ModuleOf(inc.file);
        const std::string to = ModuleOf(inc.target);
        const std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
        // Tests the raw target rather than its folder, so a header straight under game/, whose
        // folder name is empty, is caught as well.
        if (StartsWith(from, "engine/") && StartsWith(inc.target, "game/")) {
            out.push_back(where + ": the engine never includes game code");
            // Each include yields at most one line of its own. Leaving here also keeps the edge
            // out of the graph, where the two tables are not meant to mix.
            continue;
        }
        if (StartsWith(from, "game/") && IsPlatformLibrary(inc.target)) {
            out.push_back(where + ": game code never includes SDL, OpenGL, Bullet, ImGui or stb");
            continue;
        }
        const DirectionTable* table = TableOf(from);
        // Game code may include any engine module; only its own folders are ordered.
        if (!table || to.empty() || to == from || TableOf(to) != table) continue;
        // Skips the row check and the graph alike: game/runner may include game/track although its
        // row does not list it, and the band's node gets no edge to itself.
        if (const auto* band = BandOf(from); band && band->count(to)) continue;
        // The edge is recorded before the row is checked, so a forbidden include can also complete
        // a cycle. If engine/core includes engine/content while engine/content includes
        // engine/core, both the bad line and the cycle are reported.
        graph[NodeOf(from)].insert(NodeOf(to));
        auto row = table->find(from);
        if (row == table->end()) out.push_back(where + ": " + from + " has no row in the layering table");
        else if (!row->second.count(to)) out.push_back(where + ": " + from + " may not include " + to);
    }
    // At most one cycle is reported per run; others may appear once it is broken.
    if (auto cycle = FirstCycle(graph); !cycle.empty()) out.push_back("include cycle: " + Joined(cycle));
    return out;
}

// A table has the same map type as the include graph, so it can be searched directly. Bands are
// not merged here, which means the rows must be free of cycles folder by folder.
std::vector<std::string> CycleOf(const DirectionTable& table) { return FirstCycle(table); }

}  // namespace Layering
