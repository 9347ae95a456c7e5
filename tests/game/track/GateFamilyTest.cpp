/*
 * Checks the helpers that gates share, on small hand-built objects instead of templates: the
 * flight of a part onto a mount, breaking, the lock, the hit-counted cover, the texts and the
 * tint. The helpers are called directly with the objects and values they work on; only the lock is
 * also tried through a Gate. Breaking and tinting act on what they are handed, while a flight runs
 * as a routine on a host and needs steps to finish.
 */
#include "TrackRig.h"
#include "engine/effects/Fracture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/Gate.h"
#include "game/track/GateBreaking.h"
#include "game/track/GateColors.h"
#include "game/track/GateFlight.h"
#include "game/track/GateLock.h"
#include "game/track/GateQuestion.h"
#include "game/track/GateTexts.h"
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

using namespace Corvane::Game;

// The part starts at (-1, 1, 10) as seen from the mount, with scale 3, and ends at zero with scale
// 1. The reward and the switching off wait for the end of the flight.
TEST(GateFlight, ThePartEasesOntoTheMountThenTheRewardLandsAndTheGateGoes) {
    TrackRig rig;
    GameObject* gate = TrackRig::Wake(TrackRig::Make("Gate", {0, 0, 10}));
    GameObject* part = TrackRig::Wake(TrackRig::Make("Ring", {0, 2, 10}, gate));
    part->transform()->SetLocalScale(Vec3(3));
    GameObject* mount = TrackRig::Wake(TrackRig::Make("Knuckle", {1, 1, 0}));
    auto* host = gate->AddComponent<Interactable>();
    rig.Step();
    int rewards = 0;
    const GateFlight::Path path{0.5f, {0, 0, 180}};
    host->StartRoutine(GateFlight::FlyOnto(part->transform(), mount->transform(), path, [&] { ++rewards; }, gate));

    // Re-parented with its world pose kept, then the first step at once.
    EXPECT_EQ(part->transform()->parent(), mount->transform());
    // The share of a half-second flight that one frame covers: 1/60 / 0.5 = 1/30. That leaves z
    // near 9.67 and scale near 2.93 after the first step.
    const float first = 1.0f / 60.0f / 0.5f;
    EXPECT_NEAR(part->transform()->localPosition().x, -1 * (1 - first), 1e-3f);
    EXPECT_NEAR(part->transform()->localPosition().z, 10 * (1 - first), 1e-3f);
    EXPECT_NEAR(part->transform()->localScale().x, 3 + (1 - 3) * first, 1e-3f);

    // With the step already taken this makes 15 of 30, half the way: z is 5 and the turn is 90 of
    // 180 degrees.
    rig.Step(14);
    EXPECT_NEAR(part->transform()->localPosition().z, 5, 0.05f);
    EXPECT_NEAR(part->transform()->localEulerAngles().z, 90, 1);
    EXPECT_EQ(rewards, 0);
    // Runs past the end of the flight, so a reward given again on each later frame would show as
    // more than 1.
    rig.Step(20);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(gate->activeSelf());
    // The end pose is compared exactly, since small errors left by the easing must not stay on the
    // mount.
    EXPECT_EQ(part->transform()->localPosition(), Vec3(0));
    EXPECT_EQ(part->transform()->localScale(), Vec3(1));
}

// Both the reward and the object to switch off are null here, so the flight has to accept a
// landing that does nothing more.
TEST(GateFlight, APlateThatStaysKeepsItsGate) {
    TrackRig rig;
    GameObject* gate = TrackRig::Wake(TrackRig::Make("Gate"));
    GameObject* plate = TrackRig::Wake(TrackRig::Make("Plate", Vec3(0), gate));
    GameObject* mount = TrackRig::Wake(TrackRig::Make("Back", {0, 1, 0}));
    auto* host = gate->AddComponent<Interactable>();
    host->StartRoutine(GateFlight::FlyOnto(plate->transform(), mount->transform(), GateFlight::kBuffBack, nullptr, nullptr));
    rig.Step(40);
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_EQ(plate->transform()->parent(), mount->transform());
}

TEST(GateBreaking, TheFaceGoesAndThePiecesFlyApart) {
    TrackRig rig;
    GameObject* gate = TrackRig::Make("Gate", {0, 1, 10});
    auto* box = gate->AddComponent<Engine::BoxCollider>();
    GameObject* face = TrackRig::Make("Face", Vec3(0), gate);
    GameObject* fractures = TrackRig::Make("Fractures", Vec3(0), gate);
    GameObject* pieces = TrackRig::Make("Pieces", Vec3(0), fractures);
    for (float x : {-0.5f, 0.5f}) {
        GameObject* piece = TrackRig::Wake(TrackRig::Make("Piece", {x, 1, 10}, pieces));
        piece->AddComponent<Engine::MeshFilter>();
        piece->AddComponent<Engine::MeshRenderer>();
    }
    fractures->AddComponent<Engine::Fracture>()->pieces = pieces;
    // Only the face and the gate are woken. The fractures stay hidden, and the assert below makes
    // sure that it is Break that shows them.
    TrackRig::Wake(face);
    TrackRig::Wake(gate);
    rig.Step();
    ASSERT_FALSE(fractures->activeSelf());

    GateBreaking::Break(box, face, fractures);
    rig.Step(10);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(face->activeSelf());
    EXPECT_TRUE(fractures->activeSelf());
    EXPECT_TRUE(fractures->GetComponent<Engine::Fracture>()->isBroken());
}

