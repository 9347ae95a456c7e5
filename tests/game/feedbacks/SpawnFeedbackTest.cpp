/*
 * Checks a feedback that spawns copies of a template, either a new copy at each play or one taken
 * from a pool of fixed size, and places them by its position mode. The rig listens to the spawn
 * event and records what it reports, so a test can compare the results play by play. A pooled copy
 * counts as free once it is inactive, which the tests bring about by switching it off themselves.
 * Pool settings have to be in place before the sequence is initialized, because that step builds
 * the pool.
 */
#include "game/feedbacks/CorvaneFeedbackInstantiateObject.h"
#include "tests/game/feedbacks/FeedbackRig.h"
#include <gtest/gtest.h>
#include <vector>

using Corvane::Feedbacks::CorvaneFeedbackInstantiateObject;
using Engine::GameObject;
using Engine::Vec3;
using PositionModes = CorvaneFeedbackInstantiateObject::PositionModes;

namespace FeedbacksTest {
namespace {

struct SpawnRig : Rig<CorvaneFeedbackInstantiateObject> {
    // One entry for each spawn event in play order, including a null when the pool had nothing to
    // give. The pointers don't own their objects.
    std::vector<GameObject*> spawned;
    SpawnRig() {
        go->transform()->SetPosition({1, 2, 3});
        feedback->GameObjectToInstantiate = {"Spark"};
        // The listener captures this rig's address, so the rig must stay where it is, neither
        // copied nor moved, while its feedback can still spawn.
        feedback->m_SpawnListeners.Add([this](GameObject* o) { spawned.push_back(o); });
    }
    void UsePool(int size, std::string name = {}) {
        feedback->VfxCreateObjectPool = true;
        feedback->VfxObjectPoolSize = size;
        feedback->m_PoolName = std::move(name);
        // Initialization comes last because it reads the size and name set above. An empty name
        // gives the pool a default one.
        sequence->Initialization();
    }
};

TEST(SpawnFeedback, APooledCopyIsReusedOnceItIsBackInThePool) {
    ::Test::Harness h(Fixture());
    SpawnRig rig;
    rig.UsePool(2);
    ASSERT_NE(GameObject::Find("FeedbackObjectPool"), nullptr) << "the name of an unnamed pool";
    rig.Play();
    rig.Play();
    ASSERT_EQ(rig.spawned.size(), 2u);
    EXPECT_NE(rig.spawned[0], rig.spawned[1]);
    EXPECT_TRUE(rig.spawned[0]->activeSelf());
    EXPECT_EQ(rig.spawned[0]->transform()->position(), Vec3(1, 2, 3));

    rig.Play();
    ASSERT_EQ(rig.spawned.size(), 3u);
    EXPECT_EQ(rig.spawned[2], nullptr) << "an exhausted pool spawns nothing but still says so";

    rig.spawned[0]->SetActive(false);  // its effect is over: back in the pool
    rig.Play();
    EXPECT_EQ(rig.spawned[3], rig.spawned[0]);
    // Still two after four plays: the pool neither grew for the third play nor made a new copy for
    // the fourth.
    EXPECT_EQ(rig.feedback->objectPool()->pooledObjects().size(), 2u);
}

TEST(SpawnFeedback, ANamedPoolAndARepeatedInitialisationKeepOnePool) {
    ::Test::Harness h(Fixture());
    SpawnRig rig;
    rig.UsePool(3, "Sparks");
    // Watches the first pool's object without keeping it alive, so it can show that the second
    // initialization got rid of it.
    const Engine::Ref<GameObject> first = rig.feedback->objectPool()->gameObject();
    rig.sequence->Initialization();
    // Gives the destruction a frame to take effect before the Ref is read.
    h.Step();
    EXPECT_FALSE(first) << "the earlier pool is destroyed";
    EXPECT_EQ(rig.feedback->objectPool()->gameObject()->name(), "Sparks");
    EXPECT_EQ(rig.feedback->objectPool()->pooledObjects().size(), 3u);
}

TEST(SpawnFeedback, WithoutAPoolEachPlayCopiesTheTemplateUnderTheParentWherePlaced) {
    ::Test::Harness h(Fixture());
    SpawnRig rig;
    GameObject* parent = MakeAt("Effects", {10, 0, 0});
    rig.feedback->m_Parent = parent->transform();
    rig.feedback->PositionMode = PositionModes::Script;
    rig.feedback->VfxPositionOffset = {0, 1, 0};
    // In Script mode the position passed here is used, plus the offset: {5, 5, 5} + {0, 1, 0} =
    // {5, 6, 5}. It is a world position, so the parent's x of 10 is not added.
    rig.sequence->PlayFeedbacksAt({5, 5, 5});
    rig.sequence->PlayFeedbacksAt({6, 5, 5});
    ASSERT_EQ(rig.spawned.size(), 2u);
    EXPECT_NE(rig.spawned[0], rig.spawned[1]);
    EXPECT_EQ(rig.spawned[0]->transform()->parent(), parent->transform());
    EXPECT_EQ(rig.spawned[0]->transform()->position(), Vec3(5, 6, 5));
    EXPECT_EQ(rig.spawned[1]->transform()->position(), Vec3(6, 6, 5));
}

struct PlaceCase {
    const char* name;
    PositionModes mode;
    // Expected world position, with the test's offset of {0, 0, 1} already included.
    Vec3 position;
    float yaw;  // of the first spawn
};

class SpawnPlacement : public testing::TestWithParam<PlaceCase> {};

// Every possible source of a position or turn gets a different value here, so a result shows which
// one the mode used.
TEST_P(SpawnPlacement, PositionAndTurnFollowThePositionMode) {
    const PlaceCase& c = GetParam();
    ::Test::Harness h(Fixture());
    SpawnRig rig;
    rig.go->transform()->SetEulerAngles({0, 30, 0});
    GameObject* target = MakeAt("Target", {0, 0, 9});
    target->transform()->SetEulerAngles({0, 60, 0});
    GameObject* parent = MakeAt("Parent", {-4, 0, 0});
    parent->transform()->SetEulerAngles({0, 10, 0});
    rig.feedback->TargetTransform = target->transform();
    rig.feedback->m_Parent = parent->transform();
    rig.feedback->TargetPosition = {7, 0, 0};
    rig.feedback->m_TargetRotation = {0, 45, 0};
    // Added along the world's axes and not turned with the object: the feedback at {1, 2, 3},
    // turned by 30 degrees, still spawns at {1, 2, 4}.
    rig.feedback->VfxPositionOffset = {0, 0, 1};
    rig.feedback->PositionMode = c.mode;
    rig.sequence->PlayFeedbacksAt({2, 2, 2});
    // Using at() makes the test fail with an exception if nothing was spawned, where an index
    // would read past the end.
    GameObject* spawned = rig.spawned.at(0);
    const Vec3 p = spawned->transform()->position();
    EXPECT_NEAR(glm::distance(p, c.position), 0.0f, 1e-4f) << p.x << " " << p.y << " " << p.z;
    EXPECT_NEAR(spawned->transform()->eulerAngles().y, c.yaw, 1e-3f);
}

// LocalPosition starts from the parent's place, {-4, 0, 0} plus the offset, and adds the turns: 10
// + 45 = 55. WorldPosition and Script also have that parent but keep a plain 45. FeedbackPosition
// and Transform take the turn of the object they are placed at.
INSTANTIATE_TEST_SUITE_P(Modes, SpawnPlacement,
                         testing::Values(PlaceCase{"FeedbackPosition", PositionModes::FeedbackPosition, {1, 2, 4}, 30},
                                         PlaceCase{"Transform", PositionModes::Transform, {0, 0, 10}, 60},
                                         PlaceCase{"WorldPosition", PositionModes::WorldPosition, {7, 0, 1}, 45},
                                         PlaceCase{"LocalPosition", PositionModes::LocalPosition, {-4, 0, 1}, 55},
                                         PlaceCase{"Script", PositionModes::Script, {2, 2, 3}, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnFeedback, APooledCopyAddsEachTurnToItsLast) {
    ::Test::Harness h(Fixture());
    SpawnRig rig;
    rig.feedback->PositionMode = PositionModes::WorldPosition;
    rig.feedback->m_TargetRotation = {0, 40, 0};
    // With a single copy in the pool, the second play has to reuse the first one.
    rig.UsePool(1);
    rig.Play();
    rig.spawned[0]->SetActive(false);
    rig.Play();
    EXPECT_EQ(rig.spawned[1], rig.spawned[0]);
    // The copy keeps its rotation while it is in the pool and the next play turns it further: 40 +
    // 40 = 80. Only a copy's first spawn shows the plain target turn.
    EXPECT_NEAR(rig.spawned[1]->transform()->eulerAngles().y, 80.0f, 1e-3f);
}

}  // namespace
}  // namespace FeedbacksTest
