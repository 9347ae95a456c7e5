/*
 * Drives a moving track object step by step and checks where it ends up: distance travelled,
 * shuttling, sideways swing, and what a touch, a hit or the finish event does to the movement.
 * Mover builds the object with a single action, then the test steps the rig and reads the position
 * back. Each test creates the rig before its Mover, and the module sets off either on waking or on
 * the first hit, depending on its start type.
 */
#include "TrackRig.h"
#include "game/track/ModuleMovement.h"
#include <cmath>
#include <gtest/gtest.h>

namespace TrackTest {
namespace {

using Corvane::Game::ModuleMovement;
using Action = ModuleMovement::ActionProperty::Action;
using HealthType = ModuleDamageable::HealthType;

struct Mover {
    Mover(Vec3 position, Action action, ModuleMovement::StartType start = ModuleMovement::StartType::Enable) {
        GameObject* go = TrackRig::Make("Mover", position);
        object = TrackRig::MakeTrackObject(go);
        TrackRig::AddDamage(go, HealthType::Infinity);
        module = go->AddComponent<ModuleMovement>();
        // The module is set up before Wake, because a mover with the Enable start type gets no
        // later call that starts it.
        module->m_UseModule = true;
        module->m_StartType = start;
        ModuleMovement::ActionProperty property;
        property.m_Action = action;
        module->m_ActionList = {property};
        TrackRig::Wake(go);
    }
    Vec3 position() const { return object->transform()->position(); }
    void Hit() { object->Damage(TrackRig::MakeBullet(1), {0, 0, 0}); }
    Interactable* object;
    ModuleMovement* module;
};

void Finish() { Corvane::Managers::EventManager::TriggerEvent("OnFinish"); }

TEST(ModuleMovement, MoveForwardTravelsItsDistanceAndStops) {
    TrackRig rig;
    Mover m({0, 0, 10}, Action::MoveForward);
    // The default action covers 3 units at about 0.05 a step, so 30 steps bring z from 10 to 11.5
    // and 60 steps bring it to 13. The tolerance of 0.06 is a little over one step.
    rig.Step(30);
    EXPECT_NEAR(m.position().z, 11.5f, 0.06f);
    rig.Step(120);
    EXPECT_NEAR(m.position().z, 13, 0.06f);
    EXPECT_GE(m.position().z, 13);
}

TEST(ModuleMovement, MoveForwardAndBackShuttlesAroundItsStart) {
    TrackRig rig;
    Mover m({0, 0, 10}, Action::MoveForwardAndBack);
    float lowest = 10, highest = 10;
    for (int i = 0; i < 600; ++i) {
        rig.Step();
        lowest = std::min(lowest, m.position().z);
        highest = std::max(highest, m.position().z);
    }
    EXPECT_NEAR(highest, 13, 0.06f);
    EXPECT_NEAR(lowest, 7, 0.06f);
}

TEST(ModuleMovement, AnObjectOnTheCentreLineSwingsAsTheLeftSideDoes) {
    TrackRig rig;
    Mover centre({0, 0, 10}, Action::MoveVertical);
    Mover left({-1e-3f, 0, 14}, Action::MoveVertical);
    Mover right({1e-3f, 0, 18}, Action::MoveVertical);
    float widest = 0;
    for (int i = 0; i < 90; ++i) {
        rig.Step();
        EXPECT_NEAR(centre.position().x, left.position().x, 2e-3f) << i;
        EXPECT_NEAR(centre.position().x, -right.position().x, 2e-3f) << i;
        widest = std::max(widest, std::fabs(centre.position().x));
    }
    // Without this check three objects standing still would pass the comparisons above.
    EXPECT_GT(widest, 0.5f);
    EXPECT_EQ(centre.position().z, 10);
}

TEST(ModuleMovement, ATouchedObjectStopsMoving) {
    TrackRig rig;
    Mover m({0, 0, 10}, Action::MoveForward);
    rig.Step(10);
    m.object->OnTriggerEnter(*TrackRig::Toucher());
    rig.Step();  // the step under way finishes, then the routine sees the touch
    const float z = m.position().z;
    rig.Step(10);
    EXPECT_EQ(m.position().z, z);
}

TEST(ModuleMovement, AfterTheFinishADamageStartedMoverRestartsOnTheNextHit) {
    TrackRig rig;
    Mover m({0, 0, 10}, Action::MoveForward, ModuleMovement::StartType::Damage);
    rig.Step(10);
    EXPECT_EQ(m.position().z, 10);
    m.Hit();
    rig.Step(10);
    EXPECT_TRUE(m.module->m_isActive);
    Finish();
    // No step lies between the event and these checks, so the stop has to happen inside the event
    // call itself.
    EXPECT_FALSE(m.module->m_isActive);
    EXPECT_TRUE(m.module->actionRoutineList.empty());
    const float stopped = m.position().z;
    rig.Step(10);
    EXPECT_EQ(m.position().z, stopped);
    m.Hit();
    rig.Step(10);
    EXPECT_GT(m.position().z, stopped);
}

TEST(ModuleMovement, AfterTheFinishAnEnableStartedMoverStaysStopped) {
    TrackRig rig;
    Mover m({0, 0, 10}, Action::MoveForward);
    rig.Step(10);
    Finish();
    const float stopped = m.position().z;
    // A hit starts only a mover of the Damage start type, so this one must stay where the finish
    // left it.
    m.Hit();
    rig.Step(30);
    EXPECT_EQ(m.position().z, stopped);
    EXPECT_FALSE(m.module->m_isActive);
}

TEST(ModuleMovement, AShuttleKeepsItsWayAcrossAStopAndRestart) {
    TrackRig rig;
    Mover m({0, 0, 10}, Action::MoveForwardAndBack, ModuleMovement::StartType::Damage);
    m.Hit();
    rig.Step(70);  // past the far end: now coming back
    ASSERT_FALSE(m.module->m_ActionList[0].fwd);
    // The direction is held in fwd of the list entry, not in the running routine, so it has to
    // survive the stop. A restart that reset it would send the object forward and raise z.
    m.module->StopActions();
    const float z = m.position().z;
    m.module->StartActions();
    rig.Step(5);
    EXPECT_LT(m.position().z, z);
}

}  // namespace
}  // namespace TrackTest
