/*
 * Checks the simulation area from its gauge to its reward gates. Most tests skip the shooting and
 * write the collected amount into the area, then step until the gauge has caught up. The amount is
 * measured against three thresholds, each opening one more gate, and a runner passing an open gate
 * takes its reward and closes the rest. The helpers supply the amount, the runner's pass and the
 * panel colours to compare with.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Sprite.h"
#include "game/simulation/SimulationRewardsPreset.h"
#include "tests/game/simulation/SimulationRig.h"
#include <gtest/gtest.h>

namespace SimulationTest {
namespace {

using Corvane::Game::SimulationAreaReward;
using Corvane::Game::SimulationRewardType;


// The area counting what the pipe took in, as if the first fragment had just arrived.
void Collected(SimulationRig& rig, float amount) {
    // A failed ASSERT returns from this helper only, and it needs the function to return void.
    ASSERT_EQ(rig.area->m_Health.size(), 3u);
    rig.area->m_HasSimulationStart = true;
    // Replaces the amount rather than adding to it, so each call states the new total.
    rig.area->m_CurrentReward = amount;
}

Engine::Color PanelColor(const SimulationRig& rig, int i) {
    const Engine::MeshRenderer* panels[] = {rig.area->m_FirstRewardPanel.Get(), rig.area->m_SecondRewardPanel.Get(),
                                            rig.area->m_ThirdRewardPanel.Get()};
    return panels[i]->GetColor("_BaseColor");
}

// Looked up by the type the gate carries, so the expected colours follow the preset. The type must
// exist there, as the result is dereferenced.
const Corvane::Game::SimulationRewardsPreset::RewardTypeParameters& Params(const SimulationRig& rig, int i) {
    return *rig.area->m_Preset->GetTypeParameters(rig.reward(i)->rewardType);
}

// A body tagged as the runner, moved through the gate line at x over a second.
void RunThrough(SimulationRig& rig, float x) {
    Engine::GameObject* runner = Engine::GameObject::Create("Runner");
    runner->SetTag("Player");
    // Starts 3 units before the gate line; 60 steps of 0.1 move it 6 units, so it crosses about
    // halfway and ends 3 units beyond. The x is counted from the first gate.
    runner->transform()->SetPosition(rig.reward(0)->transform()->position() + Engine::Vec3(x, 1, -3));
    runner->AddComponent<Engine::CapsuleCollider>();
    // Kinematic, so that only the translation below moves it and neither gravity nor contacts push
    // it off its line.
    runner->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 60; ++i) {
        runner->transform()->Translate({0, 0, 0.1f});
        rig.h.Step();
    }
}

// Sideways distance from the first gate, in the form RunThrough expects.
float GateX(const SimulationRig& rig, int i) {
    return rig.reward(i)->transform()->position().x - rig.reward(0)->transform()->position().x;
}

TEST(SimulationArea, ThePanelsShowTheChosenRewardsAndTheGatesCarryThem) {
    struct Case {
        SimulationRewardType type;
        float value;
        const char* text;
        float scale;
    };
    // Double and Triple carry 7 and 0 here to show that their text leaves the value out, while the
    // gate still receives it.
    const Case cases[] = {{SimulationRewardType::Capacity, 2, "+2 SLOT", 1.6f},
                          {SimulationRewardType::FireRate, 1.5f, "+1.5 RATE", 1},
                          {SimulationRewardType::Range, 3, "+3 RANGE", 1},
                          {SimulationRewardType::Double, 7, "DOUBLE", 1},
                          {SimulationRewardType::Triple, 0, "TRIPLE", 1},
                          {SimulationRewardType::Buff, 3, "BUFF +3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SimulationRig rig;
        rig.area->m_SecondRewardType = c.type;
        rig.area->m_SecondRewardValue = c.value;
        // The type and the value are written before this step, in which the area passes them on to
        // the panel and the gate.
        rig.h.Step();
        const Engine::TextLabel* text = rig.area->m_SecondRewardText.Get();
        EXPECT_EQ(text->text(), c.text);
        EXPECT_FLOAT_EQ(text->transform()->localScale().x, c.scale);
        EXPECT_EQ(rig.reward(1)->rewardType, c.type);
        EXPECT_FLOAT_EQ(rig.reward(1)->rewardValue, c.value);
        const auto& params = *rig.area->m_Preset->GetTypeParameters(c.type);
        // Nothing has been collected yet, so the panel must still have its inactive colour.
        EXPECT_EQ(PanelColor(rig, 1), params.m_DeactiveColor);
        const Engine::Material* icon = rig.area->m_SecondRewardImg->sharedMaterial();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->texture(), params.m_Sprite->texture().get());
    }
}

TEST(SimulationArea, WithNothingCollectedTheGaugeStaysEmptyAndTheRunnerPassesWithoutAReward) {
    SimulationRig rig;
    rig.h.StepSeconds(2);
    EXPECT_EQ(rig.weight(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.open(i)) << i;
    RunThrough(rig, 0);
    EXPECT_FALSE(rig.area->m_Touched);
    EXPECT_EQ(rig.reward(1)->m_State, Corvane::Game::Interactable::State::None);
}

TEST(SimulationArea, EachBandOfTheGaugeOpensTheNextRewardAndTheLastHidesTheGauge) {
    SimulationRig rig;
    rig.h.Step();
    Collected(rig, rig.threshold(0) * 0.9f);
    rig.h.StepSeconds(3);
    // Nine tenths of the first threshold aims at nine tenths of the first band: 35 * 0.9 = 31.5.
    // The half unit of slack allows for easing that has not quite arrived.
    EXPECT_NEAR(rig.weight(), 35 * 0.9f, 0.5f) << "the weight eases towards the band's aim";
    EXPECT_FALSE(rig.open(0));

    // Exactly the threshold, so reaching it is enough; it need not be exceeded.
    Collected(rig, rig.threshold(0));
    rig.h.StepSeconds(3);
    EXPECT_TRUE(rig.open(0));
    EXPECT_FALSE(rig.open(1));
    EXPECT_EQ(PanelColor(rig, 0), Params(rig, 0).m_ActiveColor);
    EXPECT_EQ(PanelColor(rig, 1), Params(rig, 1).m_DeactiveColor);
    EXPECT_EQ(rig.area->m_WhichRewardsOpen, 1);

    Collected(rig, rig.threshold(1));
    rig.h.StepSeconds(3);
    EXPECT_TRUE(rig.open(1));
    EXPECT_FALSE(rig.open(2));

    Collected(rig, rig.threshold(2));
    rig.h.StepSeconds(3);
    EXPECT_TRUE(rig.open(0) && rig.open(1) && rig.open(2));
    EXPECT_EQ(PanelColor(rig, 2), Params(rig, 2).m_ActiveColor);
    EXPECT_TRUE(rig.area->isFinish);
    EXPECT_FALSE(rig.gauge()->enabled()) << "a full gauge is hidden";
}

TEST(SimulationArea, ALargeAmountAtOnceStillOpensTheRewardsOneBandAtATime) {
    SimulationRig rig;
    rig.h.Step();
    // Four times the last threshold, so from the first frame the amount would be enough for all
    // three rewards.
    Collected(rig, rig.threshold(2) * 4);
    int opened = 0;
    for (int frame = 0; frame < 120 && !rig.area->isFinish; ++frame) {
        rig.h.Step();
        const int now = rig.open(0) + rig.open(1) + rig.open(2);
        // At most one more gate may open per frame.
        EXPECT_LE(now, opened + 1) << "frame " << frame;
        // The newest open gate must match the count: if only the third were open, the count would
        // be 1 and the first gate, being closed, would fail the check.
        EXPECT_TRUE(now == 0 || rig.open(now - 1));
        opened = now;
    }
    EXPECT_TRUE(rig.area->isFinish);
}

TEST(SimulationArea, PassingAnOpenGateClosesAllThreeAndFreezesTheGauge) {
    SimulationRig rig;
    rig.h.Step();
    Collected(rig, rig.threshold(1));
    rig.h.StepSeconds(3);
    ASSERT_TRUE(rig.open(0) && rig.open(1));
    // The second gate is used so that the first, also open, can show that it closes without being
    // taken.
    RunThrough(rig, GateX(rig, 1));
    EXPECT_TRUE(rig.area->m_Touched);
    EXPECT_EQ(rig.reward(1)->m_State, Corvane::Game::Interactable::State::Interacted);
    EXPECT_EQ(rig.reward(0)->m_State, Corvane::Game::Interactable::State::None);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.open(i)) << i;
    EXPECT_FALSE(rig.reward(1)->gatePlane->activeSelf());

    const float frozen = rig.weight();
    // Twice the last threshold would open the third gate if the gauge were still running.
    Collected(rig, rig.threshold(2) * 2);
    rig.h.StepSeconds(2);
    EXPECT_EQ(rig.weight(), frozen) << "fragments that arrive later change nothing";
    EXPECT_FALSE(rig.open(2));
}

// The runner's body can touch two neighbouring gates in one physics step.
TEST(SimulationArea, TwoGatesEnteredTogetherGiveOneReward) {
    SimulationRig rig;
    rig.h.Step();
    Collected(rig, rig.threshold(1));
    rig.h.StepSeconds(3);
    Engine::GameObject* runner = Engine::GameObject::Create("Runner");
    runner->SetTag("Player");
    auto* body = runner->AddComponent<Engine::CapsuleCollider>();
    int taken = 0;
    // Counts the rewards given by both gates together, whichever of them reacts.
    for (int i = 0; i < 2; ++i) rig.reward(i)->OnInteractionAction.Add(&rig, [&taken] { ++taken; });
    // Both entries come with no step between them, so the first must shut out its neighbour at
    // once and not on the next frame.
    rig.reward(0)->OnTriggerEnter(*body);
    rig.reward(1)->OnTriggerEnter(*body);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(rig.reward(1)->m_State, Corvane::Game::Interactable::State::None);
}

}  // namespace
}  // namespace SimulationTest
