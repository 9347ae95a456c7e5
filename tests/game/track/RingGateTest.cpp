/*
 * Sends the runner and bullets at ring gates and checks what reaches the weapon: the changed
 * stats, the slot used, the ring shown there and the gate left behind. A passed gate takes a free
 * slot, replaces the weakest ring of its type when none is free, or shatters. Stats change on
 * contact while the ring itself travels for some steps, so the tests either read at once or step
 * on first. Gate options such as question, lock and group are set between MakeRing and Place.
 */
#include "RingRig.h"
#include "game/track/ObstacleGateLock.h"
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

// One gate and the two stats expected after passing it. A stat that the gate does not touch keeps
// its starting figure, 1 for the fire rate and 10 for the range.
struct FreeSlotCase {
    const char* name;
    GateType type;
    float value;
    float fireRate, range;
};

// A ring into a free slot: |(value + buff) × collect multiplier|, lowering when value + buff < 0.
TEST(RingGate, AFreeSlotTakesTheRingAndItsValuePlusTheBuff) {
    // A unit is worth 0.1 of fire rate but a whole 1 of range: 8 + 2 gives +1.0, 3 + 2 gives +5,
    // and -3 + 2 gives -0.1.
    const FreeSlotCase cases[] = {
        {"fire rate 8, buff 2", GateType::FireRate, 8, 1 + 1.0f, 10},
        {"range 3, buff 2", GateType::Range, 3, 1, 10 + 5},
        {"fire rate -3, buff 2 counts as negative", GateType::FireRate, -3, 1.5f - 0.1f, 10},
    };
    for (const FreeSlotCase& c : cases) {
        RingRig rig;
        rig.shot().m_FireRate = c.value < 0 ? 1.5f : 1.0f;
        GateRingDefault* gate = rig.Place(c.type, c.value);
        rig.Pass(gate);
        EXPECT_NEAR(rig.shot().m_FireRate, c.fireRate, 1e-5f) << c.name;
        EXPECT_NEAR(rig.shot().m_Range, c.range, 1e-4f) << c.name;
        // The rig starts with three free slots and one pass uses up one.
        EXPECT_EQ(rig.shot().m_Capacity, 2) << c.name;
        EXPECT_EQ(Corvane::Managers::LevelManager::Instance()->m_KnuckleIndex, 1) << c.name;
        ASSERT_EQ(rig.controller->m_CurrentRings.size(), 1u) << c.name;
        WeaponRing* ring = rig.rings[0];
        EXPECT_EQ(rig.controller->m_CurrentRings[0].Get(), ring) << c.name;
        // The ring stores the bare gate value, 8 and not 10; the buff is added again wherever it
        // is shown or applied.
        EXPECT_EQ(ring->m_Value, c.value) << c.name;
        EXPECT_EQ(ring->m_Type, static_cast<int>(c.type)) << c.name;
        EXPECT_EQ(RingRig::Text(ring->m_TypeText.Get()), c.type == GateType::Range ? "RANGE" : "RATE") << c.name;
        EXPECT_TRUE(ring->GetComponent<Engine::MeshRenderer>()->enabled()) << c.name;
        EXPECT_TRUE(ring->m_Stick->activeSelf() && ring->m_Canvas->activeSelf()) << c.name;
        EXPECT_EQ(gate->m_GateRing->parent(), rig.shooter->m_Knuckles[0].Get()) << c.name;
        EXPECT_FALSE(gate->gameObject()->activeSelf()) << c.name << ": the taken gate is gone";
    }
}

TEST(RingGate, TheRingLeavesAfterAPauseAndTwoQuickPassesFillTwoSlots) {
    RingRig rig;
    GateRingDefault* first = rig.Place(GateType::FireRate, 4);
    GateRingDefault* second = rig.Place(GateType::Range, 2);
    // The second gate is touched while the first ring is still waiting to leave. Each contact has
    // to claim its own slot straight away, or both rings would head for the first one.
    first->OnTriggerEnter(*rig.runnerCollider);
    rig.Step(6);
    second->OnTriggerEnter(*rig.runnerCollider);
    rig.Step(10);
    // Sixteen steps after the first contact the pause is still running.
    EXPECT_TRUE(first->m_InteractionDeactiveObjects->activeSelf()) << "the labels wait before the ring leaves";
    EXPECT_NE(first->m_GateRing->parent(), rig.shooter->m_Knuckles[0].Get());
    rig.Step(50);
    EXPECT_EQ(first->m_GateRing->parent(), rig.shooter->m_Knuckles[0].Get());
    EXPECT_EQ(second->m_GateRing->parent(), rig.shooter->m_Knuckles[1].Get());
    // The labels include the buff of 2: 4 becomes +6 and 2 becomes +4.
    EXPECT_EQ(RingRig::Text(rig.rings[0]->m_ValueText.Get()), "+6");
    EXPECT_EQ(RingRig::Text(rig.rings[1]->m_ValueText.Get()), "+4");
}

