/*
 * Checks which trigger and collision hooks fire, on which object and in what order, as colliders
 * meet, stay together and part. HookLog components write each hook as a line of text into one
 * shared log, and the tests run fixed steps and drain it with Take, so a drain before the part
 * under test keeps earlier hooks out of the comparison. Parameterised suites cover a mover passing
 * a target, a partner that leaves, and hooks that change the scene while they run. The last test
 * drops a ball and inspects the contact data each side receives.
 */
#include "PhysicsKit.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"
#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vec3;
using ::Test::HookLog;
using Strings = std::vector<std::string>;

VR_REGISTER_COMPONENT(::Test::HookLog);

namespace {

// The mover's z at each step; it overlaps a unit box at z = 5 on steps 1, 2 and 3 only.
const std::vector<float> kPath{4.0f, 4.5f, 5.0f, 5.5f, 6.0f};

// Moves the mover before each step, so the step already sees the new position, and drains the log
// after it. Entries get the step index in front, as in "1 Gate.OnTriggerEnter(Runner)", so a hook
// that comes a step early or late fails the comparison.
Strings Pass(::Test::Harness& h, GameObject* mover) {
    Strings out;
    // Drops whatever was logged before the pass, since the log is shared between tests.
    HookLog::Take();
    for (size_t i = 0; i < kPath.size(); ++i) {
        mover->transform()->SetPosition({0, 0, kPath[i]});
        ::Test::FixedStep(h);
        for (const auto& e : HookLog::Take()) out.push_back(std::to_string(i) + " " + e);
    }
    return out;
}

// Expected log of one full pass between two logged objects. Both sides hear each phase, a before
// b, which gives eight lines; step 0 adds none because nothing overlaps yet. The order of the
// arguments matters, because the lists are compared in order.
Strings Sequence(const std::string& a, const std::string& b, const std::string& kind) {
    Strings out;
    auto both = [&](int step, const std::string& phase) {
        out.push_back(std::to_string(step) + " " + a + ".On" + kind + phase + "(" + b + ")");
        out.push_back(std::to_string(step) + " " + b + ".On" + kind + phase + "(" + a + ")");
    };
    both(1, "Enter");
    both(2, "Stay");
    both(3, "Stay");
    both(4, "Exit");
    return out;
}

// The box is 0.8 deep, so with a unit box its reach is 0.4 + 0.5 = 0.9. At z 4 and 6 the centres
// are 1.0 apart and the boxes are clear by 0.1; at 4.5 and 5.5 they overlap well. A full unit size
// would only just touch at both ends and make the steps ambiguous.
GameObject* Runner(bool trigger, bool body) {
    GameObject* runner = ::Test::MakeBox("Runner", {0, 0, 0}, {0.8f, 0.8f, 0.8f}, trigger);
    if (body) ::Test::MakeKinematic(runner);
    ::Test::Log(runner);
    return runner;
}

struct PassCase {
    const char* name;
    std::function<GameObject*()> build;  // returns the mover
    // An empty list demands silence over all five steps.
    Strings expected;
};

class TriggerPass : public testing::TestWithParam<PassCase> {};

TEST_P(TriggerPass, HooksFollowTheOverlapsOfConsecutiveSteps) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* mover = GetParam().build();
    EXPECT_EQ(Pass(h, mover), GetParam().expected);
}

