#include "RingRig.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/core/FindObjectsOfType.h"
#include "game/track/GateRingClone.h"
#include <cmath>
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

using Corvane::Game::GateRingClone;

// The ring rig on a road that bends to the right, which the runner rides; clone ring gates stand
// on it and grow their copies from the shipped ring gate.
struct CloneRig : RingRig {
    CloneRig() {
        GameObject* roadObject = Make("Road");
        road = roadObject->AddComponent<Engine::SplinePath>();
        road->SetControlPoints({{{0, 0, 0}}, {{0, 0, 20}}, {{8, 0, 40}}, {{24, 0, 56}}, {{44, 0, 64}}});
        Wake(roadObject);
        GameObject* rider = Make("Rider");
        auto* follower = rider->AddComponent<Engine::SplineFollower>();
        follower->SetFollow(false);
        follower->SetPath(road);
        Wake(rider);
        Corvane::Managers::LevelManager::Instance()->m_Runner->m_SplineController = follower;
        Engine::Random::InitState(7);
    }

    // A gate at `distance` along the road, `aside` to its right, facing along it; play has begun.
    GateRingClone* MakeClone(GateType type, float value, int32_t hitForClone, float leak, float distance = 20,
                             float aside = 0) {
        const Engine::SplineSample at = road->SampleAtDistance(distance);
        GameObject* go = Make("CloneGate", at.position + at.right() * aside);
        go->transform()->SetRotation(at.rotation);
        auto* gate = MakeTrackObject<GateRingClone>(go);
        gate->m_GateType = type;
        gate->m_Value = value;
        gate->m_IncreaseMultiplier = 0.5f;
        gate->m_HitForClone = hitForClone;
        gate->m_ValueDecreaseMultiplier = leak;
        gate->m_BulgePercents = {0.2f, 0.8f};
        gate->m_Preset = preset.get();
        gate->m_CloneGateTemplate = {"Track/GateRing"};
        GameObject* labels = Wake(Make("Labels", Vec3(0), go));
        gate->m_InteractionDeactiveObjects = labels;
        gate->m_ValueText = Wake(Make("Value", Vec3(0), labels))->AddComponent<Engine::TextLabel>();
        gate->m_TypeText = Wake(Make("Type", Vec3(0), labels))->AddComponent<Engine::TextLabel>();
        gate->m_GateRing = Wake(Make("Ring", Vec3(0), go))->transform();
        GameObject* gauge = Wake(Make("Gauge", Vec3(0), go));
        gate->m_Renderer = gauge->AddComponent<Engine::MeshRenderer>();
        gate->m_Deformer = Wake(Make("Deformer", Vec3(0), gauge))->transform();
        GameObject* point = Wake(Make("ClonePoint", Vec3(0), go));
        point->transform()->SetLocalPosition({0, 0, 1});
        gate->m_ClonePoint = point->transform();
        Wake(go);
        Step();
        gate->runnerStarted = true;
        return gate;
    }

