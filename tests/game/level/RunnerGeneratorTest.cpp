/*
 * Checks the data and placement helpers behind level generation: the lists of group templates and
 * scenery, and the groups that snap their pieces onto a spline. The list tests compare counts
 * where order is random, and exact lists where a seed or a stored order fixes it. The placement
 * tests build a group of detector pieces, let it record their offsets and then sync it to a path.
 * All of them share a fixture that keeps an engine running for as long as the test lasts.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/spline/SplinePath.h"
#include "game/level/NearestPointDetector.h"
#include "game/level/RunnerDifficultyData.h"
#include "game/level/RunnerEnvironmentData.h"
#include "game/level/RunnerObjectGroup.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <map>

using namespace Corvane::RunnerGenerator;
using Engine::GameObject;
using Engine::TemplateRef;
using Engine::Vec3;

namespace {

std::vector<TemplateRef> Named(std::initializer_list<const char*> names) {
    std::vector<TemplateRef> out;
    for (const char* n : names) out.push_back({n});
    return out;
}

// Drops the order, so a shuffled list can be compared with an expected content.
std::map<std::string, int> Counts(const std::vector<TemplateRef>& list) {
    std::map<std::string, int> counts;
    for (const auto& t : list) ++counts[t.name];
    return counts;
}

// The three lists differ in length (3, 2 and 4), so a rate applied to the wrong list changes the
// total.
void Mix(RunnerDifficultyData& data, int easy, int medium, int hard) {
    data.m_EasyGroupRate = easy;
    data.m_MediumGroupRate = medium;
    data.m_HardGroupRate = hard;
    data.m_EasyGroups = Named({"E1", "E2", "E3"});
    data.m_MediumGroups = Named({"M1", "M2"});
    data.m_HardGroups = Named({"H1", "H2", "H3", "H4"});
}

class LevelGeneration : public ::testing::Test {
protected:
    ::Test::Harness harness;

    // Straight for forty units, then bending left and climbing.
    static Engine::SplinePath* CurvedPath(Vec3 at, Vec3 eulerDegrees) {
        GameObject* go = GameObject::Create("Path");
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(eulerDegrees);
        auto* path = go->AddComponent<Engine::SplinePath>();
        path->SetControlPoints({{{0, 0, 0}}, {{0, 0, 20}}, {{0, 0, 40}}, {{-10, 2, 60}}, {{-10, 2, 80}}});
        return path;
    }

    // Each position is local to the group and becomes that piece's offset. The group's object list
    // is not filled here; AddObjectsToList or SyncObjectsToVolume does that later.
    static RunnerObjectGroup* Group(std::vector<Vec3> detectorPositions) {
        GameObject* root = GameObject::Create("Group");
        auto* group = root->AddComponent<RunnerObjectGroup>();
        for (Vec3 p : detectorPositions) {
            GameObject* child = GameObject::Create("Piece");
            child->transform()->SetParent(root->transform(), false);
            child->transform()->SetLocalPosition(p);
            child->AddComponent<NearestPointDetector>();
        }
        return group;
    }
};

TEST_F(LevelGeneration, RandomMixAppendsEachListAsOftenAsItsRate) {
    struct Case {
        int easy, medium, hard;
        std::map<std::string, int> expected;
    };
    // A rate says how often the whole list goes in: 2 easy and 1 medium give 2 * 3 + 1 * 2 = 8
    // entries. A negative rate adds nothing, just like zero.
    const Case cases[] = {
        {2, 1, 0, {{"E1", 2}, {"E2", 2}, {"E3", 2}, {"M1", 1}, {"M2", 1}}},
        {0, 0, 1, {{"H1", 1}, {"H2", 1}, {"H3", 1}, {"H4", 1}}},
        {-3, 0, 0, {}},
    };
    for (const Case& c : cases) {
        RunnerDifficultyData data;
        Mix(data, c.easy, c.medium, c.hard);
        EXPECT_EQ(Counts(data.GetGroupList()), c.expected) << c.easy << "/" << c.medium << "/" << c.hard;
    }
    RunnerDifficultyData data;
    Mix(data, 2, 1, 0);
    EXPECT_EQ(data.GetGroupList().size(), 8u);
}

TEST_F(LevelGeneration, RandomMixIsShuffledAndFollowsTheSeed) {
    RunnerDifficultyData data;
    Mix(data, 3, 3, 3);
    Engine::Random::InitState(7);
    // Kept as a copy, because GetGroupList returns a reference and the second call could otherwise
    // be compared with itself.
    const std::vector<TemplateRef> first = data.GetGroupList();
    Engine::Random::InitState(7);
    EXPECT_EQ(data.GetGroupList(), first);
    // The 27 entries as they would stand without a shuffle, three rounds of each list in turn. The
    // fixed seed makes the comparison repeatable.
    std::vector<TemplateRef> appended;
    for (int i = 0; i < 3; ++i) appended.insert(appended.end(), data.m_EasyGroups.begin(), data.m_EasyGroups.end());
    for (int i = 0; i < 3; ++i) appended.insert(appended.end(), data.m_MediumGroups.begin(), data.m_MediumGroups.end());
    for (int i = 0; i < 3; ++i) appended.insert(appended.end(), data.m_HardGroups.begin(), data.m_HardGroups.end());
    EXPECT_NE(first, appended);
}

TEST_F(LevelGeneration, OrderedReturnsTheStoredListItself) {
    RunnerDifficultyData data;
    Mix(data, 2, 1, 0);
    data.m_PlacementOrder = RunnerDifficultyData::PlacementOrder::Ordered;
    data.m_OrderedGroup = Named({"B", "A"});
    // In ordered mode the rates play no part and the caller holds the stored list, so whoever
    // edits the result edits the data. Copy it first if the data must stay as it is.
    std::vector<TemplateRef>& list = data.GetGroupList();
    EXPECT_EQ(list, Named({"B", "A"}));
    list.push_back({"C"});
    EXPECT_EQ(data.m_OrderedGroup, Named({"B", "A", "C"}));
}

TEST_F(LevelGeneration, SceneryListHoldsEveryTemplateInANewList) {
    RunnerEnvironmentData data;
    data.m_EnvironmentTemplates = Named({"Tree", "Rock", "Crate", "House"});
    std::vector<TemplateRef> list = data.GetObjectList();
    // Compared by count, which leaves the order of the scenery free.
    EXPECT_EQ(Counts(list), Counts(data.m_EnvironmentTemplates));
    list.clear();
    EXPECT_EQ(data.m_EnvironmentTemplates.size(), 4u);
}

TEST_F(LevelGeneration, OffsetsAreRecordedAgainOnlyWhenTheDetectorCountChanges) {
    RunnerObjectGroup* group = Group({{1, 0, 0}, {-2, 1, 5}});
    group->AddObjectsToList();
    ASSERT_EQ(group->m_Objects.size(), 2u);
    EXPECT_EQ(group->m_Objects[1]->m_OffsetPos, Vec3(-2, 1, 5));

    // Moved inside the group, same count: the recorded layout stays.
    group->m_Objects[1]->transform()->SetLocalPosition({3, 0, 0});
    // Two detectors before and two now, so nothing is recorded again. A piece moved by hand
    // therefore keeps its old offset until the count changes.
    group->AddObjectsToList();
    EXPECT_EQ(group->m_Objects[1]->m_OffsetPos, Vec3(-2, 1, 5));

    // One switched off: the count changes and every offset is taken afresh.
    group->m_Objects[0]->gameObject()->SetActive(false);
    group->AddObjectsToList();
    ASSERT_EQ(group->m_Objects.size(), 1u);
    // The remaining piece is the one moved to (3, 0, 0), and the fresh recording picks up that
    // place.
    EXPECT_EQ(group->m_Objects[0]->m_OffsetPos, Vec3(3, 0, 0));
}

TEST_F(LevelGeneration, DetectPointSnapsOntoTheNearestPointKeepingSideAndHeight) {
    struct Case {
        const char* name;
        Vec3 pathAt;
        Vec3 pathEuler;
    };
    const Case cases[] = {{"at the origin", {0, 0, 0}, {0, 0, 0}}, {"moved and turned", {40, 3, -10}, {0, 90, 0}}};
    for (const Case& c : cases) {
        Engine::SplinePath* path = CurvedPath(c.pathAt, c.pathEuler);
        Engine::Transform& space = *path->transform();
        // One piece beside the straight start, one beyond the bend.
        RunnerObjectGroup* group = Group({{1.5f, 0.5f, 0}, {-8, 0, 40}});
        // Sets the group nine units along the path, in the path's own frame, so both cases share
        // the same expected numbers.
        group->transform()->SetPosition(space.TransformPoint({0, 0, 9}));
        group->transform()->SetRotation(space.rotation());
        // Must be taken before the sync, which moves the piece; the nearest point is looked up
        // from where it stood.
        const Vec3 bendStart = group->transform()->TransformPoint({-8, 0, 40});
        // Also fills the group's list, which was empty until now. The 0.25 is added to the height
        // of every piece.
        group->SyncObjectsToVolume(*path, 0.25f);
        ASSERT_EQ(group->m_Objects.size(), 2u) << c.name;

        const Engine::Transform& straight = *group->m_Objects[0]->transform();
        // The nearest point is (0, 0, 9) on the straight part. The piece keeps its 1.5 to the side
        // and stands at 0.5 + 0.25 = 0.75 in height.
        EXPECT_NEAR(glm::distance(space.InverseTransformPoint(straight.position()), Vec3(1.5f, 0.75f, 9)), 0, 1e-3f)
            << c.name;
        // Above 0.999 means the two directions differ by less than about 2.6 degrees.
        EXPECT_GT(glm::dot(straight.rotation() * Vec3(0, 0, 1), space.rotation() * Vec3(0, 0, 1)), 0.999f) << c.name;

        const Engine::SplineSample nearest = path->Nearest(bendStart);
        const Vec3 onCurve = space.InverseTransformPoint(nearest.position);
        const Engine::Transform& bent = *group->m_Objects[1]->transform();
        const Vec3 got = space.InverseTransformPoint(bent.position());
        // The offset is added along the path object's axes, not turned with the bend, even though
        // the piece's rotation follows the tangent there. The 40 along z is not added again, as
        // the nearest point already accounts for it.
        EXPECT_NEAR(glm::distance(got, onCurve + Vec3(-8, 0.25f, 0)), 0, 1e-3f) << c.name;
        // Makes sure the sample really lies beyond the straight forty units; otherwise the bend
        // would go untested.
        EXPECT_GT(onCurve.z, 40.0f) << c.name;
        EXPECT_GT(glm::dot(bent.rotation() * Vec3(0, 0, 1), nearest.tangent), 0.999f) << c.name;
    }
}

}  // namespace
