/*
 * Checks that the runner's shadow keeps its height on the road while the movement container below
 * the runner is moved sideways and up. The expected spot is worked out from the runner's own
 * transform.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/core/EventManager.h"
#include "game/feedbacks/GroundedShadow.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace FeedbacksTest {
namespace {

// A jump lifts the runner's movement container; its shadow follows it across the road but not up.
TEST(GroundedShadow, TheRunnersShadowStaysOnTheRoadThroughAJump) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::GameObject::Create("Bus")->AddComponent<Corvane::Managers::EventManager>();
    // The runner is turned by 0.3 radians and placed off the origin, so a shadow that took the
    // container's local offset for a world offset would miss in x and z.
    Engine::GameObject* runner = Engine::Instantiate(Engine::TemplateRef{"Runner"}, {3, 0.5f, 20},
                                                     glm::angleAxis(0.3f, Engine::kUp));
    h.Step();
    Engine::Transform* movement = runner->transform()->Find("Movement");
    auto* ground = runner->GetComponentInChildren<Corvane::Feedbacks::GroundedShadow>();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(ground, nullptr);
    Engine::Transform* shadow = ground->transform()->GetChild(0);
    // The resting height is measured after the first frame and serves as the level to keep.
    const float floor = shadow->position().y;

    movement->SetLocalPosition({1.2f, 2.5f, 0});
    h.Step();
    EXPECT_NEAR(shadow->position().y, floor, 1e-4f);
    // The container's sideways 1.2 without its lift of 2.5, turned and placed in the world by the
    // runner.
    const Engine::Vec3 under = runner->transform()->TransformPoint({1.2f, 0, 0});
    EXPECT_NEAR(shadow->position().x, under.x, 1e-4f);
    EXPECT_NEAR(shadow->position().z, under.z, 1e-4f);
}

}  // namespace
}  // namespace FeedbacksTest
