/*
 * Pins down when lifecycle hooks run and in what order, how references empty after a destroy, and
 * what happens when a hook throws. Recorder components write their hooks to one shared list, and
 * TakeEvents empties it, so a test calls it just before the operation it wants to observe and
 * again afterwards. The parameterised suite runs one action per case on a parent and child that
 * have already started, while the separate tests cover creation, delayed starts, references and
 * error reporting.
 */
#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <stdexcept>

using Engine::GameObject;
using ::Test::Recorder;
using ::Test::TakeEvents;
using Strings = std::vector<std::string>;

namespace {

struct Thrower : Engine::Component {
    VR_COMPONENT(Thrower)
public:
    void Update() override { throw std::runtime_error("boom"); }
};

struct Spawner : Engine::Component {
    VR_COMPONENT(Spawner)
public:
    void Update() override {
        // The new object is made in the middle of the frame's updates, and the flag keeps later
        // frames from adding another.
        if (!spawned) GameObject::Create("N")->AddComponent<Recorder>();
        spawned = true;
    }
    bool spawned = false;
};

struct Tree {
    GameObject* parent;
    GameObject* child;
};

// The link is made before the recorders are added, and the parent's recorder goes on first. The
// expected lists with P ahead of C rest on this order.
Tree MakeTree() {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    return {parent, child};
}

struct LifecycleCase {
    const char* name;
    std::function<void(::Test::Harness&, Tree&)> act;
    Strings expected;
};

class LifecycleOrder : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInTheWrittenOrder) {
    ::Test::Harness h;
    Tree tree = MakeTree();
    // One frame gets Awake, OnEnable and Start out of the way, and the events are thrown away, so
    // a case lists just what its own action causes.
    h.Step();
    TakeEvents();
    GetParam().act(h, tree);
    EXPECT_EQ(TakeEvents(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, LifecycleOrder,
    testing::Values(
        LifecycleCase{"NextFrameAfterSetup",
                      [](::Test::Harness& h, Tree&) { h.Step(); },
                      {"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}},
        LifecycleCase{"DeactivateParent",
                      [](::Test::Harness&, Tree& t) { t.parent->SetActive(false); },
                      {"P.OnDisable", "C.OnDisable"}},
        LifecycleCase{"ReactivateParent",
                      [](::Test::Harness&, Tree& t) {
                          t.parent->SetActive(false);
                          // Drops the two OnDisable events of the line above, leaving the
                          // reactivation alone to be compared.
                          TakeEvents();
                          t.parent->SetActive(true);
                      },
                      {"P.OnEnable", "C.OnEnable"}},
        LifecycleCase{"ChildInactiveStaysQuietWhenParentReactivates",
                      [](::Test::Harness&, Tree& t) {
                          // The child is switched off in its own right, so P going off adds no
                          // second C.OnDisable, and P coming back does not enable C.
                          t.child->SetActive(false);
                          t.parent->SetActive(false);
                          t.parent->SetActive(true);
                      },
                      {"C.OnDisable", "P.OnDisable", "P.OnEnable"}},
        LifecycleCase{"DestroyStopsUpdatesAndRunsChildrenFirst",
                      [](::Test::Harness& h, Tree& t) {
                          // The objects are still there after this call, but the frame that
                          // follows gives them no Update. They are torn down in that frame, the
                          // child before its parent.
                          Engine::Destroy(t.parent);
                          h.Step();
                      },
                      {"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}},
        LifecycleCase{"ChildDestroyedInTheFrameItsSceneUnloadsGoesOnce",
                      [](::Test::Harness& h, Tree& t) {
                          // An unload takes two frames. The first step's events are dropped, then
                          // the child is destroyed before the second. In that frame P still
                          // updates and C does not, and both the destroy and the unload reach C,
                          // which must report OnDisable and OnDestroy a single time.
                          Engine::SceneManager::UnloadSceneAsync(t.parent->scene());
                          h.Step();
                          TakeEvents();
                          Engine::Destroy(t.child);
                          h.Step();
                      },
                      {"P.Update", "P.LateUpdate", "C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}},
        LifecycleCase{"DisableComponentOnly",
                      [](::Test::Harness& h, Tree& t) {
                          // C.OnDisable comes at once, ahead of the frame, and the object itself
                          // stays active. Its parent updates as before.
                          t.child->GetComponent<Recorder>()->SetEnabled(false);
                          h.Step();
                      },
                      {"C.OnDisable", "P.Update", "P.LateUpdate"}},
        LifecycleCase{"QuitReachesEveryComponent",
                      [](::Test::Harness& h, Tree&) { h.runtime().Quit(); },
                      {"P.OnApplicationQuit", "C.OnApplicationQuit"}}),
    [](const auto& info) { return info.param.name; });

TEST(Lifecycle, CreationWakesAtOnceAndStartsBeforeTheFirstUpdate) {
    ::Test::Harness h;
    // The event list is static and outlives a test, so leftovers of an earlier one are cleared
    // before the exact comparison.
    TakeEvents();
    MakeTree();
    EXPECT_EQ(TakeEvents(), (Strings{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    h.Step();
    EXPECT_EQ(TakeEvents(), (Strings{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedToAnInactiveObjectWakesOnFirstActivation) {
    ::Test::Harness h;
    GameObject* go = GameObject::Create("I");
    go->SetActive(false);
    TakeEvents();
    go->AddComponent<Recorder>();
    // Adding to an inactive object runs no hook, not even Awake. Both Awake and OnEnable wait for
    // the activation below.
    EXPECT_TRUE(TakeEvents().empty());
    go->SetActive(true);
    EXPECT_EQ(TakeEvents(), (Strings{"I.Awake", "I.OnEnable"}));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    ::Test::Harness h;
    GameObject::Create("S")->AddComponent<Spawner>();
    TakeEvents();
    h.Step();
    // N appears during the Update of S, so it wakes at once but gets no Start, Update or
    // LateUpdate in that same frame.
    EXPECT_EQ(TakeEvents(), (Strings{"N.Awake", "N.OnEnable"}));
    h.Step();
    EXPECT_EQ(TakeEvents(), (Strings{"N.Start", "N.Update", "N.LateUpdate"}));
}

TEST(Ref, ReadsEmptyOnlyAtTheEndOfTheFrameOfTheDestroy) {
    ::Test::Harness h;
    GameObject* go = GameObject::Create("Target");
    Engine::Ref<GameObject> ref(go);
    Engine::Ref<Engine::Transform> transformRef(go->transform());
    Engine::Destroy(go);
    // Destroy marks the object and leaves it usable for the rest of the frame, which is why go may
    // still be read on the next line. After the step it must not be touched.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(go->IsPendingDestroy());
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
}

TEST(Ref, DelayedDestroyWaitsForScaledTime) {
    ::Test::Harness h;
    Engine::Ref<GameObject> ref(GameObject::Create("Later"));
    Engine::Destroy(ref.Get(), 0.5f);
    // 0.45 s is short of the 0.5 s delay, and the further 0.1 s brings the total to 0.55 s, past
    // it.
    h.StepSeconds(0.45);
    EXPECT_TRUE(ref);
    h.StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST(Ref, ASlotReusedByANewObjectDoesNotRevive) {
    ::Test::Harness h;
    Engine::Ref<GameObject> old(GameObject::Create("Old"));
    Engine::Destroy(old.Get());
    h.Step();
    GameObject* fresh = GameObject::Create("Fresh");
    // Creating another object after the old one is gone must not make the old reference point at
    // the newcomer.
    EXPECT_FALSE(old);
    EXPECT_EQ(Engine::Ref<GameObject>(fresh)->name(), "Fresh");
}

// Hooks catch what they throw, so the harness is what makes such a fault fail its test.
TEST(Lifecycle, TheHarnessFailsATestOnAnUnexpectedExceptionOrErrorLine) {
    // The inner harness begins and ends inside the statement, so a failure it reports on closing
    // is caught here too and does not fail this test.
    EXPECT_NONFATAL_FAILURE(
        {
            ::Test::Harness h;
            GameObject::Create("Bad")->AddComponent<Thrower>();
            h.Step();
        },
        "unexpected exception: boom");
    EXPECT_NONFATAL_FAILURE({ ::Test::Harness h; Engine::Log::Error("lost the file"); }, "unexpected error: lost the file");
    ::Test::Harness expecting;
    // With errors announced beforehand, the same kind of error line no longer fails the test.
    expecting.ExpectErrors();
    Engine::Log::Error("provoked on purpose");
}

TEST(Lifecycle, ExceptionInAHookIsReportedAndTheFrameGoesOn) {
    ::Test::Harness h;
    // Needed because the exception below is logged, and the harness would otherwise fail the test
    // for it.
    h.ExpectErrors();
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>();
    TakeEvents();
    h.Step();
    auto events = TakeEvents();
    // Good was created after Bad, so its Update shows that the frame carried on past the throw.
    EXPECT_NE(std::find(events.begin(), events.end(), "Good.Update"), events.end());
    // An assertion that ends the test, since back() on an empty log would be undefined.
    ASSERT_FALSE(h.log().empty());
    const auto& line = h.log().back();
    EXPECT_EQ(line.type, Engine::LogType::Exception);
    EXPECT_EQ(line.condition, "boom");
    EXPECT_NE(line.stackTrace.find("Thrower.Update"), std::string::npos);
}

}  // namespace
