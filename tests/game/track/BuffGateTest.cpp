/*
 * Covers the gate that raises the runner's buff and the plate that shows the buff on the weapon.
 * Hits fill the gate's current bar, and a full bar raises its level and moves on to the next one.
 * Passing the gate either replaces the old buff in the shot or, if its level is no higher, breaks
 * the gate. The tests drive this through Hit and Pass and use steps only where something eases,
 * drains or flies.
 */
#include "RingRig.h"
#include "engine/physics/Rigidbody.h"
#include "game/track/WeaponBuffBackTapToPlay.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

// Adds a buff gate built by hand to the ring rig, which supplies the runner's shot, the shooter
// and the preset.
struct BuffRig : RingRig {
    // A gate of level `value` with bars of the given sizes, set up as play start would.
    GateBuff* MakeBuff(float value, std::vector<float> bars, float drain = 0) {
        GameObject* go = Make("BuffGate", {0, 1, 10});
        auto* gate = MakeTrackObject<GateBuff>(go);
        gate->m_Preset = preset.get();
        gate->m_Value = value;
        gate->m_StaminaDecreaseMultiplier = drain;
        // Each entry is the number of one-point hits its bar takes; the order is the order in
        // which the bars are played.
        for (float health : bars) gate->m_DataList.push_back({health});
        GameObject* face = Wake(Make("Face", Vec3(0), go));
        gate->m_GateBuff = face->transform();
        gate->m_ValueText = Wake(Make("Value", Vec3(0), face))->AddComponent<Engine::TextLabel>();
        gate->m_CurrentLevelText = Wake(Make("Current", Vec3(0), face))->AddComponent<Engine::TextLabel>();
        gate->m_NextLevelText = Wake(Make("Next", Vec3(0), face))->AddComponent<Engine::TextLabel>();
        gate->m_StaminaBarFill = Wake(Make("Fill", Vec3(0), face))->transform();
        // The holder is not woken here, unlike the pieces in it, so that activating the holder
        // alone is enough to show them when the gate breaks.
        gate->m_Fractures = Make("Fractures", Vec3(0), go);
        for (int i = 0; i < 3; ++i) {
            GameObject* piece = Wake(Make("Piece", Vec3(0), gate->m_Fractures.Get()));
            piece->AddComponent<Engine::Rigidbody>();
        }
        // Woken last, so the fields and labels above are in place by the time the gate starts up.
        Wake(go);
        Step();
        gate->SetupGateSlider();
        return gate;
    }
    // The bar is drawn by scaling its x axis, from 0 for empty to 1 for full.
    static float Fill(GateBuff* gate) { return gate->m_StaminaBarFill->localScale().x; }
};

TEST(BuffGate, AFullBarRaisesTheLevelAndStartsTheNextBarEmpty) {
    BuffRig rig;
    // Three hits fill the first bar and raise the level from 3 to 4; five more fill the second and
    // raise it to 5.
    GateBuff* gate = rig.MakeBuff(3, {3, 5});
    EXPECT_EQ(RingRig::Text(gate->m_CurrentLevelText.Get()), "3");
    EXPECT_EQ(RingRig::Text(gate->m_NextLevelText.Get()), "4");
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_EQ(gate->m_FixedValue, 2);
    // The count m_FixedValue jumps with each hit, but the drawn bar eases after it and needs these
    // steps to reach 2/3.
    rig.Step(30);
    EXPECT_NEAR(BuffRig::Fill(gate), 2.0f / 3, 1e-3f) << "the shown bar has caught up";
    EXPECT_TRUE(rig.Hit(gate));
    EXPECT_EQ(gate->m_Value, 4);
    EXPECT_EQ(gate->m_CurrentLevel, 2);
    EXPECT_EQ(gate->m_CurrentData.m_Health, 5);
    EXPECT_EQ(gate->m_FixedValue, 0);
    EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "4");
    EXPECT_EQ(RingRig::Text(gate->m_NextLevelText.Get()), "5");
    // A single step is enough for the drawn bar to show 0, so a new bar starts empty at once
    // instead of easing back.
    rig.Step();
    EXPECT_EQ(BuffRig::Fill(gate), 0);
    // There is no third bar, so m_CurrentLevel stays on the second one while the gate's value
    // still goes up.
    for (int i = 0; i < 5; ++i) rig.Hit(gate);
    EXPECT_EQ(gate->m_CurrentLevel, 2) << "the last bar repeats";
    EXPECT_EQ(gate->m_Value, 5);
}

TEST(BuffGate, TheBarDrainsSoSlowHitsNeverFillIt) {
    BuffRig rig;
    GateBuff* gate = rig.MakeBuff(3, {2}, 0.5f);
    for (int i = 0; i < 4; ++i) {
        rig.Hit(gate);
        EXPECT_EQ(gate->m_FixedValue, 1) << "hit " << i;
        // The wait drains the one hit down to exactly 0 and not below. The next hit starts from 0
        // again, so the count never reaches the 2 that would raise the level.
        rig.h.StepSeconds(3);
        EXPECT_EQ(gate->m_FixedValue, 0) << "hit " << i;
    }
    EXPECT_EQ(gate->m_Value, 3);
}