// One trigger in the pair is enough for OnTrigger hooks, whichever side it is on; two solid
// colliders give OnCollision hooks instead. Without a body on either side nothing is reported,
// even between two triggers.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPass,
    testing::Values(
        PassCase{"KinematicBodyThroughTrigger",
                 [] {
                     ::Test::Log(::Test::MakeBox("Gate", {0, 0, 5}, {1, 1, 1}, true));
                     return Runner(false, true);
                 },
                 Sequence("Gate", "Runner", "Trigger")},
        PassCase{"KinematicTriggerOverStaticBody",
                 [] {
                     ::Test::Log(::Test::MakeBox("Block", {0, 0, 5}));
                     return Runner(true, true);
                 },
                 Sequence("Block", "Runner", "Trigger")},
        PassCase{"KinematicBodyAgainstStaticBody",
                 [] {
                     ::Test::Log(::Test::MakeBox("Block", {0, 0, 5}));
                     return Runner(false, true);
                 },
                 Sequence("Block", "Runner", "Collision")},
        PassCase{"BodilessTriggerOverStaticBody",
                 [] {
                     ::Test::Log(::Test::MakeBox("Block", {0, 0, 5}));
                     return Runner(true, false);
                 },
                 {}},
        PassCase{"BodilessTriggers",
                 [] {
                     ::Test::Log(::Test::MakeBox("Gate", {0, 0, 5}, {1, 1, 1}, true));
                     return Runner(true, false);
                 },
                 {}},
        PassCase{"DisabledTrigger",
                 [] {
                     GameObject* gate = ::Test::MakeBox("Gate", {0, 0, 5}, {1, 1, 1}, true);
                     ::Test::Log(gate);
                     // The runner keeps its body here, so the silence can only come from the
                     // disabled collider.
                     gate->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
                     return Runner(false, true);
                 },
                 {}},
        PassCase{"DeactivatedTrigger",
                 [] {
                     GameObject* gate = ::Test::MakeBox("Gate", {0, 0, 5}, {1, 1, 1}, true);
                     ::Test::Log(gate);
                     gate->SetActive(false);
                     return Runner(false, true);
                 },
                 {}},
        PassCase{"ChildColliderReportsToTheParentsBody",
                 [] {
                     ::Test::Log(::Test::MakeBox("Gate", {0, 0, 5}, {1, 1, 1}, true));
                     GameObject* runner = GameObject::Create("Runner");
                     ::Test::MakeKinematic(runner);
                     ::Test::Log(runner);
                     GameObject* hitbox = ::Test::MakeBox("Hitbox", {0, 0, 0}, {0.8f, 0.8f, 0.8f});
                     // The hitbox has no body of its own and moves with the runner's. The gate is
                     // told of the hitbox, the object that holds the collider, while the runner
                     // hears the same hook as owner of the body, after the hitbox.
                     hitbox->transform()->SetParent(runner->transform());
                     ::Test::Log(hitbox);
                     return runner;
                 },
                 {"1 Gate.OnTriggerEnter(Hitbox)", "1 Hitbox.OnTriggerEnter(Gate)", "1 Runner.OnTriggerEnter(Gate)",
                  "2 Gate.OnTriggerStay(Hitbox)", "2 Hitbox.OnTriggerStay(Gate)", "2 Runner.OnTriggerStay(Gate)",
                  "3 Gate.OnTriggerStay(Hitbox)", "3 Hitbox.OnTriggerStay(Gate)", "3 Runner.OnTriggerStay(Gate)",
                  "4 Gate.OnTriggerExit(Hitbox)", "4 Hitbox.OnTriggerExit(Gate)", "4 Runner.OnTriggerExit(Gate)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A gate overlapping the runner from the first step on.
struct Overlap {
    GameObject* gate;
    GameObject* runner;
    HookLog* gateLog;
    HookLog* runnerLog;
};

// Places the runner in the gate before any step has run, so the caller's first step is the one
// that reports Enter. The gate is a static trigger and the runner a solid kinematic body.
Overlap MakeOverlap() {
    GameObject* gate = ::Test::MakeBox("Gate", {0, 0, 5}, {1, 1, 1}, true);
    HookLog* gateLog = ::Test::Log(gate);
    GameObject* runner = Runner(false, true);
    runner->transform()->SetPosition({0, 0, 5});
    return {gate, runner, gateLog, runner->GetComponent<HookLog>()};
}

struct LeaveCase {
    const char* name;
    std::function<void(Overlap&)> act;
    // Hooks logged during the one FixedStep that follows act.
    Strings expected;
};

class PartnerLeaves : public testing::TestWithParam<LeaveCase> {};

// The first step establishes the pair and its Enter hooks are thrown away. After act, the side
// that left must hear nothing more, and the other hears Exit once: two further steps have to stay
// silent.
TEST_P(PartnerLeaves, OnlyTheRemainingSideHearsExit) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    Overlap o = MakeOverlap();
    ::Test::FixedStep(h);
    HookLog::Take();
    GetParam().act(o);
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), GetParam().expected);
    ::Test::FixedStep(h, 2);
    EXPECT_EQ(HookLog::Take(), Strings{});
}

