/*
 * Drives the delayed calls and tweens of Utilities frame by frame through the harness and watches
 * when their callbacks run. A running call or tween shows up as an object with a name ending in
 * "_routine", so looking that object up tells whether it is still alive. The tests cover the
 * normal end as well as the early ones: a zero duration, a destroyed target and an unloaded scene.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Utilities.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Corvane::Core::Utilities::Utilities;
using Engine::GameObject;
using Engine::Vec3;

namespace TweenTest {

class Tweens : public testing::Test {
protected:
    ::Test::Harness h{::Test::FixtureDir("core")};
};

TEST_F(Tweens, DelayedCallRunsOnceAfterItsDelayOfGameTime) {
    int calls = 0;
    uint64_t frame = 0;
    // At half speed 0.5 s of game time takes 1 s of unscaled time, here 60 frames. So 59 steps
    // must pass without the call, and the 30 further steps show that it does not repeat.
    Engine::Time::SetTimeScale(0.5f);
    Utilities::DelayedCall(0.5f, [&] {
        ++calls;
        frame = Engine::Time::frameCount();
    });
    ASSERT_NE(GameObject::Find("Delayed Call_routine"), nullptr);
    h.Step(59);
    EXPECT_EQ(calls, 0);
    h.Step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frame, 60u);
    EXPECT_EQ(GameObject::Find("Delayed Call_routine"), nullptr);
}

TEST_F(Tweens, DelayedCallWaitsAtLeastOneFrame) {
    int calls = 0;
    Utilities::DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    h.Step();
    EXPECT_EQ(calls, 1);
    // A delayed call without a callback still has to run out and remove its object; 70 steps
    // outlast its 60 frames.
    Utilities::DelayedCall(1, nullptr);
    h.Step(70);
    EXPECT_EQ(GameObject::Find("Delayed Call_routine"), nullptr);
}

TEST_F(Tweens, DelayedCallNeverRunsWhenItsSceneUnloadsFirst) {
    Engine::SceneManager::CreateScene("Boot");
    Engine::Scene* level = Engine::SceneManager::LoadScene("RoutineLevel", Engine::LoadSceneMode::Additive);
    // The level has to be active when the call is made, so that the call belongs to it and not to
    // Boot.
    Engine::SceneManager::SetActiveScene(level);
    int calls = 0;
    Utilities::DelayedCall(0.5f, [&] { ++calls; });
    // Ten frames are fewer than the 30 that the delay takes, so the call is still pending when the
    // level goes.
    h.Step(10);
    Engine::SceneManager::UnloadSceneAsync("RoutineLevel");
    h.Step(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, LastStepLandsOnTheTargetAndCompletionFollows) {
    Engine::Transform* t = GameObject::Create("Mover")->transform();
    int completions = 0;
    float atCompletion = -1;
    Utilities::DOMove(t, {6, 0, 0}, 0.1f, [&] {
        ++completions;
        atCompletion = t->position().x;
    });
    ASSERT_NE(GameObject::Find("Move_routine"), nullptr);
    EXPECT_FLOAT_EQ(t->position().x, 0);
    std::vector<float> applied;
    // The tween takes about 6 frames; the steps beyond that show that the position stays on the
    // target and the callback does not run twice.
    for (int i = 0; i < 10; ++i) {
        h.Step();
        applied.push_back(t->position().x);
    }
    EXPECT_EQ(completions, 1);
    // Compared exactly: the last step has to set the target itself, not a value close to it, and
    // do so before the callback.
    EXPECT_EQ(atCompletion, 6);
    EXPECT_EQ(applied.back(), 6);
    EXPECT_TRUE(std::is_sorted(applied.begin(), applied.end()));
    EXPECT_EQ(GameObject::Find("Move_routine"), nullptr);
}

TEST_F(Tweens, LocalTweensMoveTheirOwnValues) {
    Engine::Transform* parent = GameObject::Create("Parent")->transform();
    Engine::Transform* t = GameObject::Create("Child")->transform();
    t->SetParent(parent);
    // The offset parent tells local from world values: the child ends at local z 4 while its world
    // x stays 100.
    parent->SetPosition({100, 0, 0});
    bool moved = false, scaled = false;
    Utilities::DOLocalMove(t, {0, 0, 4}, 0.05f, [&] { moved = true; });
    Utilities::DOLocalScale(t, {2, 2, 2}, {4, 4, 4}, 0.05f, [&] { scaled = true; });
    ASSERT_NE(GameObject::Find("Local Move_routine"), nullptr);
    ASSERT_NE(GameObject::Find("Local Scale_routine"), nullptr);
    // The start scale is applied within the call, before the first step.
    EXPECT_FLOAT_EQ(t->localScale().x, 2);
    h.Step(5);
    EXPECT_TRUE(moved && scaled);
    EXPECT_EQ(t->localPosition().z, 4);
    EXPECT_NEAR(t->position().x, 100, 1e-4);
    EXPECT_EQ(t->localScale().x, 4);
}

TEST_F(Tweens, ZeroDurationCompletesAtOnceWithoutChange) {
    Engine::Transform* t = GameObject::Create("Mover")->transform();
    t->SetLocalScale({1, 1, 1});
    int completions = 0;
    // The callback runs before DOLocalScale returns, and the target of 5 is not applied.
    Utilities::DOLocalScale(t, {5, 5, 5}, 0, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
}

TEST_F(Tweens, DestroyedTargetEndsTheTweenWithoutCompletion) {
    GameObject* mover = GameObject::Create("Mover");
    int completions = 0;
    Utilities::DOMove(mover->transform(), {6, 0, 0}, 0.5f, [&] { ++completions; });
    h.Step(3);
    // The tween is 3 frames into its 30 here. Its routine has to notice the missing target and
    // remove its own object.
    Engine::Destroy(mover);
    h.Step(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(GameObject::Find("Move_routine"), nullptr);
}

}  // namespace TweenTest