    static std::vector<GateRingDefault*> Copies() {
        std::vector<GateRingDefault*> copies;
        for (GateRingDefault* gate : Corvane::Core::Utilities::FindObjectsOfType<GateRingDefault>())
            if (gate->cloneGate) copies.push_back(gate);
        return copies;
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    static float Percent(const GateRingClone* gate) { return *gate->m_Renderer->overrides().FindFloat("_Percent"); }

    Engine::SplinePath* road = nullptr;
};

// Hits every `gap` seconds against the leak: the gauge of 3 tops only when the hits outrun it, and
// then only once, however long the shooting goes on.
TEST(CloneRingGate, ClonesExactlyOnceWhenThePumpingOutrunsTheLeak) {
    struct Case {
        const char* name;
        float gap;
        int hits;
        size_t copies;
    } const cases[] = {
        {"no leak to speak of between quick hits", 0.05f, 12, 1},
        {"half the leak made up by each hit", 0.5f, 12, 1},
        {"the leak drains each hit before the next", 1.2f, 12, 0},
    };
    for (const Case& c : cases) {
        CloneRig rig;
        GateRingClone* gate = rig.MakeClone(GateType::FireRate, 4, 3, 1);
        for (int i = 0; i < c.hits; ++i) {
            EXPECT_TRUE(rig.Hit(gate)) << c.name << ": the gate takes the bullet";
            rig.StepSeconds(c.gap);
        }
        EXPECT_EQ(gate->m_Value, 4.0f + static_cast<float>(c.hits)) << c.name << ": every hit raises the value";
        EXPECT_EQ(CloneRig::Copies().size(), c.copies) << c.name;
        EXPECT_EQ(gate->cloned, c.copies == 1) << c.name;
    }
}

// Without a leak: the first four hits of a gauge of 5 fill it to 4, the fifth makes the copy with
// the gate's type, value and increase at that moment; later hits raise the gate alone.
TEST(CloneRingGate, TheCopyCarriesTheTypeValueAndIncreaseOfTheMomentItWasMade) {
    for (GateType type : {GateType::FireRate, GateType::Range}) {
        CloneRig rig;
        GateRingClone* gate = rig.MakeClone(type, 2, 5, 0);
        for (int i = 0; i < 4; ++i) rig.Hit(gate);
        EXPECT_EQ(gate->m_FixedValue, 4);
        EXPECT_TRUE(CloneRig::Copies().empty());
        rig.Hit(gate);
        ASSERT_EQ(CloneRig::Copies().size(), 1u);
        GateRingDefault* copy = CloneRig::Copies().front();
        EXPECT_EQ(copy->transform()->localScale(), Vec3(0)) << "it grows from nothing";
        rig.Hit(gate);
        rig.Hit(gate);
        rig.StepSeconds(1);
        EXPECT_EQ(copy->m_GateType, type);
        EXPECT_EQ(copy->m_Value, 7);
        EXPECT_EQ(copy->m_IncreaseMultiplier, 0.5f);
        EXPECT_EQ(RingRig::Text(copy->m_ValueText.Get()), "+7") << "shown as it came, without the buff taken off";
        EXPECT_EQ(gate->m_Value, 9);
        EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "+9");
        EXPECT_EQ(copy->transform()->localScale(), Vec3(1.4f));
        EXPECT_EQ(gate->m_FixedValue, 4) << "the gauge stays where the copy left it";
    }
}

// Gates across the road on the bend: each copy lands on the road eleven to twelve units further
// along than where it grew, no more than 2.5 to either side of its middle, at the road's height.
TEST(CloneRingGate, TheCopyHopsOntoTheRoadAheadOfTheRunner) {
    for (float aside : {-2.0f, 0.0f, 2.0f}) {
        for (float distance : {20.0f, 40.0f}) {
            CloneRig rig;
            GateRingClone* gate = rig.MakeClone(GateType::FireRate, 1, 1, 0, distance, aside);
            rig.Hit(gate);
            ASSERT_EQ(CloneRig::Copies().size(), 1u);
            Engine::Transform* copy = CloneRig::Copies().front()->transform();
            rig.StepSeconds(0.25f);
            const Engine::SplineSample midway = rig.road->Nearest(copy->position());
            EXPECT_GT(copy->position().y, midway.position.y + 3) << "the hop rises over the road";
            rig.StepSeconds(0.5f);
            const Engine::SplineSample landed = rig.road->Nearest(copy->position());
            const float ahead = landed.distance - rig.road->Nearest(gate->m_ClonePoint->position()).distance;
            EXPECT_GE(ahead, 11 - 0.05f) << aside << " at " << distance;
            EXPECT_LE(ahead, 12 + 0.05f) << aside << " at " << distance;
            EXPECT_LE(std::fabs(glm::dot(copy->position() - landed.position, landed.right())), 2.5f + 1e-3f);
            EXPECT_NEAR(copy->position().y, landed.position.y, 1e-3f);
        }
    }
}

