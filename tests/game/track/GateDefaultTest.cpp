/*
 * Checks how gates turn bullet hits and a runner's touch into changes of fire rate and range, and
 * how their texts and colours show it. A rig builds each gate from a type, a value and an increase
 * per hit; Damage raises the value, and OnTriggerEnter applies a tenth of it to the run's shot
 * settings. Fire rate is held between 1 and 5, while range has a lower bound of 1 and is seen to
 * reach 110. The remaining tests cover related gates, locked gates, the clone gate and the preset
 * lookups.
 */
#include "GateRig.h"
#include "game/track/CloneGate.h"
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

using State = Interactable::State;

TEST(GateDefault, ThreeHitsBringMinusThreeToANeutralZeroThatStillCapsTheFireRate) {
    GateRig rig;
    auto [gate, top, frame] = rig.MakeGate(GateType::FireRate, -3, 1);
    rig.Step();
    EXPECT_EQ(gate->m_ValueText->text(), "-3");
    // The frame takes its colour from the value, here negative, and the top from the increase per
    // hit, here positive, so one gate can show both colours.
    EXPECT_EQ(GateRig::ColorOf(frame), kBad);
    EXPECT_EQ(GateRig::ColorOf(top), kGood);
    for (int i = 0; i < 3; ++i) {
        Corvane::Game::Bullet* bullet = TrackRig::MakeBullet(1);
        gate->Damage(bullet, {0, 1, 10});
        EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "a hitting bullet is removed at once";
    }
    EXPECT_EQ(gate->m_Value, 0);
    // No step lies between the last hit and these checks, so Damage has to refresh the text and
    // the frame by itself.
    EXPECT_EQ(gate->m_ValueText->text(), "0");
    EXPECT_EQ(GateRig::ColorOf(frame), kNeutral);

    // Seven lies above the cap of five. The gate adds nothing at zero, but passing it still
    // applies the bounds and pulls the rate down to 5.
    rig.shot().m_FireRate = 7;
    gate->OnTriggerEnter(*rig.runnerCollider);
    EXPECT_EQ(rig.shot().m_FireRate, 5);
    EXPECT_EQ(gate->m_State, State::Interacted);
    EXPECT_TRUE(gate->gameObject()->activeSelf()) << "a plain gate stays where it stands";
}

// One pass through a gate: the setting before it, and the setting expected after a tenth of the
// value is added and the bounds are applied.
struct PassCase {
    const char* name;
    GateType type;
    float value;
    float before;
    float after;
};

class GatePass : public testing::TestWithParam<PassCase> {};

TEST_P(GatePass, PassingChangesTheRunsFireRateOrRangeWithinItsBounds) {
    GateRig rig;
    const PassCase& c = GetParam();
    GateDefault* gate = rig.MakeGate(c.type, c.value, 1).gate;
    // A reference to whichever setting the gate's type governs, so the same checks serve both
    // types.
    float& field = c.type == GateType::FireRate ? rig.shot().m_FireRate : rig.shot().m_Range;
    field = c.before;
    gate->OnTriggerEnter(*rig.runnerCollider);
    EXPECT_FLOAT_EQ(field, c.after);
    // The same collider enters again; without the gate remembering its visitor, the uncapped cases
    // would change twice.
    gate->OnTriggerEnter(*rig.runnerCollider);
    EXPECT_FLOAT_EQ(field, c.after) << "a second pass changes nothing";
}