TEST(RingGate, ASecondContactTakesNothingMore) {
    RingRig rig;
    GateRingDefault* gate = rig.Place(GateType::FireRate, 8);
    gate->OnTriggerEnter(*rig.runnerCollider);
    gate->OnTriggerEnter(*rig.runnerCollider);
    rig.Step(50);
    EXPECT_EQ(rig.shot().m_Capacity, 2);
    // One pass gives 1 + 1.0 = 2; counting the second contact as well would give 3.
    EXPECT_NEAR(rig.shot().m_FireRate, 2, 1e-5f);
    EXPECT_EQ(rig.controller->m_CurrentRings.size(), 1u);
}

// One fire-rate ring of 4 on the weapon and no slot free.
struct FullRig : RingRig {
    FullRig() {
        // Set before the pass, so that this one ring takes the last slot and leaves the capacity
        // at 0.
        shot().m_Capacity = 1;
        Pass(Place(GateType::FireRate, 4));
    }
};

TEST(RingGate, WithNoSlotFreeABetterRingReplacesTheWeakestOfItsType) {
    FullRig rig;
    ASSERT_NEAR(rig.shot().m_FireRate, 1.6f, 1e-5f);
    GateRingDefault* better = rig.Place(GateType::FireRate, 5);
    better->OnTriggerEnter(*rig.runnerCollider);
    WeaponRing* old = rig.rings[0];
    // The old ring's share, (4 + 2) × 0.1, goes out and the new one's, (5 + 2) × 0.1, comes in,
    // which makes 1.7. It is read before any step, so the swap of stats does not wait for the ring
    // to arrive.
    EXPECT_NEAR(rig.shot().m_FireRate, 1.6f - 0.6f + 0.7f, 1e-5f);
    EXPECT_FALSE(old->m_Stick->activeSelf()) << "the old ring shatters at once";
    EXPECT_FALSE(old->GetComponent<Engine::MeshRenderer>()->enabled());
    rig.Step(50);
    EXPECT_EQ(better->m_GateRing->parent(), rig.shooter->m_Knuckles[0].Get());
    // The slot keeps its WeaponRing object, which is refilled with the new value, so the pointer
    // taken before the step is still the right one.
    EXPECT_EQ(old->m_Value, 5);
    EXPECT_TRUE(old->m_Stick->activeSelf());
    EXPECT_EQ(RingRig::Text(old->m_ValueText.Get()), "+7");
    EXPECT_EQ(rig.controller->m_CurrentRings.size(), 1u);
    // A replacement neither uses nor frees a slot.
    EXPECT_EQ(rig.shot().m_Capacity, 0);
}