// The gauge shows the pumped hits once play has begun, easing there: the deformer rises from
// -2.2 towards 3.8 and the gauge's bulge from the first percent towards the second.
TEST(CloneRingGate, TheGaugeEasesTowardsThePumpedHitsOnlyOncePlayHasBegun) {
    CloneRig rig;
    GateRingClone* gate = rig.MakeClone(GateType::Range, 0, 4, 0);
    gate->runnerStarted = false;
    EXPECT_NEAR(CloneRig::Percent(gate), 0.2f, 1e-6f);
    rig.Hit(gate);
    rig.Hit(gate);
    rig.StepSeconds(1);
    EXPECT_EQ(gate->m_LerpValue, 0) << "before play the gauge does not move";
    gate->runnerStarted = true;
    rig.Step(3);
    EXPECT_GT(gate->m_LerpValue, 0.5f);
    EXPECT_LT(gate->m_LerpValue, 1.9f);
    rig.StepSeconds(2);
    EXPECT_NEAR(gate->m_Deformer->localPosition().y, -2.2f + 0.5f * 6, 1e-3f);
    EXPECT_NEAR(CloneRig::Percent(gate), 0.5f, 1e-3f);
    EXPECT_EQ(RingRig::Text(gate->m_TypeText.Get()), "RANGE");
    EXPECT_EQ(RingRig::Text(gate->m_ValueText.Get()), "+2");
}

// Passed with a slot free, the gate collects |value × collect multiplier| at once, the buff left
// out, and its ring leaves for the slot without waiting; its gauge is done with.
TEST(CloneRingGate, AFreeSlotTakesTheRingAtOnceWithoutTheBuff) {
    struct Case {
        const char* name;
        GateType type;
        float value;
        float fireRate, range;
    } const cases[] = {
        {"fire rate 6", GateType::FireRate, 6, 1.6f, 10},
        {"range 3", GateType::Range, 3, 1, 13},
        {"fire rate -1 lowers though the buff is 2", GateType::FireRate, -1, 1.4f, 10},
    };
    for (const Case& c : cases) {
        CloneRig rig;
        rig.shot().m_FireRate = c.value < 0 ? 1.5f : 1.0f;
        GateRingClone* gate = rig.MakeClone(c.type, c.value, 1, 0);
        gate->OnTriggerEnter(*rig.runnerCollider);
        EXPECT_NEAR(rig.shot().m_FireRate, c.fireRate, 1e-5f) << c.name;
        EXPECT_NEAR(rig.shot().m_Range, c.range, 1e-4f) << c.name;
        rig.Hit(gate);
        EXPECT_TRUE(CloneRig::Copies().empty()) << c.name << ": a passed gate no longer clones";
        EXPECT_EQ(rig.shot().m_Capacity, 2) << c.name;
        EXPECT_FALSE(gate->m_InteractionDeactiveObjects->activeSelf()) << c.name << ": the labels go at once";
        EXPECT_EQ(gate->m_GateRing->parent(), rig.shooter->m_Knuckles[0].Get()) << c.name;
        rig.StepSeconds(0.5f);
        EXPECT_EQ(rig.rings[0]->m_Value, c.value) << c.name;
        EXPECT_EQ(rig.rings[0]->m_Type, static_cast<int>(c.type)) << c.name;
        EXPECT_FALSE(gate->gameObject()->activeSelf()) << c.name;
    }
}