// Worked through: 40 on 3 gives 7 and is cut to 5, -30 on 2 gives -1 and is raised to 1, and 1000
// on a range of 10 gives 110 with no cut.
INSTANTIATE_TEST_SUITE_P(GateDefault, GatePass,
                         testing::Values(PassCase{"FireRateUp", GateType::FireRate, 2.5f, 1, 1.25f},
                                         PassCase{"FireRateCappedAtFive", GateType::FireRate, 40, 3, 5},
                                         PassCase{"FireRateNeverBelowOne", GateType::FireRate, -30, 2, 1},
                                         PassCase{"RangeDown", GateType::Range, -5, 10, 9.5f},
                                         PassCase{"RangeUncapped", GateType::Range, 1000, 10, 110},
                                         PassCase{"RangeNeverBelowOne", GateType::Range, -1000, 10, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame colour goes with the sign of the value and the top colour with the sign of the
// increase, with zero neutral for both.
struct FaceCase {
    const char* name;
    float value;
    float increase;
    float indicatorMultiplier;
    const char* valueText;
    const char* increaseText;
    Engine::Color frame;
    Engine::Color top;
};

class GateFace : public testing::TestWithParam<FaceCase> {};

TEST_P(GateFace, TextsAndColoursFollowTheSigns) {
    GateRig rig;
    const FaceCase& c = GetParam();
    // The multiplier is set in the preset before the gate is made, so the gate's first texts
    // already use it.
    rig.Params(GateType::Range).m_IndicatorMultiplier = c.indicatorMultiplier;
    auto [gate, top, frame] = rig.MakeGate(GateType::Range, c.value, c.increase);
    rig.Step();
    EXPECT_EQ(gate->m_TypeText->text(), "RANGE");
    EXPECT_EQ(gate->m_ValueText->text(), c.valueText);
    EXPECT_EQ(gate->m_IncreaseMultiplierText->text(), c.increaseText);
    EXPECT_EQ(GateRig::ColorOf(frame), c.frame);
    EXPECT_EQ(GateRig::ColorOf(top), c.top);
}

// The multiplier scales the value's text only: 2.5 times 10 reads "+25" while the increase stays
// "1". Positive values get a plus, increases do not, and 12.345 is shortened to "+12.3".
INSTANTIATE_TEST_SUITE_P(GateDefault, GateFace,
                         testing::Values(FaceCase{"ScaledShown", 2.5f, 1, 10, "+25", "1", kGood, kGood},
                                         FaceCase{"ZeroBare", 0, -1, 1, "0", "-1", kNeutral, kBad},
                                         FaceCase{"HalfWithPlus", 0.5f, 0, 1, "+0.5", "0", kGood, kNeutral},
                                         FaceCase{"NegativeOwnMinus", -12.5f, 2, 1, "-12.5", "2", kBad, kGood},
                                         FaceCase{"ThreeDigits", 12.345f, 0.25f, 1, "+12.3", "0.25", kGood, kGood}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GateDefault, IndicatorTenAndValueTwoAndAHalfShowsPlusTwentyFiveAndAddsAQuarter) {
    GateRig rig;
    rig.Params(GateType::FireRate).m_IndicatorMultiplier = 10;
    GateDefault* gate = rig.MakeGate(GateType::FireRate, 2.5f, 1).gate;
    rig.Step();
    EXPECT_EQ(gate->m_ValueText->text(), "+25");
    // The multiplier is for display and does not reach the effect: 2.5 still adds 0.25, not 2.5.
    rig.shot().m_FireRate = 2;
    gate->OnTriggerEnter(*rig.runnerCollider);
    EXPECT_FLOAT_EQ(rig.shot().m_FireRate, 2.25f);
}

TEST(Gate, APassedGateClosesItsRelatedGatesToThatRunnerOnly) {
    GateRig rig;
    GateDefault* left = rig.MakeGate(GateType::FireRate, 10, 1, {-1.25f, 1, 10}).gate;
    GateDefault* right = rig.MakeGate(GateType::Range, 10, 1, {1.25f, 1, 10}).gate;
    // The link is set on both gates, so either one could be passed first and close the other.
    left->m_RelatedGates = {right};
    right->m_RelatedGates = {left};
    rig.shot().m_FireRate = 1;
    rig.shot().m_Range = 10;

    left->OnTriggerEnter(*rig.runnerCollider);
    right->OnTriggerEnter(*rig.runnerCollider);
    EXPECT_FLOAT_EQ(rig.shot().m_FireRate, 2);
    EXPECT_FLOAT_EQ(rig.shot().m_Range, 10) << "the related gate turns the same runner away";
    // The refused gate is marked as interacted and holds the runner's object in its list, but its
    // collider stays on. The refusal therefore depends on who touches it, not on the gate being
    // shut.
    EXPECT_EQ(right->m_State, State::Interacted);
    EXPECT_TRUE(right->m_Colliders[0]->enabled());
    ASSERT_EQ(right->m_InteractedObjects.size(), 1u);
    EXPECT_EQ(right->m_InteractedObjects[0].Get(), rig.runnerCollider->gameObject());

    // Another runner (a clone) may still take it.
    right->OnTriggerEnter(*TrackRig::Toucher());
    EXPECT_FLOAT_EQ(rig.shot().m_Range, 11);
}

TEST(GateDefault, ALockedGateStillCountsItsHits) {
    GateRig rig;
    GateDefault* gate = rig.MakeGate(GateType::FireRate, 1, 2).gate;
    gate->m_UseLockObstacle = true;
    gate->Damage(TrackRig::MakeBullet(1), {0, 0, 0});
    // One hit adds the increase of 2 to the value of 1, lock or no lock.
    EXPECT_EQ(gate->m_Value, 3);
}

TEST(CloneGate, BehavesAsAPlainGate) {
    GateRig rig;
    GameObject* go = TrackRig::Make("Clone", {0, 1, 10});
    // Built by hand, with type, value and preset assigned before Wake. The value of 20 then adds 2
    // to the range, by the same tenth rule as a plain gate.
    auto* gate = TrackRig::MakeTrackObject<Corvane::Game::CloneGate>(go);
    gate->m_GateType = GateType::Range;
    gate->m_Value = 20;
    gate->m_Preset = rig.preset.get();
    TrackRig::Wake(go);
    rig.shot().m_Range = 10;
    gate->OnTriggerEnter(*rig.runnerCollider);
    EXPECT_FLOAT_EQ(rig.shot().m_Range, 12);
}

// Both lookups return null when the list is empty or has no record of the type, so callers must
// check the result. With two records of one type, the one added first wins.
TEST(DefaultGatePreset, RecordsAreFoundByTypeFirstInListOrder) {
    DefaultGatePreset preset;
    EXPECT_EQ(preset.GetTypeParameters(GateType::FireRate), nullptr);
    EXPECT_EQ(preset.GetTypeAdditionalBullet(Corvane::Game::DoubleOrTriple::Triple), nullptr);
    for (const char* title : {"first", "second"}) {
        DefaultGatePreset::TypeParameters p;
        p.m_GateType = GateType::Range;
        p.m_Title = title;
        preset.m_TypeParameters.push_back(p);
        DefaultGatePreset::TypeAdditionalBullet b;
        b.m_GateType = Corvane::Game::DoubleOrTriple::Triple;
        b.m_Title = title;
        preset.m_TypeAdditionalBullet.push_back(b);
    }
    EXPECT_EQ(preset.GetTypeParameters(GateType::Range)->m_Title, "first");
    EXPECT_EQ(preset.GetTypeParameters(GateType::FireRate), nullptr);
    EXPECT_EQ(preset.GetTypeAdditionalBullet(Corvane::Game::DoubleOrTriple::Triple)->m_Title, "first");
    EXPECT_EQ(preset.GetTypeAdditionalBullet(Corvane::Game::DoubleOrTriple::Double), nullptr);
}

}  // namespace
}  // namespace TrackTest
