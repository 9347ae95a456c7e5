/*
 * Checks how rigid bodies move under forces, gravity, constraints, drag and kinematic switching.
 * Each test builds its bodies in a fresh harness with the physics fixture, advances the world by a
 * number of fixed steps, and compares velocity or position with a value worked out by hand.
 * Changes made through a Rigidbody or a transform show their effect after the following step, so
 * the order of setting, stepping and reading matters.
 */
#include "PhysicsKit.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include <gtest/gtest.h>

using Engine::ForceMode;
using Engine::GameObject;
using Engine::Physics;
using Engine::Rigidbody;
using Engine::Vec3;

namespace {

// The expected values are computed with this step, so it has to equal the one that FixedStep
// advances by: 50 steps make one second.
constexpr float kStep = 0.02f;

// Gravity is on unless the caller turns it off, so tests that expect an exact velocity pass false.
Rigidbody* MakeBall(const std::string& name, Vec3 position, bool gravity = true) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<Engine::SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(gravity);
    return rb;
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 velocityAfterOneStep;  // for a force (10, 0, -4) on a mass of 2
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheModeSays) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* rb = MakeBall("Ball", {0, 0, 0}, false);
    // With a mass of 1, Force would equal Acceleration and Impulse would equal VelocityChange; 2
    // keeps all four results apart.
    rb->SetMass(2);
    rb->AddForce({10, 0, -4}, GetParam().mode);
    ::Test::FixedStep(h);
    ExpectNear(rb->velocity(), GetParam().velocityAfterOneStep, 1e-4f);
    // Forces last one step; velocity changes stay.
    ::Test::FixedStep(h);
    ExpectNear(rb->velocity(), GetParam().velocityAfterOneStep, 1e-4f);
}

// Along x the expected speeds are 0.1 for Force (10 / 2 * 0.02), 0.2 for Acceleration, 5 for
// Impulse and 10 for VelocityChange. The name field becomes the test's suffix, so it must be
// unique and made of characters gtest allows.
INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         testing::Values(ForceCase{"Force", ForceMode::Force, Vec3(10, 0, -4) / 2.0f * kStep},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, Vec3(10, 0, -4) * kStep},
                                         ForceCase{"Impulse", ForceMode::Impulse, Vec3(10, 0, -4) / 2.0f},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, Vec3(10, 0, -4)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bodies, DynamicBodiesMoveTheirTransforms) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* rb = MakeBall("Ball", {0, 10, 0}, false);
    rb->SetVelocity({0, 0, 3});
    ::Test::FixedStep(h, 50);
    ExpectNear(rb->transform()->position(), {0, 10, 3}, 1e-3f);
    // Code may place a dynamic body; it carries on from there.
    rb->transform()->SetPosition({5, 10, 0});
    ::Test::FixedStep(h, 50);
    // The velocity of 3 survives the move: another second adds 3 in z, starting from the new
    // place.
    ExpectNear(rb->transform()->position(), {5, 10, 3}, 1e-3f);
}

TEST(Bodies, GravityPullsOnlyBodiesThatUseIt) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* falling = MakeBall("Falling", {0, 100, 0});
    Rigidbody* floating = MakeBall("Floating", {5, 100, 0}, false);
    EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
    ::Test::FixedStep(h, 10);
    // Ten steps make 0.2 s, so the speed is about -1.962.
    EXPECT_NEAR(falling->velocity().y, -9.81f * 10 * kStep, 1e-3f);
    EXPECT_EQ(floating->velocity(), Vec3(0));
    EXPECT_FLOAT_EQ(floating->transform()->position().y, 100);

    falling->SetUseGravity(false);
    const Vec3 before = falling->velocity();
    ::Test::FixedStep(h, 10);
    // Turning gravity off stops the gain but keeps the speed already reached.
    ExpectNear(falling->velocity(), before, 1e-5f);

    falling->SetUseGravity(true);
    Physics::SetGravity({0, 0, 5});
    ::Test::FixedStep(h, 10);
    // The new gravity adds 5 * 0.2 = 1 in z on top of the old fall, which shows that it replaces
    // the former vector.
    ExpectNear(falling->velocity(), before + Vec3(0, 0, 5 * 10 * kStep), 1e-3f);
    EXPECT_EQ(floating->velocity(), Vec3(0));
}