TEST(RingGate, WithNoSlotFreeAGateNoBetterOrWithoutARingOfItsTypeShatters) {
    struct Case {
        const char* name;
        GateType type;
        float value;
    } const cases[] = {{"an equal fire-rate gate", GateType::FireRate, 4},
                       {"a worse fire-rate gate", GateType::FireRate, 1},
                       {"a range gate without a range ring", GateType::Range, 9}};
    for (const Case& c : cases) {
        FullRig rig;
        GateRingDefault* gate = rig.Place(c.type, c.value);
        rig.Pass(gate);
        EXPECT_NEAR(rig.shot().m_FireRate, 1.6f, 1e-5f) << c.name;
        EXPECT_EQ(rig.shot().m_Range, 10) << c.name;
        EXPECT_FALSE(gate->m_GateRing->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(gate->m_Fractures->activeSelf()) << c.name;
        EXPECT_FALSE(gate->GetComponent<Engine::BoxCollider>()->enabled()) << c.name;
        EXPECT_EQ(rig.rings[0]->m_Value, 4) << c.name;
        EXPECT_TRUE(rig.rings[0]->m_Stick->activeSelf()) << c.name;
    }
}

TEST(RingGate, TheWeakestRingOfEachTypeIsFollowedThroughReplacements) {
    RingRig rig;
    // These three passes fill the three slots in order, with fire rates 4 and 6 and a range of 3,
    // so the later gates can only replace.
    rig.Pass(rig.Place(GateType::FireRate, 4));
    rig.Pass(rig.Place(GateType::FireRate, 6));
    rig.Pass(rig.Place(GateType::Range, 3));
    EXPECT_EQ(rig.controller->worstFireRate.Get(), rig.rings[0]);
    EXPECT_EQ(rig.controller->worstRange.Get(), rig.rings[2]) << "a lone ring records itself";

    rig.Pass(rig.Place(GateType::FireRate, 7));
    // The 7 pushes out the 4 in slot 0, which leaves 6 as the lowest. The 8 then pushes out that 6
    // in slot 1, and the 7 becomes the lowest. A reference not worked out anew after each swap
    // would throw out the wrong ring.
    EXPECT_EQ(rig.rings[0]->m_Value, 7);
    EXPECT_EQ(rig.controller->worstFireRate.Get(), rig.rings[1]) << "the 6 is now the weakest";
    rig.Pass(rig.Place(GateType::FireRate, 8));
    EXPECT_EQ(rig.rings[1]->m_Value, 8);
    EXPECT_EQ(rig.controller->worstFireRate.Get(), rig.rings[0]);
    rig.Pass(rig.Place(GateType::Range, 5));
    EXPECT_EQ(rig.rings[2]->m_Value, 5);
    EXPECT_EQ(rig.controller->worstRange.Get(), rig.rings[2]);
    // The range ring of 3 brought 5 and is taken back in full before the ring of 5 brings its 7,
    // ending at 17.
    EXPECT_NEAR(rig.shot().m_Range, 10 + 5 - 5 + 7, 1e-4f);
}

TEST(RingGate, AQuestionGateRevealsAfterItsHitsAndOnlyThenCanBePassedOrRaised) {
    RingRig rig;
    // The third argument is what a hit adds to the value once the gate is open, so 2 rises to 2.5.
    RingRig::Ring made = rig.MakeRing(GateType::FireRate, 2, 0.5f);
    made.gate->m_IsQuestionGate = true;
    made.gate->m_QuestionHitCount = 3;
    GateRingDefault* gate = rig.Place(made);
    EXPECT_TRUE(gate->m_QuestionMark->activeSelf());
    EXPECT_FALSE(made.top->enabled());
    EXPECT_EQ(RingRig::Text(gate->m_QuestionHealthText.Get()), "3");
    EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "");

    gate->OnTriggerEnter(*rig.runnerCollider);
    rig.Step(50);
    // The state must remain None, since a gate marked as used here could not be passed after its
    // reveal.
    EXPECT_EQ(gate->m_State, Interactable::State::None) << "passing a hidden gate does nothing";
    EXPECT_EQ(rig.shot().m_Capacity, 3);

    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_EQ(RingRig::Text(gate->m_QuestionHealthText.Get()), "1");
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_FALSE(gate->m_IsQuestionGate);
    EXPECT_FALSE(gate->m_QuestionMark->activeSelf());
    EXPECT_TRUE(made.top->enabled());
    // The hit that reveals the gate is spent on the reveal; raising starts with the next one.
    EXPECT_EQ(gate->m_Value, 2) << "revealing hits leave the value alone";
    EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "+2");
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "+2.5");
    rig.Pass(gate);
    EXPECT_EQ(rig.shot().m_Capacity, 2);
}

