/*
 * Follows a block's fragments from the shot that frees them to the pipe that turns them into
 * reward. One bullet breaks the outer layer, its pieces travel to the conveyor, and the trigger at
 * the end adds their shares to the area's current reward. The first test lets the simulation carry
 * the pieces all the way; the second calls the trigger directly to check what it accepts.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/simulation/ConveyorObjects.h"
#include "game/simulation/SimulationConveyorTrigger.h"
#include "tests/game/simulation/SimulationRig.h"
#include <gtest/gtest.h>

namespace SimulationTest {
namespace {

using Corvane::Game::ConveyorObjects;


// The outer layer of a block that takes one bullet.
SimulationRig& OneHitOuterLayer(SimulationRig& rig, float reward) {
    // Only the first layer falls to a single hit. The layers behind it keep a health of 3, so the
    // one shot frees fragments of layer 0 alone.
    rig.block->m_LayerHealths = {1, 3, 3, 3, 3, 3, 3};
    rig.block->m_LayerRewards = {reward, 1, 1, 1, 1, 1, 1};
    rig.h.Step();
    rig.Shoot();
    return rig;
}

TEST(Conveyor, ThrownFragmentsLandOnTheConveyorAndThePipeCreditsEachWithATwelfthOfTheLayersReward) {
    for (const float reward : {6.0f, 1.0f, 25.0f}) {
        SCOPED_TRACE(reward);
        SimulationRig rig;
        OneHitOuterLayer(rig, reward);
        // 2.3 seconds in all: long enough for the pieces to have landed, yet before the first one
        // gets to the pipe.
        rig.h.StepSeconds(0.35 + 1.4 + 0.55);
        for (Engine::GameObject* piece : rig.fragments(0)) {
            const Engine::Vec3 at = piece->transform()->position();
            EXPECT_NEAR(at.x, ConveyorObjects::kConveyorX, 0.01f);
            EXPECT_NEAR(at.y, ConveyorObjects::kConveyorY, 0.01f);
            EXPECT_EQ(piece->layer(), ConveyorObjects::kConveyorLayer);
            EXPECT_EQ(piece->GetComponent<Engine::Rigidbody>()->constraints(), 118);
        }
        EXPECT_FALSE(rig.area->m_HasSimulationStart) << "none has reached the pipe yet";
        EXPECT_EQ(rig.area->m_CurrentReward, 0);

        // Stops as soon as no piece is left, and after ten seconds at the latest, so a stuck
        // fragment fails the test instead of hanging it.
        for (int second = 0; second < 10 && !rig.fragments(0).empty(); ++second) rig.h.StepSeconds(1);
        EXPECT_TRUE(rig.fragments(0).empty()) << "every fragment went down the pipe";
        EXPECT_TRUE(rig.area->m_HasSimulationStart);
        // The tolerance grows with the reward because twelve rounded shares are added up: for 25
        // it is 0.00025.
        EXPECT_NEAR(rig.area->m_CurrentReward, reward, reward * 1e-5f);
    }
}

TEST(Conveyor, ThePipeCountsOnlyFragmentsAndEachOnce) {
    SimulationRig rig;
    OneHitOuterLayer(rig, 12);
    auto* pipe = rig.root->GetComponentInChildren<Corvane::Game::SimulationConveyorTrigger>();
    ASSERT_NE(pipe, nullptr);
    Engine::GameObject* stray = Engine::GameObject::Create("Stray");
    pipe->OnTriggerEnter(*stray->AddComponent<Engine::SphereCollider>());
    EXPECT_FALSE(rig.area->m_HasSimulationStart);
    EXPECT_EQ(rig.area->m_CurrentReward, 0);

    rig.h.StepSeconds(0.4);
    Engine::GameObject* piece = rig.fragments(0).front();
    rig.h.Step();
    pipe->OnTriggerEnter(*piece->GetComponent<Engine::Collider>());
    EXPECT_TRUE(rig.area->m_HasSimulationStart);
    // One twelfth of the layer's reward of 12.
    EXPECT_FLOAT_EQ(rig.area->m_CurrentReward, 1);
    EXPECT_FALSE(piece->GetComponent<Engine::Collider>()->enabled()) << "so it cannot be counted again";
    // The reference turns false once the object is destroyed, whereas the plain pointer could not
    // be tested after that.
    const Engine::Ref<Engine::GameObject> held(piece);
    rig.h.StepSeconds(0.25);
    EXPECT_FALSE(held) << "it shrinks away";
}

}  // namespace
}  // namespace SimulationTest