// A destroyed gate is still present during the step, so the runner hears Stay first and then Exit
// from the removal, both inside the same FixedStep call. Deactivating or disabling takes effect at
// once and gives no Stay.
INSTANTIATE_TEST_SUITE_P(
    Physics, PartnerLeaves,
    testing::Values(LeaveCase{"Deactivated", [](Overlap& o) { o.gate->SetActive(false); },
                              {"Runner.OnTriggerExit(Gate)"}},
                    LeaveCase{"ColliderDisabled",
                              [](Overlap& o) { o.gate->GetComponent<Engine::BoxCollider>()->SetEnabled(false); },
                              {"Runner.OnTriggerExit(Gate)"}},
                    // Destroy waits for the end of the frame, after that frame's step.
                    LeaveCase{"Destroyed", [](Overlap& o) { Engine::Destroy(o.gate); },
                              {"Runner.OnTriggerStay(Gate)", "Runner.OnTriggerExit(Gate)"}},
                    LeaveCase{"BodyDeactivated", [](Overlap& o) { o.runner->SetActive(false); },
                              {"Gate.OnTriggerExit(Runner)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a partner that leaves, both objects remain active here, so both hear Exit when the pair
// loses its only body. Enabling the body again starts a new overlap with Enter, not Stay, although
// nothing has moved.
TEST(TriggerHooks, WithoutItsBodyAColliderMeetsNoStaticCollider) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Overlap o = MakeOverlap();
    ::Test::FixedStep(h);
    HookLog::Take();
    auto* body = o.runner->GetComponent<Engine::Rigidbody>();
    body->SetEnabled(false);
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), (Strings{"Gate.OnTriggerExit(Runner)", "Runner.OnTriggerExit(Gate)"}));
    body->SetEnabled(true);
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), (Strings{"Gate.OnTriggerEnter(Runner)", "Runner.OnTriggerEnter(Gate)"}));
}

// As in the usual engine, so a hook can enable the behaviour that reacts to it.
TEST(TriggerHooks, DisabledComponentsOfActiveObjectsHearHooks) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    Overlap o = MakeOverlap();
    // Switched off before the first step, so even Enter reaches a component that is disabled at
    // the time.
    o.runnerLog->SetEnabled(false);
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), (Strings{"Gate.OnTriggerEnter(Runner)", "Runner.OnTriggerEnter(Gate)"}));
}

struct ReactCase {
    const char* name;
    // Installs reactions; the hooks of three steps are compared.
    std::function<void(Overlap&)> arrange;
    // Hooks of all three steps in one list, without step numbers.
    Strings expected;
};

class HookReactions : public testing::TestWithParam<ReactCase> {};

