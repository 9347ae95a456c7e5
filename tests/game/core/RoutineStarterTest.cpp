/*
 * Exercises RoutineStarter, which runs a routine on an object made for it and destroys that object
 * when the routine ends. A small counting routine reports its end through a flag, and the tests
 * step frames and look up the host by name. They also cover a host whose scene is unloaded halfway
 * and one created by hand.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/RoutineStarter.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Corvane::Core::RoutineStarter;
using Engine::GameObject;

namespace RoutineStarterTest {

// Holds a reference to the flag, so the caller's variable must outlive the routine. With 0 frames
// it never waits and finishes inside the starting call.
Engine::Routine CountFrames(int frames, bool& finished) {
    for (int i = 0; i < frames; ++i) co_await Engine::Wait::NextFrame();
    finished = true;
}

TEST(RoutineStarter, HostIsNamedAfterTheRoutineAndGoesWhenItEnds) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    bool finished = false;
    RoutineStarter::Start(CountFrames(3, finished), "Move");
    ASSERT_NE(GameObject::Find("Move_routine"), nullptr);
    // Two of the three waits are over here, so the host must still exist; the third step ends
    // both.
    h.Step(2);
    EXPECT_NE(GameObject::Find("Move_routine"), nullptr);
    h.Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(GameObject::Find("Move_routine"), nullptr);
    EXPECT_TRUE(h.runtime().AllObjects().empty());
}

TEST(RoutineStarter, RoutineWithoutWaitsEndsAtOnceAndItsHostAtTheFrameEnd) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    bool finished = false;
    RoutineStarter::Start(CountFrames(0, finished), "Delayed Call");
    EXPECT_TRUE(finished);
    // The routine is long finished, but its host is only removed during the frame.
    h.Step();
    EXPECT_EQ(GameObject::Find("Delayed Call_routine"), nullptr);
}

TEST(RoutineStarter, HostBelongsToTheActiveSceneAndDiesWithItSilently) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    Engine::SceneManager::CreateScene("Boot");
    Engine::Scene* level = Engine::SceneManager::LoadScene("RoutineLevel", Engine::LoadSceneMode::Additive);
    // Makes the second scene the active one, so that the host's scene tells the active scene from
    // the first loaded.
    ASSERT_TRUE(Engine::SceneManager::SetActiveScene(level));
    bool finished = false;
    RoutineStarter* host = RoutineStarter::Start(CountFrames(30, finished), "Local Move");
    EXPECT_EQ(host->gameObject()->scene(), level);
    h.Step(5);
    Engine::SceneManager::UnloadSceneAsync("RoutineLevel");
    // Only 25 of the 30 waits were left, so 60 frames would have set the flag had the routine
    // survived.
    h.Step(60);
    EXPECT_FALSE(finished);
    EXPECT_EQ(GameObject::Find("Local Move_routine"), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("RoutineLevel"), nullptr);
}

TEST(RoutineStarter, RunRoutineOnAnExistingHostDestroysItAtTheEnd) {
    ::Test::Harness h(::Test::FixtureDir("core"));
    bool finished = false;
    auto* host = GameObject::Create("Own Host")->AddComponent<RoutineStarter>();
    host->RunRoutine(CountFrames(1, finished));
    h.Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(GameObject::Find("Own Host"), nullptr);
}

}  // namespace RoutineStarterTest
