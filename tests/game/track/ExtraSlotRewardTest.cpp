/*
 * Follows an extra slot reward from its set-up to its effect on the weapons. The set-up call
 * decides how many slots are shown, and taking the reward then moves its visible part onto the
 * current weapon's mount, with the changes to barrels, collider and spread position arriving only
 * when the flight ends. One test builds the reward by hand in a running level, and the other loads
 * the template and checks its wiring without a level.
 */
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/BaseShooter.h"
#include "game/track/ExtraSlotReward.h"
#include "tests/game/track/PickupLevel.h"
#include "tests/game/track/TrackRig.h"
#include <gtest/gtest.h>
#include <map>

namespace PickupTest {
namespace {

using namespace Corvane::Game;

TEST(ExtraSlotReward, ItFliesOntoTheWeaponThenEveryBarrelGrowsAndTheShotPointMovesForward) {
    PickupLevel level;
    RunnerShooterController& controller = level.shooter();
    BaseShooter* current = controller.GetCurrentShooter();
    ASSERT_NE(current, nullptr);
    Engine::GameObject* mount = TrackTest::TrackRig::Wake(TrackTest::TrackRig::Make("ExtraSlotMount", Engine::Vec3(0), current->gameObject()));
    // The weapon gets this mount as its one extra slot, so the place where the reward must land is
    // known.
    current->m_ExtraSlots = {Engine::Ref<Engine::GameObject>(mount)};

    std::map<BaseShooter*, float> barrels;
    // Starting positions are kept for each weapon in the evolve list, not just the one in hand.
    // The map merges repeated shooters, so the size check below asks for two different ones.
    for (const EvolveData& weapon : controller.m_EvolveDataList) barrels[weapon.m_Shooter.Get()] = weapon.m_Shooter->m_Namlu->localPosition().z;
    ASSERT_GE(barrels.size(), 2u);
    const Engine::Vec3 collider = current->m_Collider->localPosition(), spread = current->m_SpreadPosition->localPosition();

    Engine::GameObject* reward = TrackTest::TrackRig::Make("SlotReward", {0, 1, 20});
    Engine::GameObject* visible = TrackTest::TrackRig::Make("Visible", Engine::Vec3(0), reward);
    std::vector<Engine::Ref<Engine::GameObject>> slots;
    for (int i = 0; i < 3; ++i) slots.emplace_back(TrackTest::TrackRig::Make("Slot", Engine::Vec3(0), reward));
    auto* slotReward = reward->AddComponent<ExtraSlotReward>();
    // The component's references are filled in before Wake is called on the visible part and the
    // reward.
    slotReward->m_GateBuff = visible->transform();
    slotReward->m_Slots = slots;
    TrackTest::TrackRig::Wake(visible);
    TrackTest::TrackRig::Wake(reward);

    slotReward->SimulationRewardGateSetup(2);
    EXPECT_EQ(slotReward->m_RunnerShooterController.Get(), &controller);
    // Granting two shows the first two slots and hides the third.
    EXPECT_TRUE(slots[0]->activeSelf() && slots[1]->activeSelf());
    EXPECT_FALSE(slots[2]->activeSelf());

    slotReward->SimulationTakeReward();
    // The visible part changes parent at once, before the flight has run, so from here on it
    // belongs to the weapon and not to the reward.
    EXPECT_EQ(visible->transform()->parent(), mount->transform());
    level.Step(5);
    EXPECT_TRUE(reward->activeSelf()) << "still flying";
    // While the reward is in flight the weapon must be unchanged; the growth belongs to the
    // landing.
    EXPECT_NEAR(current->m_Collider->localPosition().z, collider.z, 1e-5f);
    level.StepSeconds(0.35);
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_FALSE(visible->activeSelf());
    // Each barrel's local z drops by 2.6, so one that stood at 1 ends at -1.6. This holds for
    // every weapon in the list, so a later change of weapon keeps the gain.
    for (const auto& [shooter, z] : barrels) EXPECT_NEAR(shooter->m_Namlu->localPosition().z, z - 2.6f, 1e-4f);
    // The current weapon's collider and spread position move the other way, one unit up in z,
    // while the spread's height stays the same.
    EXPECT_NEAR(current->m_Collider->localPosition().z, collider.z + 1, 1e-4f);
    EXPECT_NEAR(current->m_SpreadPosition->localPosition().z, spread.z + 1, 1e-4f);
    EXPECT_FLOAT_EQ(current->m_SpreadPosition->localPosition().y, spread.y);
}

TEST(ExtraSlotReward, TheTemplateShowsAsManySlotsAsItGrants) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::GameObject* go = Engine::Instantiate({"Track/ExtraSlotReward"});
    auto* reward = go->GetComponent<ExtraSlotReward>();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->m_Slots.size(), 3u);
    reward->SimulationRewardGateSetup(2);
    EXPECT_TRUE(reward->m_Slots[0]->activeSelf());
    EXPECT_TRUE(reward->m_Slots[1]->activeSelf());
    EXPECT_FALSE(reward->m_Slots[2]->activeSelf());
    // The set-up alone leaves the visible part under the template's root; only taking the reward
    // moves it.
    EXPECT_EQ(reward->m_GateBuff->parent(), go->transform());
}

}  // namespace
}  // namespace PickupTest
