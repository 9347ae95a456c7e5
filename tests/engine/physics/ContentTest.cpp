/*
 * Loads physics components from a scene file and checks them in three ways: by their fields, by
 * rays cast at their shapes, and by the trigger events they cause. Each test loads the
 * PhysicsContent scene into its own harness, so changes such as enabling a collider do not carry
 * over. The expected numbers mirror the scene and template data and must change along with them.
 */
#include "PhysicsKit.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include <gtest/gtest.h>
#include <cmath>

using Engine::GameObject;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vec3;
using Strings = std::vector<std::string>;

namespace {

TEST(PhysicsContent, SceneFilesSetEveryComponentsFields) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Engine::SceneManager::LoadScene("PhysicsContent");

    GameObject* gate = GameObject::Find("Gate");
    // Stops the test before a missing object is dereferenced below.
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->layer(), 10);
    auto* box = gate->GetComponent<Engine::BoxCollider>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->center(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(box->size(), Vec3(2, 1, 1));

    GameObject* ball = GameObject::Find("Ball");
    auto* rb = ball->GetComponent<Engine::Rigidbody>();
    EXPECT_FLOAT_EQ(rb->mass(), 3);
    EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
    EXPECT_FLOAT_EQ(rb->angularDrag(), 0.1f);
    EXPECT_FALSE(rb->useGravity());
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_EQ(rb->constraints(), 118);
    EXPECT_FLOAT_EQ(ball->GetComponent<Engine::SphereCollider>()->radius(), 0.25f);
    EXPECT_EQ(ball->GetComponent<Engine::ConstantForce>()->force(), Vec3(0, 0, 6));

    auto* capsule = GameObject::Find("Pillar")->GetComponent<Engine::CapsuleCollider>();
    // The next test depends on this capsule starting disabled.
    EXPECT_FALSE(capsule->enabled());
    EXPECT_FLOAT_EQ(capsule->height(), 4);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_NE(GameObject::Find("Rock")->GetComponent<Engine::MeshCollider>(), nullptr);
}

TEST(PhysicsContent, ShapesReadFromAFileTakePartInTheWorld) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Engine::SceneManager::LoadScene("PhysicsContent");
    RaycastHit hit;
    // The gate's box sits half a unit up from its object.
    ASSERT_TRUE(Physics::Raycast({0, 0.9f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Gate");
    // The box is 2 wide and so ends at x 1; a ray at 1.1 passes beside it.
    EXPECT_FALSE(Physics::Raycast({1.1f, 0.5f, 0}, {0, 0, 1}, 10));

    // The hull of the rock's cube, scaled by 2 and turned by 45 degrees about y.
    ASSERT_TRUE(Physics::Raycast({0.1f, 5, -0.2f}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Rock");
    // The ray rises from below, so it meets the underside at y 9 and the normal points down.
    EXPECT_NEAR(hit.point.y, 9, 5e-3f);
    EXPECT_NEAR(hit.normal.y, -1, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 10.5f, 5}, {0, 0, -1}, hit));
    // The scaled cube has a half edge of 1. Turned by 45 degrees, it points an edge at the ray,
    // which is met at the half diagonal, about 1.414.
    EXPECT_NEAR(hit.point.z, std::sqrt(2.0f), 0.05f);

    Vec3 beside{5, 0, -8.5f};
    // The same ray is cast before and after the capsule is enabled, so the second hit can only
    // come from that change.
    EXPECT_FALSE(Physics::Raycast(beside, {-1, 0, 0}, 10));
    GameObject::Find("Pillar")->GetComponent<Engine::CapsuleCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(beside, {-1, 0, 0}, hit, 10));
    EXPECT_NEAR(hit.point.x, 0.3f, 0.01f);

    ::Test::FixedStep(h, 50);
    // A force of 6 on a mass of 3 accelerates the ball by 2 along z, less its drag. With gravity
    // off and x and y locked, the other two coordinates must stay as loaded.
    const Vec3 p = GameObject::Find("Ball")->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 3);
    EXPECT_GT(p.z, 20.5f);
}

TEST(PhysicsContent, ATemplatesChildColliderReportsToItsBody) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Engine::SceneManager::LoadScene("PhysicsContent");
    GameObject* runner = Engine::Instantiate(Engine::TemplateRef{"Runner"}, Vec3(0, 0, 3), Engine::Quat(1, 0, 0, 0));
    ASSERT_NE(runner, nullptr);
    ::Test::HookLog::Take();
    Strings heard;
    // Forty moves of 0.1 carry the runner 4 units, from z 3 to 7, which has to take it right
    // through the gate for the exit events to come.
    for (int i = 0; i < 40; ++i) {
        runner->transform()->Translate({0, 0, 0.1f});
        ::Test::FixedStep(h);
        for (const auto& e : ::Test::HookLog::Take())
            if (e.find("Enter") != std::string::npos || e.find("Exit") != std::string::npos) heard.push_back(e);
    }
    // The gate hears of the child that holds the collider, while both that child and the runner
    // hear of the gate. Comparing the whole list also fixes the order and rules out repeated
    // events.
    EXPECT_EQ(heard, (Strings{"Gate.OnTriggerEnter(Hitbox)", "Hitbox.OnTriggerEnter(Gate)", "Runner.OnTriggerEnter(Gate)",
                              "Gate.OnTriggerExit(Hitbox)", "Hitbox.OnTriggerExit(Gate)", "Runner.OnTriggerExit(Gate)"}));
}

}  // namespace