TEST(BuffGate, LevelsReadWholeOrWithOneDecimal) {
    BuffRig rig;
    // Bars of one hit raise the level by 1 each time, which keeps the half: 5.5 becomes 6.5.
    GateBuff* half = rig.MakeBuff(5.5f, {1, 1});
    EXPECT_EQ(RingRig::Text(half->m_ValueText.Get()), "5.5");
    rig.Hit(half);
    EXPECT_EQ(RingRig::Text(half->m_ValueText.Get()), "6.5");
    GateBuff* whole = rig.MakeBuff(6, {1});
    EXPECT_EQ(RingRig::Text(whole->m_ValueText.Get()), "6");
}

TEST(BuffGate, PassingAHigherLevelSwapsTheBuffsShareAndRefreshesTheRings) {
    BuffRig rig;
    rig.shot().m_FireRate = 2;
    rig.Pass(rig.Place(GateType::FireRate, 1));
    // Read after the ring is mounted, so the later differences come from the buff alone.
    const float fireRate = rig.shot().m_FireRate, range = rig.shot().m_Range;
    GateBuff* gate = rig.MakeBuff(4, {3});
    rig.Pass(gate);
    EXPECT_EQ(rig.shot().m_Buff, 4);
    // The old buff of 2 gives back 2 * 0.1 and the new one adds 4 * 0.1.
    EXPECT_NEAR(rig.shot().m_FireRate, fireRate - 0.2f + 0.4f, 1e-5f);
    // In this rig a point of buff is worth 1 range, so the old 2 goes and 4 comes.
    EXPECT_NEAR(rig.shot().m_Range, range - 2 + 4, 1e-4f);
    // The ring's own value of 1 plus the new buff of 4: mounted rings must redraw their labels
    // when the buff changes.
    EXPECT_EQ(RingRig::Text(rig.rings[0]->m_ValueText.Get()), "+5");
    // The face is moved to the weapon's back before the gate is switched off, and so it outlives
    // the gate on screen.
    EXPECT_EQ(gate->m_GateBuff->parent(), rig.shooter->m_BackBuff->transform());
    EXPECT_FALSE(gate->gameObject()->activeSelf());
}

TEST(BuffGate, PassingALevelNoHigherThanTheBuffBreaksItAndChangesNothing) {
    BuffRig rig;
    // Equal to the runner's buff of 2, the edge case: only a strictly higher level is taken.
    GateBuff* gate = rig.MakeBuff(2, {3});
    rig.Pass(gate);
    EXPECT_EQ(rig.shot().m_Buff, 2);
    EXPECT_EQ(rig.shot().m_FireRate, 1);
    EXPECT_FALSE(gate->m_GateBuff->gameObject()->activeSelf());
    EXPECT_TRUE(gate->m_Fractures->activeSelf());
    rig.Step(2);
    for (Engine::Transform* piece : gate->m_Fractures->transform()->children()) {
        const Engine::Vec3 v = piece->gameObject()->GetComponent<Engine::Rigidbody>()->velocity();
        EXPECT_GT(v.y, -9.81f * 50 / 60) << "pushed up against its fall";
        EXPECT_GT(v.z, 0) << "and away";
        // The sideways speed is bounded by the forward one: a piece leaving at z = 1.5 may have an
        // x from -3 to 3.
        EXPECT_LE(std::abs(v.x), 2 * v.z) << "to a side no stronger than twice the push";
    }
}

TEST(BuffGate, ALockedGateIgnoresBulletsAndTheRunner) {
    BuffRig rig;
    // A single hit would fill this bar, and level 4 would beat the buff of 2. Unchanged values
    // therefore show that both the hit and the pass were ignored.
    GateBuff* gate = rig.MakeBuff(4, {1});
    gate->m_UseLockObstacle = true;
    EXPECT_FALSE(rig.Hit(gate));
    EXPECT_EQ(gate->m_Value, 4);
    rig.Pass(gate);
    EXPECT_EQ(rig.shot().m_Buff, 2);
    EXPECT_EQ(gate->m_State, Interactable::State::None);
}

// Before play each update also fires the carried weapon once: this one has no muzzle points, so
// each preview volley reports the missing point.
TEST(BuffPlate, ItsLabelShowsTheBuffWithAPlusBeforePlayAfterAPreviewVolleyAndItsHitsRemoveBullets) {
    BuffRig rig;
    // Called before the first update, because each preview volley logs an error.
    rig.h.ExpectErrors();
    GameObject* go = TrackRig::Make("Plate");
    auto* plate = TrackRig::MakeTrackObject<Corvane::Game::WeaponBuffBackTapToPlay>(go);
    plate->m_ValueText = TrackRig::Wake(TrackRig::Make("Value", Vec3(0), go))->AddComponent<Engine::TextLabel>();
    CountingFeedback* hits = TrackRig::Feedback("Hits");
    plate->m_DamageFeedbacks = TrackRig::SequenceOf(hits);
    TrackRig::Wake(go);
    // Zero must still read with its plus sign, as \"+0\".
    rig.shot().m_Buff = 0;
    plate->UpdateText();
    EXPECT_EQ(RingRig::Text(plate->m_ValueText.Get()), "+0");
    rig.shot().m_Buff = 2.5f;
    plate->UpdateText();
    EXPECT_EQ(RingRig::Text(plate->m_ValueText.Get()), "+2.5");
    EXPECT_TRUE(rig.Hit(plate));
    EXPECT_EQ(hits->plays, 1);
    const auto& log = rig.h.log();
    // Two calls of UpdateText make two volleys with one report each; the hit on the plate adds
    // none.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const ::Test::LogLine& l) { return l.condition == "Spread Point Not Found"; }), 2);
}

}  // namespace
}  // namespace TrackTest
