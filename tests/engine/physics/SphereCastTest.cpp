/*
 * Tests Physics::SphereCast against hits worked out by hand and then against Bullet's convex cast.
 * The parameterised test builds one target inside a fresh harness, casts a sphere along +z and
 * compares distance, point and normal with the case. The last test aims a repeatable series of
 * casts at two coinciding shapes and compares the two answers within loose tolerances.
 */
#include "PhysicsKit.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include <gtest/gtest.h>
#include <cmath>

using Engine::GameObject;
using Engine::Layers;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vec3;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each target sits at z = 10.
struct SphereCastCase {
    const char* name;
    std::function<void()> build;
    Vec3 origin;
    float radius;
    bool hits;
    // Travel of the sphere's centre up to contact, not the depth of the contact point: in BoxFace
    // the surface is at z 9.5 and a radius of 0.5 gives 9.0.
    float distance;
    Vec3 point;
    // Unit vector from the contact point towards the sphere's centre, so on an edge or corner it
    // leans sideways instead of matching a face.
    Vec3 normal;
};

class SphereCastShapes : public testing::TestWithParam<SphereCastCase> {};

TEST_P(SphereCastShapes, MeetTheSurfaceWhereGeometrySays) {
    ::Test::Harness h(::Test::PhysicsFixture());
    const SphereCastCase& c = GetParam();
    c.build();
    RaycastHit hit;
    ASSERT_EQ(Physics::SphereCast(c.origin, c.radius, {0, 0, 1}, hit, 20), c.hits);
    // Cases that miss hold only filler in distance, point and normal, so nothing may be compared
    // after this line.
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    ExpectNear(hit.point, c.point, 1e-4f);
    ExpectNear(hit.normal, c.normal, 1e-4f);
}

void UnitBox() { ::Test::MakeBox("Box", {0, 0, 10}); }
void Ball() {
    GameObject* go = GameObject::Create("Ball");
    go->transform()->SetPosition({0, 0, 10});
    go->AddComponent<Engine::SphereCollider>()->SetRadius(1);
}
// Along x, caps included: spans x from -2 to 2.
void Pipe() {
    GameObject* go = GameObject::Create("Pipe");
    go->transform()->SetPosition({0, 0, 10});
    auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetHeight(4);
    capsule->SetRadius(0.5f);
}

// Pythagoras gives the stopping depth. BoxEdge passes 0.3 beside the edge at x 0.5, so the centre
// stops sqrt(0.25 - 0.09) = 0.4 before z 9.5, at 9.1. BoxCorner has a squared gap of 0.18, which
// leaves 0.07; from 0.9 the gap is 0.32, more than 0.25, and the cast misses. For ball and pipe
// the radii add up: SphereSide stops sqrt(2.25 - 1.44) = 0.9 before z 10, and the pipe's cap is
// centred at x 1.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, SphereCastShapes,
    testing::Values(
        SphereCastCase{"BoxFace", UnitBox, {0.2f, -0.3f, 0}, 0.5f, true, 9.0f, {0.2f, -0.3f, 9.5f}, {0, 0, -1}},
        SphereCastCase{"BoxEdge", UnitBox, {0.8f, 0, 0}, 0.5f, true, 9.1f, {0.5f, 0, 9.5f}, {0.6f, 0, -0.8f}},
        SphereCastCase{"BoxCorner", UnitBox, {0.8f, 0.8f, 0}, 0.5f, true, 9.5f - std::sqrt(0.07f),
                       {0.5f, 0.5f, 9.5f}, Vec3(0.3f, 0.3f, -std::sqrt(0.07f)) / 0.5f},
        SphereCastCase{"BoxPassedByTheCorner", UnitBox, {0.9f, 0.9f, 0}, 0.5f, false, 0, {}, {}},
        SphereCastCase{"SphereCentre", Ball, {0, 0, 0}, 0.5f, true, 8.5f, {0, 0, 9}, {0, 0, -1}},
        SphereCastCase{"SphereSide", Ball, {1.2f, 0, 0}, 0.5f, true, 9.1f, {0.8f, 0, 9.4f}, {0.8f, 0, -0.6f}},
        SphereCastCase{"SphereMissed", Ball, {1.6f, 0, 0}, 0.5f, false, 0, {}, {}},
        SphereCastCase{"CapsuleSide", Pipe, {1.4f, 0, 0}, 0.25f, true, 9.25f, {1.4f, 0, 9.5f}, {0, 0, -1}},
        SphereCastCase{"CapsuleCap", Pipe, {2.0f, 0, 0}, 0.25f, true, 10 - std::sqrt(0.3125f),
                       Vec3(1.5f, 0, 10) + Vec3(0.5f, 0, -std::sqrt(0.3125f)) / 0.75f * 0.5f,
                       Vec3(0.5f, 0, -std::sqrt(0.3125f)) / 0.75f},
        SphereCastCase{"CapsuleMissedPastTheCap", Pipe, {2.3f, 0, 0}, 0.25f, false, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A deterministic sequence for the sweeps below.
struct Lcg {
    uint32_t state = 7;
    float Next(float lo, float hi) {
        // Unsigned overflow wraps, which is the generator's modulus. The upper 24 bits fit a float
        // exactly, so the fraction below stays under 1.
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// The same turned box twice: as a box, swept in closed form, and as the hull of a scaled cube, swept
// by Bullet's general convex cast. The hull's edges are rounded by about a hundredth.
TEST(SphereCasts, AgreeWithBulletsConvexCastOnATurnedBox) {
    ::Test::Harness h(::Test::PhysicsFixture());
    const Vec3 half{1, 0.5f, 1.5f};
    const Engine::Quat turn = Engine::QuatFromEuler({20, 35, 10});
    GameObject* box = ::Test::MakeBox("Box", {0, 0, 0}, half * 2.0f);
    box->transform()->SetRotation(turn);
    // Both shapes fill the same space, so separate layers are what lets each cast below pick one
    // of them.
    box->SetLayer(8);
    GameObject* hull = GameObject::Create("Hull");
    hull->transform()->SetRotation(turn);
    hull->transform()->SetLocalScale(half * 2.0f);
    hull->SetLayer(9);
    hull->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Cube);
    hull->AddComponent<Engine::MeshCollider>();
    Physics::SyncTransforms();

    Lcg random;
    for (int i = 0; i < 300; ++i) {
        // The aim lies inside the half extents and the start is 6 from the centre, while a corner
        // is only about 1.87 away. Each cast therefore starts clear of the shape and must hit,
        // even at radius 0.6.
        const Vec3 aim{random.Next(-0.9f, 0.9f), random.Next(-0.4f, 0.4f), random.Next(-1.4f, 1.4f)};
        const Vec3 from = glm::normalize(Vec3(random.Next(-1, 1), random.Next(-1, 1), random.Next(-1, 1))) * 6.0f;
        const float radius = random.Next(0.05f, 0.6f);
        SCOPED_TRACE(i);
        RaycastHit exact, general;
        ASSERT_TRUE(Physics::SphereCast(from, radius, turn * aim - from, exact, 20, Engine::LayerMask{1u << 8}));
        ASSERT_TRUE(Physics::SphereCast(from, radius, turn * aim - from, general, 20, Engine::LayerMask{1u << 9}));
        EXPECT_NEAR(exact.distance, general.distance, 0.03f);
        EXPECT_LT(glm::length(exact.point - general.point), 0.06f);
        EXPECT_GT(glm::dot(exact.normal, general.normal), 0.95f);
    }
}

}  // namespace
