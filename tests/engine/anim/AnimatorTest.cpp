/*
 * Steps Animator through frames of chosen length and checks its events, transitions, parameters,
 * child paths and load errors. Most tests build a weapon with MakeWeapon, set parameters, step the
 * harness and then read what small receiver components have counted; one builds its controller in
 * code instead. The receivers' methods are registered by name, which is how a clip's event can
 * call them. In each test the harness is created before the objects and assets it works with.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::Animator;
using Engine::AnimatorController;
using Engine::AssetDatabase;
using Engine::GameObject;

namespace {

// Keeps each code passed to OnRecoilEnd, not just a count, so that a test can check the event's
// argument as well as how often it came.
struct Shooter : Engine::Component {
    VR_COMPONENT(Shooter)
public:
    void OnShoot() { ++shots; }
    void OnRecoilEnd(int code) { endCodes.push_back(code); }
    int shots = 0;
    std::vector<int> endCodes;
};

// Receives the same event as Shooter, to show that every registered receiver on the object hears it.
struct Counter : Engine::Component {
    VR_COMPONENT(Counter)
public:
    void OnShoot() { ++heard; }
    int heard = 0;
};

// Destroys its own object from inside an event. The count is static because the instance goes with
// its object and could not be asked afterwards; a test has to set it to 0 before use.
struct Destroyer : Engine::Component {
    VR_COMPONENT(Destroyer)
public:
    void OnShoot() {
        ++calls;
        Engine::Destroy(gameObject());
    }
    static inline int calls = 0;
};

}  // namespace

VR_REGISTER_METHOD(Destroyer, OnShoot);
VR_REGISTER_METHOD(Shooter, OnShoot);
VR_REGISTER_METHOD(Shooter, OnRecoilEnd);
VR_REGISTER_METHOD(Counter, OnShoot);

namespace {

struct Rig {
    GameObject* go;
    Animator* animator;
    Shooter* shooter;
};

// Builds Weapon/Barrel/Flash, with the components on the root and the child names that paths such
// as "Barrel/Flash" rely on. The returned pointers are plain ones and must not be used once the
// weapon is destroyed.
Rig MakeWeapon() {
    GameObject* go = GameObject::Create("Weapon");
    GameObject* barrel = GameObject::Create("Barrel");
    GameObject* flash = GameObject::Create("Flash");
    barrel->transform()->SetParent(go->transform());
    flash->transform()->SetParent(barrel->transform());
    auto* shooter = go->AddComponent<Shooter>();
    auto* animator = go->AddComponent<Animator>();
    animator->controller = AssetDatabase::Load<AnimatorController>("Anim/Weapon");
    return {go, animator, shooter};
}

struct RateCase {
    float fireRate;
    int shotsPerSecond;
};

class FireRate : public testing::TestWithParam<RateCase> {};

TEST_P(FireRate, LoopingEventFollowsTheSpeedParameter) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    rig.animator->SetFloat("FireRate", GetParam().fireRate);
    h.StepSeconds(1.0);
    EXPECT_EQ(rig.shooter->shots, GetParam().shotsPerSecond);
    EXPECT_TRUE(rig.animator->IsInState("Fire"));
}

INSTANTIATE_TEST_SUITE_P(Anim, FireRate,
                         testing::Values(RateCase{1, 4}, RateCase{2, 8}, RateCase{0, 0}, RateCase{0.5f, 2}));

TEST(Animator, OneLongFrameDeliversEveryCrossing) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    rig.animator->SetFloat("FireRate", 2);
    // 0.333 s at double speed is 0.666 s of a 0.25 s loop: the event at 0.1 passes at 0.1, 0.35 and 0.6.
    h.Step(1, 0.333f);
    EXPECT_EQ(rig.shooter->shots, 3);
    // The second step goes on from 0.666 instead of starting a fresh loop, so the total also shows
    // that clip time carries over between frames.
    h.Step(1, 0.333f);
    EXPECT_EQ(rig.shooter->shots, 5);  // 0.85 and 1.1 of the loop, before 1.332
}

TEST(Animator, EventReachesEveryReceiverOnTheObjectOnly) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    auto* counter = rig.go->AddComponent<Counter>();
    auto* childCounter = rig.go->transform()->Find("Barrel")->gameObject()->AddComponent<Counter>();
    // Half a second at the default rate of 1 covers two loops, hence two events. The counter on
    // Barrel stays at 0 because an event does not travel down to children.
    h.StepSeconds(0.5);
    EXPECT_EQ(rig.shooter->shots, 2);
    EXPECT_EQ(counter->heard, 2);
    EXPECT_EQ(childCounter->heard, 0);
}

TEST(Animator, TriggerTransitionIsTakenOnceAndConsumed) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    h.Step();
    ASSERT_TRUE(rig.animator->IsInState("Fire"));
    rig.animator->SetTrigger("Shoot");
    // A set trigger reads as true until a transition uses it up. It is false again after the step,
    // so one call cannot cause two transitions.
    EXPECT_TRUE(rig.animator->GetBool("Shoot"));
    h.Step();
    EXPECT_TRUE(rig.animator->IsInState("Recoil"));
    EXPECT_FALSE(rig.animator->GetBool("Shoot"));
    // The clip ends after 1 s; its exit time then leads to Idle, where Level 0 keeps it.
    h.StepSeconds(1.1);
    EXPECT_TRUE(rig.animator->IsInState("Idle"));
    // A single 7 means that the end event came once and brought its argument along.
    EXPECT_EQ(rig.shooter->endCodes, std::vector<int>{7});
}

// Listed after a state's own transition, one from any state still goes first; a state takes only its own.
TEST(Animator, AnyStateTransitionsComeFirstAndEachStateTakesItsOwn) {
    ::Test::Harness h;
    AnimatorController controller;
    const auto parameter = [](const char* name, Engine::AnimatorParameterType type, bool set) {
        Engine::AnimatorParameter p;
        p.name = name;
        p.type = type;
        p.defaultBool = set;
        return p;
    };
    // Go is true by default and is not consumed, so a transition on it is open in each frame and
    // the states move without further input.
    controller.parameters = {parameter("Go", Engine::AnimatorParameterType::Bool, true),
                             parameter("Jump", Engine::AnimatorParameterType::Trigger, false)};
    for (const char* name : {"A", "B", "C"}) controller.states.emplace_back().name = name;
    const auto transition = [](const char* from, const char* to, const char* parameter) {
        Engine::AnimatorTransition t;
        t.from = from;
        t.to = to;
        t.conditions.emplace_back().parameter = parameter;
        return t;
    };
    controller.transitions = {transition("A", "B", "Go"), transition("B", "A", "Go"),
                              transition(Engine::AnimatorTransition::kAnyState, "C", "Jump"), transition("C", "B", "Go")};
    // This controller does not come through AssetDatabase::Load, so the test calls OnLoaded
    // itself, once states and transitions are filled in.
    controller.OnLoaded();
    auto* animator = GameObject::Create("Walker")->AddComponent<Animator>();
    animator->controller = &controller;
    std::vector<std::string> states;
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 2) animator->SetTrigger("Jump");
        h.Step();
        states.push_back(animator->currentStateName());
    }
    // From A, frames 0 and 1 follow Go to B and back. In frame 2 A's own transition is open too,
    // but Jump wins and leads to C; frames 3 and 4 then give B and A. Each frame takes one
    // transition, otherwise states would be skipped in this list.
    EXPECT_EQ(states, (std::vector<std::string>{"B", "A", "C", "B", "A"}));
}

TEST(Animator, ConditionsOnBoolAndIntegerParameters) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    // With Armed off the weapon rests in Idle. Level 1 then fails and level 2 passes, which pins
    // both sides of the strict comparison.
    rig.animator->SetBool("Armed", false);
    h.Step();
    EXPECT_TRUE(rig.animator->IsInState("Idle"));
    rig.animator->SetBool("Armed", true);
    rig.animator->SetInteger("Level", 1);
    h.Step();
    EXPECT_TRUE(rig.animator->IsInState("Idle"));  // needs Level > 1
    rig.animator->SetInteger("Level", 2);
    h.Step();
    EXPECT_TRUE(rig.animator->IsInState("Fire"));
    EXPECT_EQ(rig.animator->GetInteger("Level"), 2);
}

TEST(Animator, ClipDrivesTransformAndActiveFlagOfChildPaths) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    // These two values lie on axes the clip leaves alone. They have to come through unchanged
    // while it moves the weapon along x and turns it about y.
    rig.go->transform()->SetLocalEulerAngles({20, 0, 0});
    rig.go->transform()->SetLocalPosition({0, 3, 0});
    GameObject* flash = rig.go->transform()->Find("Barrel/Flash")->gameObject();
    rig.animator->Play("Recoil");
    h.Step(15);  // 0.25 s
    EXPECT_NEAR(rig.go->transform()->localPosition().x, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.go->transform()->localPosition().y, 3.0f);
    EXPECT_TRUE(flash->activeSelf());
    h.Step(30);  // 0.75 s
    const Engine::Vec3 euler = rig.go->transform()->localEulerAngles();
    EXPECT_NEAR(euler.x, 20.0f, 1e-2f);
    // The turn reaches 67.5 degrees at 0.75 s, while the 20 degrees about x stay.
    EXPECT_NEAR(euler.y, 67.5f, 1e-2f);
    EXPECT_FALSE(flash->activeSelf());
    // One curve names an object the weapon does not have. That is logged, and the checks above
    // show that the other curves still play.
    EXPECT_TRUE(h.Logged("Animator on Weapon: clip Recoil animates a missing object Missing"));
}

TEST(Animator, UnknownParameterIsReportedAndIgnored) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    // Two different mistakes: a name wrong in the case of one letter, and a right name used
    // through the setter of another type. Both must leave FireRate at its default of 1.
    rig.animator->SetFloat("Firerate", 3);
    rig.animator->SetInteger("FireRate", 3);
    EXPECT_TRUE(h.Logged("Parameter 'Firerate' does not exist (animator on Weapon)"));
    EXPECT_TRUE(h.Logged("Parameter 'FireRate' is a Float, not a Int (animator on Weapon)"));
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("FireRate"), 1.0f);
}

TEST(Animator, ParametersSurviveDeactivationAndEnablingRestartsTheDefaultState) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    rig.go->SetActive(false);
    // Set while the weapon is inactive. If the value were lost on enabling, the last half second
    // would give 2 shots instead of 4.
    rig.animator->SetFloat("FireRate", 2);
    h.Step(30);
    EXPECT_EQ(rig.shooter->shots, 0);
    rig.go->SetActive(true);
    h.StepSeconds(0.5);
    EXPECT_EQ(rig.shooter->shots, 4);
}

TEST(Animator, ReceiverDestroyingTheObjectEndsTheFramesEvents) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    Rig rig = MakeWeapon();
    rig.go->AddComponent<Destroyer>();
    rig.animator->SetFloat("FireRate", 2);
    Destroyer::calls = 0;
    h.Step(1, 0.333f);  // three crossings; the first one destroys the weapon
    // Had delivery gone on after the destruction, the count would be 3, as in the long frame test
    // with the same rate and step.
    EXPECT_EQ(Destroyer::calls, 1);
    EXPECT_EQ(GameObject::Find("Weapon"), nullptr);
}

struct BrokenCase {
    const char* asset;
    const char* message;
};

class BrokenAsset : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenAsset, NamesFileAndField) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    try {
        AssetDatabase::Load(GetParam().asset);
        // Fails the test when the load succeeds; without it, a loader that accepted the broken
        // asset would pass unnoticed.
        FAIL() << "loaded";
    } catch (const Engine::ContentError& e) {
        // The whole text is compared, so the file, the path to the field and the reason are all
        // fixed.
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Anim, BrokenAsset,
    testing::Values(BrokenCase{"Broken/MissingState",
                               "content error: assets/Broken/MissingState.json: field transitions[0].to: no state B"},
                    BrokenCase{"Broken/WrongMode",
                               "content error: assets/Broken/WrongMode.json: field transitions[0].conditions[0].mode: "
                               "the mode does not fit parameter Speed"},
                    BrokenCase{"Broken/LateEvent",
                               "content error: assets/Broken/LateEvent.json: field events[0].time: the event lies "
                               "outside the clip's length"}));

}  // namespace
