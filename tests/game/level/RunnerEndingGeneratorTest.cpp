/*
 * Checks the ground that RunnerEndingGenerator builds from a preset: where platforms and rows
 * stand, which kind a row takes, and how much health its obstacles get. Each test fills the preset
 * first, since enabling the generator is what builds. Health comes in two stages: the enable gives
 * row health, and the first frame replaces it with values counted from the end of the ground. The
 * rig's Enable stops after the first stage, while Build runs both.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "game/track/ModuleDamageable.h"
#include "game/track/Obstacle.h"
#include "tests/game/level/EndingRig.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace LevelTest {
namespace {

using Corvane::Game::ModuleDamageable;
using Corvane::Game::Obstacle;

void ExpectNear(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected) {
    // Ends the helper on a size mismatch, so the loop cannot index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << "object " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << "object " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4) << "object " << i;
    }
}

// One preset with the places expected from it. Positions are local to the holders, and objects are
// listed in the order they are built, row by row and centre first.
struct Layout {
    const char* name;
    Vec3 start;
    int32_t rows;
    float platformSpacing;
    std::vector<BaseEndingObject> kinds;
    std::vector<float> platformZ;
    std::vector<Vec3> objects;
};

// Rows step twice their row distance; a row's first object takes the start's x, the rest pair off at
// -D, +D, -3D, +3D; row 0 takes the last kind, others the first kind whose frequency divides the row.
const Layout kLayouts[] = {
    {"three rows of three", Vec3(1, 0.5f, 2), 3, 6, {Kind("Block", 3, 2, 1, 3)}, {8, 14, 20},
     {{1, 0.5f, 5}, {-2, 0.5f, 5}, {2, 0.5f, 5}, {1, 0.5f, 11}, {-2, 0.5f, 11}, {2, 0.5f, 11},
      {1, 0.5f, 17}, {-2, 0.5f, 17}, {2, 0.5f, 17}}},
    {"two kinds, 2.5 a row", Vec3(0), 4, 5, {Kind("Block", 2.5f, 1.5f, 2, 1), Kind("Post", 1, 0, 0, 2)}, {5, 10, 15, 20},
     {{0, 0, 2}, {0, 0, 6}, {0, 0, 9}, {-1.5f, 0, 9}, {1.5f, 0, 9}, {0, 0, 12}}},
};

TEST(EndingLayout, PlatformsAndRowsStandWhereThePresetPutsThem) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        EndingRig rig;
        rig.preset->EndingStartingPoint = layout.start;
        rig.preset->ObjectRowCount = layout.rows;
        rig.preset->DistanceBetweenPlatforms = layout.platformSpacing;
        rig.preset->EndingObjects = layout.kinds;
        // The root stands at z 100 while local positions are compared, so an offset that leaked
        // into the children would show.
        RunnerEndingGenerator& generator = rig.Build(Vec3(0, 0, 100));
        ASSERT_EQ(generator.PlatformHolder->childCount(), layout.rows);
        std::vector<Vec3> platforms;
        // Platforms take only z from the starting point: from 2 with spacing 6 they stand at 8, 14
        // and 20, with x and y at 0. Rows advance by their distance before and again after
        // placing, so in the second layout distances 2, 2, 1, 2 give z 2, 6, 9 and 12. Its 2.5
        // objects a row come out as three.
        for (float z : layout.platformZ) platforms.emplace_back(0, 0, z);
        std::vector<Vec3> placed;
        for (int i = 0; i < layout.rows; ++i) placed.push_back(generator.PlatformHolder->GetChild(i)->localPosition());
        ExpectNear(placed, platforms);
        ExpectNear(rig.ObstaclePlaces(), layout.objects);
        // The generator's own lists must agree with what hangs under the holders.
        EXPECT_EQ(generator.m_Objects.size(), layout.objects.size());
        EXPECT_EQ(generator.m_Platforms.size(), platforms.size());
    }
}

TEST(EndingLayout, PlatformsCountFromOneInLabelAndGradientAndOnlyTheLastHoldsTheFinalObject) {
    EndingRig rig;
    rig.preset->ObjectRowCount = 5;
    rig.preset->DistanceBetweenPlatforms = 4;
    rig.preset->EndingObjects = {Kind("Post", 1, 0, 0, 2)};
    rig.Build();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const EndingGroundController& platform = rig.Platform(i);
        EXPECT_EQ(platform.MultiplyText->text(), "X" + std::to_string(i + 1));
        // The fixture's gradient runs from black to white, so the grey is the gradient position.
        const float at = 0.2f * static_cast<float>(i + 1);
        EXPECT_NEAR(platform.RuntimeColor.r, at, 1e-4);
        EXPECT_NEAR(platform.GraphicsRenderer->GetColor("_BaseColor").g, at, 1e-4);
        // With five platforms index 4 is the last; it alone carries the flag and a child in its
        // ending container.
        EXPECT_EQ(platform.m_isLast, i == 4);
        EXPECT_EQ(platform.m_EndingObjectContainer->childCount(), i == 4 ? 1 : 0);
    }
}

TEST(EndingLayout, RowKindsFollowTheirFrequencies) {
    EndingRig rig;
    rig.preset->EndingObjects = {Kind("A", 1, 0, 2, 1), Kind("B", 1, 0, 3, 1), Kind("C", 1, 0, 0, 1)};
    GameObject* dormant = GameObject::Create("Dormant");
    // Kept inactive so that adding the generator does not build a ground; the selection needs
    // nothing but the preset.
    dormant->SetActive(false);
    RunnerEndingGenerator& generator = *dormant->AddComponent<RunnerEndingGenerator>();
    generator.GeneratorPreset = rig.preset.get();
    // Row 0 goes to the last kind although 2 and 3 both divide it. Row 6 suits A and B and takes
    // A, which is listed first; rows 1 and 7 suit neither and fall back to C.
    const std::pair<int, const char*> expected[] = {{0, "C"}, {1, "C"}, {2, "A"}, {3, "B"}, {4, "A"}, {6, "A"}, {9, "B"}, {7, "C"}};
    for (const auto& [row, kind] : expected)
        EXPECT_EQ(generator.SelectCorrectEndingObject(row).ObjectTemplate.name, kind) << "row " << row;
}

TEST(EndingLayout, APresetWithoutRowKindsBuildsNothingAndSaysSo) {
    EndingRig rig;
    // Announced before Build, because the error is logged while the ground is being enabled.
    rig.h.ExpectErrors();
    rig.preset->ObjectRowCount = 3;
    rig.preset->DistanceBetweenPlatforms = 4;
    RunnerEndingGenerator& generator = rig.Build();
    EXPECT_EQ(generator.PlatformHolder->childCount(), 0);
    const auto& log = rig.h.log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& l) {
        return l.condition.find("Ending Ground: GeneratorPreset '' has no EndingObjects") != std::string::npos;
    }));
}

TEST(EndingLayout, EnablingTheGeneratorAgainBuildsNoSecondGround) {
    EndingRig rig;
    rig.preset->ObjectRowCount = 2;
    rig.preset->DistanceBetweenPlatforms = 4;
    rig.preset->EndingObjects = {Kind("Block", 2, 1, 1, 1)};
    RunnerEndingGenerator& generator = rig.Build();
    // Switching off and on runs the enable step again. The counts must stay at two platforms and
    // two rows of two blocks.
    generator.gameObject()->SetActive(false);
    generator.gameObject()->SetActive(true);
    EXPECT_EQ(generator.PlatformHolder->childCount(), 2);
    EXPECT_EQ(generator.ObstacleHolder->childCount(), 4);
}

// 15 rows of three blocks, counted from the end of the ground in threes.
std::vector<float> HealthOfRows(EndingRig& rig, int loops) {
    // Has to be set before Build, whose first frame works out the health from it.
    EndingRig::Loops() = loops;
    rig.preset->ObjectRowCount = 15;
    rig.preset->DistanceBetweenPlatforms = 4;
    rig.preset->EndingObjects = {Kind("Block", 3, 1, 1, 1)};
    RunnerEndingGenerator& generator = rig.Build();
    std::vector<float> out;
    for (int i = 0; i < generator.ObstacleHolder->childCount(); ++i) {
        const ModuleDamageable* module = generator.ObstacleHolder->GetChild(i)->gameObject()->GetComponent<ModuleDamageable>();
        // Obstacles must start undamaged, so the current health equals the maximum.
        EXPECT_EQ(module->m_Health, module->m_MaxHealth);
        out.push_back(module->m_Health);
    }
    return out;
}

TEST(EndingHealth, ObstaclesNearestTheEndAreStrongestAndEachLoopAddsTheRemoteShare) {
    // One value for every three obstacles, starting from the end. Of the 45, the last three (i =
    // 42 to 44) get index 0 and 100, the first three index 14 and 1. Two loops add 2 each, which
    // makes those 104 and 5.
    const std::vector<float> fromEnd = {100, 75, 50, 40, 35, 30, 25, 20, 16, 13, 10, 7, 5, 3, 1};
    for (int loops : {0, 1, 2}) {
        SCOPED_TRACE(loops);
        EndingRig rig;
        const std::vector<float> health = HealthOfRows(rig, loops);
        ASSERT_EQ(health.size(), 45u);
        for (size_t i = 0; i < health.size(); ++i)
            EXPECT_EQ(health[i], fromEnd[(44 - i) / 3] + 2.0f * static_cast<float>(loops)) << "obstacle " << i;
    }
}

TEST(EndingHealth, PastTheTableEveryObstacleGetsOne) {
    // The values above 1 cover 14 groups of three, k = 0 to 41, so 42 is the first place to get 1.
    for (int k : {42, 43, 100}) EXPECT_EQ(RunnerEndingGenerator::BaseHealthFromEnd(k), 1) << k;
    EXPECT_EQ(RunnerEndingGenerator::BaseHealthFromEnd(41), 3);
}

TEST(EndingHealth, ChildrenWithoutAnObstacleCountTowardThePlaceAndInfiniteModulesStayInfinite) {
    EndingRig rig;
    rig.preset->ObjectRowCount = 2;
    rig.preset->DistanceBetweenPlatforms = 4;
    // Row 0 takes the last kind (two posts), row 1 the first (two blocks): blocks at k = 0, 1; posts at 2, 3.
    rig.preset->EndingObjects = {Kind("Block", 2, 1, 1, 1), Kind("Post", 2, 1, 0, 1)};
    RunnerEndingGenerator& built = rig.Build();
    // Four more posts ahead of the blocks move them to k = 4, 5 (base 75); one block never loses health.
    for (int i = 0; i < 4; ++i) GameObject::Create("Post")->transform()->SetParent(built.ObstacleHolder.Get(), false);
    // Children 0 and 1 are posts, 2 and 3 the blocks, 4 to 7 the added posts. Counted back from
    // child 7, block 3 is at k = 4 and block 2 at k = 5, and both fall into the second group of
    // three.
    const Engine::Transform* holder = built.ObstacleHolder.Get();
    ModuleDamageable* infinite = holder->GetChild(2)->gameObject()->GetComponent<ModuleDamageable>();
    infinite->m_HealhType = ModuleDamageable::HealthType::Infinity;
    // Build has already set the health with the blocks at the very end, where the base is 100, so
    // the pass must run again to see the new places. The infinite block takes the new maximum, but
    // its health stays at 9999.
    built.SetLastObstaclesHealth();
    EXPECT_EQ(infinite->m_MaxHealth, 75);
    EXPECT_EQ(infinite->m_Health, 9999);
    const ModuleDamageable* plain = holder->GetChild(3)->gameObject()->GetComponent<ModuleDamageable>();
    EXPECT_EQ(plain->m_Health, 75);
}

TEST(EndingHealth, ARowsObstaclesStartWithTheRowHealthBeforeTheTableReplacesIt) {
    EndingRig rig;
    rig.preset->ObjectRowCount = 3;
    rig.preset->DistanceBetweenPlatforms = 4;
    rig.preset->m_StartHealth = 10;
    rig.preset->m_AddHealthPerRow = 5;
    rig.preset->EndingObjects = {Kind("Block", 1, 1, 1, 1)};
    // Enable without a step, since the first frame would overwrite the row health. The rows start
    // with 10, 15 and 20.
    const Engine::Transform* obstacles = rig.Enable().ObstacleHolder.Get();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(obstacles->GetChild(row)->gameObject()->GetComponent<ModuleDamageable>()->m_MaxHealth,
                  10 + 5 * row);
}

}  // namespace
}  // namespace LevelTest