// No slot free and one fire-rate ring of 4 (collected with the buff of 2 as 0.6): a better clone
// gate takes back the ring's 4 × 0.1 and adds its own; an equal one, or a range gate with no range
// ring to beat, vanishes and changes nothing.
TEST(CloneRingGate, WithNoSlotFreeItCompetesWithTheWeakestRingOfItsType) {
    struct Case {
        const char* name;
        GateType type;
        float value;
        bool replaces;
        float fireRate;
    } const cases[] = {
        {"a better fire-rate gate", GateType::FireRate, 5, true, 1.6f - 0.4f + 0.5f},
        {"an equal fire-rate gate", GateType::FireRate, 4, false, 1.6f},
        {"a range gate without a range ring", GateType::Range, 9, false, 1.6f},
    };
    for (const Case& c : cases) {
        CloneRig rig;
        rig.shot().m_Capacity = 1;
        rig.Pass(rig.Place(GateType::FireRate, 4));
        ASSERT_NEAR(rig.shot().m_FireRate, 1.6f, 1e-5f);
        GateRingClone* gate = rig.MakeClone(c.type, c.value, 10, 0);
        gate->OnTriggerEnter(*rig.runnerCollider);
        EXPECT_NEAR(rig.shot().m_FireRate, c.fireRate, 1e-5f) << c.name;
        EXPECT_EQ(rig.shot().m_Range, 10) << c.name;
        EXPECT_FALSE(gate->GetComponent<Engine::BoxCollider>()->enabled()) << c.name;
        rig.StepSeconds(0.5f);
        WeaponRing* ring = rig.rings[0];
        EXPECT_EQ(ring->m_Value, c.replaces ? c.value : 4) << c.name;
        EXPECT_TRUE(ring->m_Stick->activeSelf()) << c.name;
        EXPECT_EQ(gate->m_GateRing->parent() == ring->transform(), c.replaces) << c.name;
        EXPECT_EQ(gate->m_GateRing->gameObject()->activeSelf(), false) << c.name;
        EXPECT_EQ(rig.controller->worstFireRate.Get(), ring) << c.name;
        EXPECT_EQ(rig.controller->m_CurrentRings.size(), 1u) << c.name;
        EXPECT_EQ(rig.shot().m_Capacity, 0) << c.name;
    }
}

class PlacedCloneGates : public testing::TestWithParam<const char*> {};

// The level's clone ring gate stands on its road with its gauge; pumped full it grows a ring gate
// from the shipped template that lands on the road ahead of it.
TEST_P(PlacedCloneGates, StandOnTheRoadAndGrowARingGateOntoItAhead) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::SceneManager::LoadScene(GetParam(), Engine::LoadSceneMode::Single);
    h.Step(3);
    const std::vector<GateRingClone*> placed = Corvane::Core::Utilities::FindObjectsOfType<GateRingClone>();
    ASSERT_EQ(placed.size(), 1u);
    GateRingClone* gate = placed.front();
    ASSERT_TRUE(gate->m_Renderer && gate->m_Deformer && gate->m_ClonePoint && gate->m_GateRing);
    EXPECT_TRUE(gate->m_Renderer->gameObject()->activeInHierarchy()) << "the gauge shows";
    EXPECT_FALSE(gate->m_ValueText->text().empty());
    const Engine::SplinePath* road = Corvane::Managers::LevelManager::Instance()->m_Runner->m_SplineController->path();
    const Engine::SplineSample at = road->Nearest(gate->transform()->position());
    EXPECT_LT(std::fabs(glm::dot(gate->transform()->position() - at.position, at.right())), 2.5f);

    gate->runnerStarted = true;
    const float value = gate->m_Value + static_cast<float>(gate->m_HitForClone);
    for (int i = 0; i < gate->m_HitForClone; ++i) gate->Damage(TrackRig::MakeBullet(1), Vec3(0));
    h.Step(60);
    ASSERT_EQ(CloneRig::Copies().size(), 1u);
    const GateRingDefault* copy = CloneRig::Copies().front();
    EXPECT_EQ(copy->m_GateType, gate->m_GateType);
    EXPECT_EQ(copy->m_Value, value);
    EXPECT_TRUE(copy->m_GateRing->gameObject()->activeInHierarchy());
    const Engine::SplineSample landed = road->Nearest(copy->transform()->position());
    EXPECT_GT(landed.distance, at.distance + 10);
    EXPECT_LE(std::fabs(glm::dot(copy->transform()->position() - landed.position, landed.right())), 2.5f + 1e-3f);
    const float pumped = static_cast<float>(gate->m_HitForClone - 1) / static_cast<float>(gate->m_HitForClone);
    EXPECT_NEAR(gate->m_Deformer->localPosition().y, -2.2f + 6 * pumped, 0.05f)
        << "the deformer rises with every hit but the one that clones";
}

INSTANTIATE_TEST_SUITE_P(CloneRingGates, PlacedCloneGates, testing::Values("Level03", "Level04", "Level05", "Level06"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace TrackTest