TEST_P(HookReactions, ChangesMadeInsideHooksAreSafe) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    Overlap o = MakeOverlap();
    GetParam().arrange(o);
    ::Test::FixedStep(h, 3);
    EXPECT_EQ(HookLog::Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, HookReactions,
    testing::Values(
        ReactCase{"ReceiverDeactivatesPartner",
                  [](Overlap& o) {
                      // The gate has already heard Enter when the runner switches it off, so both
                      // Enter lines appear. The next step brings Exit to the runner alone.
                      o.runnerLog->react = [g = o.gate](const std::string&) { g->SetActive(false); };
                  },
                  {"Gate.OnTriggerEnter(Runner)", "Runner.OnTriggerEnter(Gate)", "Runner.OnTriggerExit(Gate)"}},
        ReactCase{"FirstSideDeactivatesItselfBeforeThePartnerHears",
                  [](Overlap& o) {
                      // The gate hears Enter first and is inactive before the runner's turn. The
                      // runner is then never told of Enter, and so gets no Exit either.
                      o.gateLog->react = [g = o.gate](const std::string&) { g->SetActive(false); };
                  },
                  {"Gate.OnTriggerEnter(Runner)"}},
        ReactCase{"ReceiverDestroysItself",
                  [](Overlap& o) {
                      // Destruction is deferred, so the runner still hears Enter in this step. The
                      // gate is gone before it could hear Stay or Exit.
                      o.gateLog->react = [g = o.gate](const std::string&) { Engine::Destroy(g); };
                  },
                  {"Gate.OnTriggerEnter(Runner)", "Runner.OnTriggerEnter(Gate)", "Runner.OnTriggerExit(Gate)"}},
        ReactCase{"ReceiverMovesAway",
                  [](Overlap& o) {
                      // Both sides stay active, so the next step gives Exit to both, and the third
                      // step adds nothing.
                      o.runnerLog->react = [r = o.runner](const std::string& hook) {
                          if (hook == "OnTriggerEnter") r->transform()->SetPosition({0, 0, 20});
                      };
                  },
                  {"Gate.OnTriggerEnter(Runner)", "Runner.OnTriggerEnter(Gate)", "Gate.OnTriggerExit(Runner)",
                   "Runner.OnTriggerExit(Gate)"}},
        ReactCase{"ReceiverSpawnsATriggerOnItself",
                  [](Overlap& o) {
                      o.runnerLog->react = [](const std::string& hook) {
                          // The pickup's own Enter also reaches this reaction, and without the
                          // Find check it would spawn another one. The pickup joins in the second
                          // step, where its Enter comes before the Stay hooks of the older pair.
                          // It carries no log, so only the runner's side of it is listed.
                          if (hook == "OnTriggerEnter" && !GameObject::Find("Pickup"))
                              ::Test::MakeBox("Pickup", {0, 0, 5}, {0.5f, 0.5f, 0.5f}, true);
                      };
                  },
                  {"Gate.OnTriggerEnter(Runner)", "Runner.OnTriggerEnter(Gate)", "Runner.OnTriggerEnter(Pickup)",
                   "Gate.OnTriggerStay(Runner)", "Runner.OnTriggerStay(Gate)", "Gate.OnTriggerStay(Runner)",
                   "Runner.OnTriggerStay(Gate)", "Runner.OnTriggerStay(Pickup)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollisionHooks, FallingBallReportsContactsFromItsOwnSide) {
    ::Test::Harness h(::Test::PhysicsFixture());
    HookLog::Take();
    GameObject* floor = ::Test::MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    HookLog* floorLog = ::Test::Log(floor);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 1, 0});
    ball->AddComponent<Engine::SphereCollider>();
    auto* rb = ball->AddComponent<Engine::Rigidbody>();
    HookLog* ballLog = ::Test::Log(ball);

    // Falling 0.5 takes about 0.32 seconds, far less than 100 steps; the limit only keeps a ball
    // that never lands from looping forever.
    int steps = 0;
    while (HookLog::Events().empty() && steps++ < 100) ::Test::FixedStep(h);
    ASSERT_EQ(HookLog::Take(), (Strings{"Floor.OnCollisionEnter(Ball)", "Ball.OnCollisionEnter(Floor)"}));

    // A reference into the log component, not a copy: later hooks replace its contents, so these
    // checks must come before the next step.
    const Engine::Collision& seenByBall = ballLog->lastCollision;
    ASSERT_FALSE(seenByBall.contacts.empty());
    for (const auto& c : seenByBall.contacts) {
        // Normals point towards the side that reports: up for the ball, and down for the floor
        // further below.
        EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
        EXPECT_EQ(c.thisCollider, ball->GetComponent<Engine::Collider>());
    }
    // The floor has no body, so the other side is identified by its object alone.
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.gameObject(), floor);
    // Velocity of the other side as seen by the receiver, so the ball sees the floor coming up at
    // about sqrt(9.81) = 3.13 and the floor sees a negative value. The tolerance allows for speed
    // growing in whole steps.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, std::sqrt(2 * 9.81f * 0.5f), 0.25f);

    const Engine::Collision& seenByFloor = floorLog->lastCollision;
    ASSERT_FALSE(seenByFloor.contacts.empty());
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(seenByFloor.rigidbody, rb);
    EXPECT_LT(seenByFloor.relativeVelocity.y, -2.5f);

    ::Test::FixedStep(h, 30);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    const Strings resting = HookLog::Take();
    // Thirty steps with one hook for each of the two sides.
    EXPECT_EQ(resting.size(), 60u);
    EXPECT_EQ(resting.back(), "Ball.OnCollisionStay(Floor)");

    // Lifted far above the floor, the ball cannot fall back within one step, so the pair ends with
    // Exit, which carries no contacts.
    ball->transform()->SetPosition({0, 5, 0});
    ::Test::FixedStep(h);
    EXPECT_EQ(HookLog::Take(), (Strings{"Floor.OnCollisionExit(Ball)", "Ball.OnCollisionExit(Floor)"}));
    EXPECT_TRUE(ballLog->lastCollision.contacts.empty());
}

}  // namespace
