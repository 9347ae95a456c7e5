/*
 * Runs the include rules on the real source tree, on the tables themselves and on a small planted
 * tree with known faults. The real tree must give no violations, while the planted one must give
 * exactly the expected set, which shows that the checker does notice faults.
 */
#include "tests/engine/layering/IncludeRules.h"
#include <gtest/gtest.h>
#include <iterator>

namespace {

// The directory comes from a macro that the build has to define.
const std::filesystem::path kFixtures = VR_FIXTURE_DIR;

std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(Layering, TheTreeIncludesOnlyDownwards) {
    const auto includes = Layering::ReadIncludes(kFixtures.parent_path().parent_path());
    // An empty scan would have no violations and pass, so a wrong root has to fail here first.
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found";
    const auto violations = Layering::Violations(includes);
    EXPECT_TRUE(violations.empty()) << Listed(violations);
}

TEST(Layering, TheDirectionTablesAreOneWay) {
    EXPECT_TRUE(Layering::CycleOf(Layering::EngineModules()).empty());
    EXPECT_TRUE(Layering::CycleOf(Layering::GameFolders()).empty());
}

TEST(Layering, PlantedBadIncludesAreEachReported) {
    const auto violations = Layering::Violations(Layering::ReadIncludes(kFixtures / "layering" / "planted"));
    const std::string report = Listed(violations);
    const char* const expected[] = {
        "engine/core/Scene.cpp:2 includes engine/content/Builder.h: engine/core may not include engine/content",
        "include cycle: engine/content -> engine/core -> engine/content",
        "engine/render/Hud.cpp:3 includes game/ui/Score.h: the engine never includes game code",
        "game/ui/Score.cpp:2 includes SDL.h: game code never includes SDL, OpenGL, Bullet, ImGui or stb",
        "game/ui/Score.cpp:3 includes btBulletDynamicsCommon.h: game code never includes",
        "game/data/Save.cpp:2 includes game/ui/Score.h: game/data may not include game/ui",
        "engine/hologram/Spline.h:2 includes engine/core/Math.h: engine/hologram has no row in the layering table",
    };
    // Entries are matched as parts of the report, so an expected text may stop short of the full
    // line.
    for (const char* line : expected) EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    // The count catches what the search above cannot: extra violations that nobody planted.
    EXPECT_EQ(violations.size(), std::size(expected)) << report;
}

TEST(Layering, CommentedAndSpacedDirectivesAreRead) {
    const auto includes = Layering::ReadIncludes(kFixtures / "layering" / "planted");
    std::vector<std::string> targets;
    for (const auto& inc : includes)
        if (inc.file == "engine/core/Scene.cpp") targets.push_back(inc.target);
    // The order is that of the lines in the file, and system headers such as vector are listed
    // too.
    EXPECT_EQ(targets, (std::vector<std::string>{"engine/core/Scene.h", "engine/content/Builder.h", "vector"}));
}

}  // namespace