TEST(Bodies, Constraints118KeepXAndYAndEveryRotation) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* rb = MakeBall("Ball", {1, 2, 3});
    // Gravity is still on and the push has parts along x and y plus a torque, so each locked
    // direction has something acting against it. Only z is left free.
    rb->SetConstraints(118);
    auto* push = rb->gameObject()->AddComponent<Engine::ConstantForce>();
    push->SetForce({3, 4, 5});
    push->SetTorque({1, 2, 3});
    // It pushes from the step after its Start on.
    ::Test::FixedStep(h);
    ::Test::FixedStep(h, 50);
    // With an acceleration of 5 the sum below is 5 * 0.0004 * 1275 = 2.55, so z ends near 5.55.
    const Vec3 p = rb->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.y, 2);
    // Semi-implicit Euler: z grows by a dt^2 n (n + 1) / 2.
    EXPECT_NEAR(p.z, 3 + 5 * kStep * kStep * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(rb->transform()->rotation(), Engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(rb->angularVelocity(), Vec3(0));
}

TEST(Bodies, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* rb = MakeBall("Runner", {0, 0, 0});
    rb->SetIsKinematic(true);
    rb->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    ::Test::FixedStep(h, 5);
    // Gravity is on for this body too, so staying at the origin rules out both the push and the
    // fall.
    EXPECT_EQ(rb->transform()->position(), Vec3(0));
    // A move of 0.1 within one step of 0.02 s reads as a speed of 5.
    rb->transform()->SetPosition({0, 0, 0.1f});
    ::Test::FixedStep(h);
    EXPECT_EQ(rb->transform()->position(), Vec3(0, 0, 0.1f));
    // Bullet reads the move as a velocity, which pushes dynamic bodies it meets.
    EXPECT_NEAR(rb->velocity().z, 0.1f / kStep, 1e-3f);
}

// Kinematic bodies at rest are left out of the step's loops; one that turns dynamic must fall at once,
// without the force it was given before it turned kinematic, and stand still once kinematic again.
TEST(Bodies, TurningKinematicAndBackDropsLeftForcesAndFallsAtOnce) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* rb = MakeBall("Ball", {0, 0, 0});
    // If this force were kept, the first dynamic step would show it as a speed along x.
    rb->AddForce({500, 0, 0});
    rb->SetIsKinematic(true);
    ::Test::FixedStep(h, 3);
    rb->SetIsKinematic(false);
    ::Test::FixedStep(h);
    // Exactly one step of gravity, -0.1962: the fall neither starts late nor makes up for the
    // kinematic steps.
    ExpectNear(rb->velocity(), {0, -9.81f * kStep, 0}, 1e-4f);
    EXPECT_EQ(rb->transform()->position().x, 0);
    rb->SetIsKinematic(true);
    // Taken after the body has begun to fall, so any speed left over would move it away from here.
    const Vec3 stop = rb->transform()->position();
    ::Test::FixedStep(h, 3);
    EXPECT_EQ(rb->transform()->position(), stop);
    rb->SetIsKinematic(false);
    ::Test::FixedStep(h);
    EXPECT_LT(rb->transform()->position().y, stop.y);
}

TEST(Bodies, DragSlowsByOneOverOnePlusDragTimesStep) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* rb = MakeBall("Ball", {0, 0, 0}, false);
    rb->SetDrag(5);
    rb->SetVelocity({0, 0, 10});
    ::Test::FixedStep(h, 3);
    // Each step divides the speed by 1 + 5 * 0.02 = 1.1, so three steps take 10 to about 7.51.
    EXPECT_NEAR(rb->velocity().z, 10 / std::pow(1 + 5 * kStep, 3.0f), 1e-3f);
}

TEST(Bodies, ABodyAtRestOnAStaticFloorStaysThere) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* rb = MakeBall("Ball", {0, 3, 0});
    ::Test::FixedStep(h, 300);
    // The floor's top lies at y 0 (centre -0.5, height 1), so the ball's centre rests one radius
    // above it. Six seconds leave ample time after a fall of 2.5 units; the tolerance allows for a
    // small contact gap.
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.02f);
}

}  // namespace
