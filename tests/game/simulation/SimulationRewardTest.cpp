/*
 * Takes the second gate of a simulation area with a chosen reward and checks what that does to the
 * runner's shot and weapon. RewardLevel sets the reward, opens the gate and copies the shot as it
 * was; Pass then fires the gate's trigger by hand. Slots are granted at once, while the other
 * rewards ride on a carrier, so those tests step two seconds before reading the result. The table
 * of cases works out the expected shot from the copy.
 */
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/game_flow/LevelManager.h"
#include "game/shooting/BaseShooter.h"
#include "game/simulation/SimulationArea.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/track/ExtraSlotReward.h"
#include "game/track/WeaponRing.h"
#include "tests/game/track/PickupLevel.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace SimulationTest {
namespace {

using namespace Corvane::Game;

// The first level in play with a simulation area off the road whose second gate stands open.
struct RewardLevel : PickupTest::PickupLevel {
    // The reward is set before the first step and the copy is taken after it, so the copy holds
    // the shot as the level set it up and differs from later readings only by the reward.
    RewardLevel(SimulationRewardType type, float value) {
        Engine::GameObject* root = Engine::Instantiate({"Simulation/SimulationArea"}, {0, 0, -200}, Engine::Quat(1, 0, 0, 0));
        area = root->GetComponent<SimulationArea>();
        area->m_SecondRewardType = type;
        area->m_SecondRewardValue = value;
        Step();
        gate = area->m_Rewards[1].Get();
        gate->SetOpen(true);
        before = shot();
    }
    ShootData& shot() { return shooter().m_ShootData; }
    // Calling the trigger directly spares the runner the way to the gate, which stands far off the
    // road.
    void Pass() { gate->OnTriggerEnter(runnerCollider()); }

    SimulationArea* area = nullptr;
    SimulationAreaReward* gate = nullptr;
    ShootData before;
};

struct RewardCase {
    SimulationRewardType type;
    float value;
    const char* name;
    // What the carrier's own gate does to the shot when it is taken.
    void (*expect)(ShootData&);
};

// The rates are 0.1 fire rate and 0.5 range for each point of value, so FireRate2 adds 0.2 and
// Range3 adds 1.5. Both take up a slot as rings do, while spread and buff rewards leave the
// capacity alone.
const RewardCase kRewardCases[] = {
    {SimulationRewardType::FireRate, 2, "FireRate2", [](ShootData& s) { s.IncreaseFireRate(2 * 0.1f), s.m_Capacity -= 1; }},
    {SimulationRewardType::Range, 3, "Range3", [](ShootData& s) { s.IncreaseRange(3 * 0.5f), s.m_Capacity -= 1; }},
    {SimulationRewardType::Double, 0, "Double", [](ShootData& s) { s.SetSpread(2); }},
    {SimulationRewardType::Triple, 0, "Triple", [](ShootData& s) { s.SetSpread(3); }},
    {SimulationRewardType::Buff, 4, "Buff4",
     [](ShootData& s) {
         // The old buff's share must come off before m_Buff is overwritten. Going from 2 to 4
         // takes away 0.2 fire rate and 1 range, then adds 0.4 and 2.
         s.DecreaseFireRate(s.m_Buff * 0.1f), s.DecreaseRange(s.m_Buff * 0.5f), s.m_Buff = 4;
         s.IncreaseFireRate(4 * 0.1f), s.IncreaseRange(4 * 0.5f);
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RewardCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class EachReward : public testing::TestWithParam<RewardCase> {};

TEST_P(EachReward, ChangesTheShotThroughTheGateThatCarriesIt) {
    const RewardCase& c = GetParam();
    RewardLevel level(c.type, c.value);
    ShootData expected = level.before;
    c.expect(expected);
    level.Pass();
    // For the spread rewards this proves the delay; for the others it holds trivially, since they
    // never touch the spread.
    EXPECT_EQ(level.shot().m_Spread, level.before.m_Spread) << "the carrier delivers after a moment";
    level.StepSeconds(2);
    EXPECT_NEAR(level.shot().m_FireRate, expected.m_FireRate, 1e-4f);
    EXPECT_NEAR(level.shot().m_Range, expected.m_Range, 1e-4f);
    EXPECT_EQ(level.shot().m_Spread, expected.m_Spread);
    EXPECT_FLOAT_EQ(level.shot().m_Buff, expected.m_Buff);
    EXPECT_EQ(level.shot().m_Capacity, expected.m_Capacity);
    EXPECT_EQ(level.shot().m_MaxCapacity, expected.m_MaxCapacity);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(SimulationAreaReward, EachReward, testing::ValuesIn(kRewardCases),
                         [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST(SimulationAreaReward, ARingRewardMountsItsRingWithTheRewardsValueAlone) {
    RewardLevel level(SimulationRewardType::Range, 3);
    level.Pass();
    level.StepSeconds(2);
    const auto& rings = level.shooter().m_CurrentRings;
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->m_Value, 3) << "the runner's buff is not added to a reward";
    EXPECT_EQ(rings[0]->m_Type, 1);
    EXPECT_FALSE(level.gate->rewardRange->activeSelf()) << "the carrier went onto the weapon";
    EXPECT_FALSE(level.gate->rewardFireRate->activeSelf());
}

// The weapon holds five slots at most.
TEST(SimulationAreaReward, AnExtraSlotRewardFillsTheWeaponUpToFiveSlots) {
    struct Case {
        int32_t maxBefore;
        float reward;
        int32_t granted;
    };
    // The grant is the reward cut to a whole number, limited by the room left below five: 4 + 2
    // grants 1, 5 + 2 grants 0, and 1.9 counts as 1.
    for (const Case c : {Case{3, 2, 2}, Case{4, 2, 1}, Case{5, 2, 0}, Case{3, 1.9f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.maxBefore << " + " << c.reward);
        RewardLevel level(SimulationRewardType::Capacity, c.reward);
        level.shot().m_MaxCapacity = c.maxBefore;
        // Free slots start below the maximum, so the test can tell that both numbers rise by the
        // grant rather than the free count being refilled.
        level.shot().m_Capacity = 1;
        level.Pass();
        // Read without a step in between, because this reward changes the shot inside the trigger
        // call.
        EXPECT_EQ(level.shot().m_MaxCapacity, c.maxBefore + c.granted);
        EXPECT_EQ(level.shot().m_Capacity, 1 + c.granted);
        auto* slots = level.gate->rewardCapacity->GetComponent<ExtraSlotReward>();
        EXPECT_EQ(level.gate->rewardCapacity->activeSelf(), c.granted > 0);
        if (c.granted == 0) continue;
        EXPECT_EQ(slots->m_Value, c.granted);
        const BaseShooter* weapon = level.shooter().GetCurrentShooter();
        // The object that shows a slot sits two levels above its knuckle. All slots up to the new
        // maximum must be visible, the old ones included.
        for (int32_t i = 0; i < level.shot().m_MaxCapacity; ++i)
            EXPECT_TRUE(weapon->m_Knuckles[static_cast<size_t>(i)]->parent()->parent()->gameObject()->activeSelf()) << i;
    }
}

TEST(SimulationAreaReward, BulletsThatHitAnOpenGateAreSwallowed) {
    RewardLevel level(SimulationRewardType::Double, 0);
    Bullet* bullet = PickupTest::PickupLevel::MakeBullet();
    level.gate->Damage(bullet, level.gate->transform()->position());
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    // Swallowing a bullet must not count as touching the area, which would be a side effect of
    // shooting at the gates.
    EXPECT_FALSE(level.area->m_Touched);
}

}  // namespace
}  // namespace SimulationTest