// A lock with a hit-count damage module. With shown false its object is never woken, which is how
// a lock hidden in a scene looks to Prepare.
struct Lock {
    explicit Lock(bool shown = true) {
        GameObject* go = TrackRig::Make("Lock");
        lock = TrackRig::MakeTrackObject(go);
        module = TrackRig::AddDamage(go, ModuleDamageable::HealthType::HitCount);
        if (shown) TrackRig::Wake(go);
    }
    Interactable* lock;
    ModuleDamageable* module;
};

// Prepare reports whether the gate is locked, which takes both the flag and a lock object: with a
// null lock the answer is false even though the flag is true.
TEST(GateLock, AUsedLockIsShownAndTakesTheGatesHitCount) {
    TrackRig rig;
    Lock used, unused;
    EXPECT_TRUE(GateLock::Prepare(used.lock, true, 4));
    EXPECT_TRUE(used.lock->gameObject()->activeSelf());
    EXPECT_EQ(used.module->m_MaxHitCount, 4);
    EXPECT_EQ(used.module->m_Health, 4);
    EXPECT_FALSE(GateLock::Prepare(unused.lock, false, 4));
    // An unused lock is hidden and keeps its own hit count of 5, not the gate's 4.
    EXPECT_FALSE(unused.lock->gameObject()->activeSelf());
    EXPECT_EQ(unused.module->m_MaxHitCount, 5);
    EXPECT_FALSE(GateLock::Prepare(nullptr, true, 4));

    Lock hidden(false);  // hidden in the scene until its gate starts
    EXPECT_TRUE(GateLock::Prepare(hidden.lock, true, 6));
    // The count reaches the health even though this lock had never been awake before Prepare.
    EXPECT_EQ(hidden.module->m_Health, 6);
    hidden.lock->Damage(TrackRig::MakeBullet(1), Vec3(0));
    EXPECT_EQ(hidden.lock->m_State, Interactable::State::None) << "counting hits is the lock's own business";
}

TEST(GateLock, EditingAGateMakesItsLockCountHits) {
    TrackRig rig;
    Lock l;
    GameObject* go = TrackRig::Make("Gate");
    Gate* gate = TrackRig::MakeTrackObject<Gate>(go);
    gate->m_LockObstacle = l.lock;
    gate->m_UseLockObstacle = true;
    gate->m_LockObstacleHitCount = 3;
    TrackRig::Wake(go);
    // Called by hand, with no step before the checks, because they are about editing a gate and
    // not about running it.
    gate->OnValidate();
    EXPECT_EQ(l.module->m_HealhType, ModuleDamageable::HealthType::HitCount);
    EXPECT_EQ(l.module->m_MaxHitCount, 3);
    EXPECT_TRUE(l.lock->gameObject()->activeSelf());
}

// CountHit changes both arguments in place. From 2 the first hit leaves 1 and returns false, the
// second leaves 0, clears the flag and returns true, and a third returns false without going below
// 0.
TEST(GateQuestion, TheLastNeededHitRevealsTheGate) {
    bool hidden = true;
    int32_t left = 2;
    EXPECT_FALSE(GateQuestion::CountHit(hidden, left));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(GateQuestion::HitsLeftText(left), "1");
    EXPECT_TRUE(GateQuestion::CountHit(hidden, left));
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(GateQuestion::CountHit(hidden, left)) << "a revealed gate counts no more";
    EXPECT_EQ(left, 0);
}

// Four significant digits, so the decimals depend on the size: 12.345 keeps two and -1234.56 keeps
// none. Plus is written only above zero, and negative zero loses its sign.
TEST(GateTexts, OtherGatesWriteFourDigits) {
    EXPECT_EQ(GateTexts::Signed(12.345f, 12.345f, GateTexts::kGateDigits), "+12.35");
    EXPECT_EQ(GateTexts::Signed(-1234.56f, -1234.56f, GateTexts::kGateDigits), "-1235");
    EXPECT_EQ(GateTexts::Signed(-0.0f, -0.0f, GateTexts::kGateDigits), "0");
}

TEST(GateColors, APlaneTakesTheHuePartlySeeThrough) {
    TrackRig rig;
    auto* plane = TrackRig::Wake(TrackRig::Make("Plane"))->AddComponent<Engine::MeshRenderer>();
    // The alpha of 1 passed in is replaced by 0.7, while the hue goes through unchanged.
    GateColors::Tint(plane, {0.2f, 0.9f, 0.1f, 1});
    EXPECT_EQ(*plane->overrides().FindColor("_BaseColor"), Engine::Color(0.2f, 0.9f, 0.1f, 0.7f));
}

}  // namespace
}  // namespace TrackTest
