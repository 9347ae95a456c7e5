// A body without a solid collider is moved by the engine itself rather than by Bullet: it must move
// as the same body with a solid collider does where nothing is in its way, and land where the step
// puts it whatever its parents do.
#include "PhysicsKit.h"
#include "engine/physics/SphereCollider.h"
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

using Engine::ForceMode;
using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Vec3;

namespace {

struct Motion {
    const char* name;
    bool gravity;
    float drag, angularDrag;
    Vec3 velocity, angularVelocity;
    Vec3 push;  // a force every tenth step
};

Rigidbody* MakeBody(const Motion& m, Vec3 at, bool solid) {
    GameObject* go = GameObject::Create(solid ? "Solid" : "Free");
    go->transform()->SetPosition(at);
    if (solid) go->AddComponent<Engine::SphereCollider>()->SetRadius(0.1f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(m.gravity);
    rb->SetDrag(m.drag);
    rb->SetAngularDrag(m.angularDrag);
    rb->SetVelocity(m.velocity);
    rb->SetAngularVelocity(m.angularVelocity);
    return rb;
}

class FreeBodies : public testing::TestWithParam<Motion> {};

TEST_P(FreeBodies, MoveAsBodiesWithASolidColliderFarFromEverything) {
    ::Test::Harness h(::Test::PhysicsFixture());
    const Motion& m = GetParam();
    // Side by side: the free body has nothing the solid one could meet.
    Rigidbody* solid = MakeBody(m, {1, 2, 3}, true);
    Rigidbody* free = MakeBody(m, {1, 2, 3}, false);
    for (int step = 0; step < 200; ++step) {
        if (step % 10 == 0 && m.push != Vec3(0)) {
            solid->AddForce(m.push, ForceMode::Force);
            free->AddForce(m.push, ForceMode::Force);
        }
        ::Test::FixedStep(h);
        ASSERT_NEAR(glm::length(solid->transform()->position() - free->transform()->position()), 0, 1e-4f)
            << "step " << step;
        ASSERT_NEAR(glm::length(solid->velocity() - free->velocity()), 0, 1e-4f) << "step " << step;
        ASSERT_NEAR(std::abs(glm::dot(solid->transform()->rotation(), free->transform()->rotation())), 1, 1e-5f)
            << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, FreeBodies,
                         testing::Values(Motion{"Falling", true, 0, 0, {0, 0, 25}, {0, 0, 0}, {0, 0, 0}},
                                         Motion{"Dragged", false, 0.5f, 0, {3, 1, 2}, {0, 0, 0}, {0, 0, 0}},
                                         Motion{"Pushed", true, 0, 0, {0, 2, 10}, {0, 0, 0}, {40, 0, -20}},
                                         Motion{"Spinning", false, 0, 0.3f, {1, 0, 0}, {0, 2, 1}, {0, 0, 0}},
                                         // Slow enough for Bullet to put it to sleep, which stops it.
                                         Motion{"Drifting", false, 0, 0, {0.1f, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreeBodies, ASleepingBodyStopsAndAPushWakesIt) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Rigidbody* rb = MakeBody({"", false, 0, 0, {0.1f, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Vec3(0), false);
    ::Test::FixedStep(h, 150);
    EXPECT_EQ(rb->velocity(), Vec3(0));
    const Vec3 resting = rb->transform()->position();
    ::Test::FixedStep(h, 10);
    EXPECT_EQ(rb->transform()->position(), resting);
    rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    ::Test::FixedStep(h, 10);
    EXPECT_NEAR(rb->transform()->position().z - resting.z, 10 * 0.02f * 3, 1e-4f);
}

// Bodies of one pool share a parent. A body may carry others: one stepped before it is carried along
// by its move as well, one stepped after it lands where the step put it.
TEST(FreeBodies, LandWhereTheStepPutsThemUnderTurnedScaledAndMovingParents) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* pool = GameObject::Create("Pool");
    pool->transform()->SetPosition({5, 1, -2});
    pool->transform()->SetRotation(Engine::QuatFromEuler({0, 90, 0}));
    pool->transform()->SetLocalScale({2, 2, 2});
    auto place = [](const char* name, GameObject* parent, Vec3 at) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        go->transform()->SetPosition(at);
        return go;
    };
    struct Flight {
        Rigidbody* body;
        Vec3 start, travel;  // per second
    };
    std::vector<Flight> flights;
    auto fly = [&](GameObject* go, Vec3 velocity, Vec3 carried = Vec3(0)) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity(velocity);
        flights.push_back({rb, go->transform()->position(), velocity + carried});
    };
    const Vec3 carrierVelocity(-2, 1, 0);
    fly(place("Pooled", pool, {0, 0, 0}), {0, 0, 4});
    fly(place("PooledToo", pool, {1, 2, 3}), {3, 0, 1});
    GameObject* carrier = place("Carrier", nullptr, {1, 2, 3});
    fly(place("Before", carrier, {1, 3, 3}), {0, -3, 1}, carrierVelocity);
    fly(carrier, carrierVelocity);
    fly(place("After", carrier, {2, 2, 4}), {1, 0, -1});
    ::Test::FixedStep(h, 25);
    for (const Flight& f : flights) {
        const Vec3 expected = f.start + f.travel * (25 * 0.02f);
        EXPECT_NEAR(glm::length(f.body->transform()->position() - expected), 0, 1e-3f) << f.body->name();
    }
}

}  // namespace