TEST(RingGate, ALockedGateLetsBulletsThroughAndIgnoresTheRunnerUntilItsLockBreaks) {
    RingRig rig;
    RingRig::Ring made = rig.MakeRing(GateType::Range, 1);
    GameObject* lockObject = TrackRig::Make("Lock", {0, 1, 9});
    auto* lock = TrackRig::MakeTrackObject<Corvane::Game::ObstacleGateLock>(lockObject);
    TrackRig::AddDamage(lockObject, ModuleDamageable::HealthType::HitCount);
    // Lock and gate point at each other, and the number of hits comes from the gate. The links are
    // made before either object wakes.
    lock->gateRingDefault = made.gate;
    made.gate->m_UseLockObstacle = true;
    made.gate->m_LockObstacle = lock;
    made.gate->m_LockObstacleHitCount = 4;
    TrackRig::Wake(lockObject);
    GateRingDefault* gate = rig.Place(made);

    // Hit tells whether the target took the bullet, so false means that it flies on and can reach
    // the lock.
    EXPECT_FALSE(rig.Hit(gate)) << "the bullet goes on";
    EXPECT_EQ(gate->m_Value, 1);
    gate->OnTriggerEnter(*rig.runnerCollider);
    rig.Step(50);
    EXPECT_EQ(rig.shot().m_Range, 10);
    EXPECT_EQ(gate->m_State, Interactable::State::None);

    for (int i = 0; i < 3; ++i) rig.Hit(lock);
    EXPECT_TRUE(gate->m_UseLockObstacle) << "one more hit to go";
    rig.Hit(lock);
    // The fourth hit clears the flag on the gate, after which bullets and the runner count again.
    EXPECT_FALSE(gate->m_UseLockObstacle);
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_EQ(gate->m_Value, 2);
    rig.Pass(gate);
    // The value of 1 raised to 2 by the one hit, plus the buff of 2, makes +4.
    EXPECT_NEAR(rig.shot().m_Range, 10 + 4, 1e-4f);
}

TEST(RingGate, ALockedQuestionGateStillCountsItsQuestionHits) {
    RingRig rig;
    RingRig::Ring made = rig.MakeRing(GateType::FireRate, 1);
    made.gate->m_IsQuestionGate = true;
    made.gate->m_QuestionHitCount = 1;
    made.gate->m_UseLockObstacle = true;
    GateRingDefault* gate = rig.Place(made);
    // The question is dealt with before the lock: the first hit is taken and reveals the gate,
    // while the second meets the lock and passes through. No lock object is needed, as the flag
    // alone decides.
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_FALSE(gate->m_IsQuestionGate);
    EXPECT_FALSE(rig.Hit(gate));
    EXPECT_EQ(gate->m_Value, 1);
}

TEST(RingGate, PassingAGroupGateClosesItsPartnerInTheNeutralColour) {
    RingRig rig;
    RingRig::Ring left = rig.MakeRing(GateType::FireRate, 3, 1, {-1, 1, 10});
    RingRig::Ring right = rig.MakeRing(GateType::Range, 3, -1, {1, 1, 10});
    left.gate->isGroupGate = true;
    // The link is set on the left gate only, so it works from the passed gate to its partner.
    left.gate->m_RelatedGate = right.gate;
    rig.Place(left);
    rig.Place(right);
    // The value of 3 is positive but each hit would lower it, so the top is coloured by the sign
    // of the step and not by the value.
    EXPECT_EQ(GateRig::ColorOf(right.top), kBad);
    rig.Pass(left.gate);
    EXPECT_TRUE(right.gate->groupTouch);
    EXPECT_FALSE(right.gate->GetComponent<Engine::BoxCollider>()->enabled());
    for (const Engine::MeshRenderer* r : {right.top, right.frame}) EXPECT_EQ(GateRig::ColorOf(r), kNeutral);
    EXPECT_EQ(GateRig::ColorOf(right.plane), Engine::Color(0.5f, 0.5f, 0.5f, 0.7f));
}

TEST(RingGate, ZeroReadsBareOnTheGateAndWithAPlusOnTheRing) {
    RingRig rig;
    RingRig::Ring made = rig.MakeRing(GateType::FireRate, -2, 1);
    GateRingDefault* gate = rig.Place(made);
    // The gate shows its value without the buff, so it reads -2 here, where the ring further down
    // turns the same -2 into 0.
    EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "-2");
    EXPECT_EQ(GateRig::ColorOf(made.plane), Engine::Color(1, 0, 0, 0.7f));
    // Two hits of +1 bring -2 to exactly 0, which counts as neither good nor bad and so takes the
    // neutral colour.
    rig.Hit(gate);
    rig.Hit(gate);
    EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "0");
    EXPECT_EQ(GateRig::ColorOf(made.frame), kNeutral);
    EXPECT_EQ(RingRig::Text(gate->m_IncreaseMultiplierText.Get()), "+1");

    WeaponRing* ring = rig.rings[0];
    ring->m_Value = -2;
    // Opened directly with no gate involved: -2 plus the buff of 2 is 0, and the ring writes its
    // sign even then.
    ring->FirstOpen();
    EXPECT_EQ(RingRig::Text(ring->m_ValueText.Get()), "+0");
    EXPECT_EQ(GateRig::ColorOf(ring->m_RendererFrames[0].Get()), kNeutral);
}

}  // namespace
}  // namespace TrackTest
