// Pools switch the same bullets off and on all the time: each comes back as a fresh one would,
// wherever it is put and with the shape it has then.
#include "PhysicsKit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Physics;
using Engine::Vec3;

namespace {

// Each bullet has the same name, so log entries cannot tell two of them apart; a test with two
// bullets has to compare the whole list.
GameObject* MakeBullet(Vec3 at) {
    GameObject* go = GameObject::Create("Bullet");
    go->transform()->SetPosition(at);
    auto* sphere = go->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);
    ::Test::MakeKinematic(go);
    ::Test::Log(go);
    return go;
}

TEST(Pooling, ABulletBackFromThePoolIsFoundWhereItIsPutAndHearsItsGatesAgain) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("Gate", {0, 0, 5}, {2, 2, 0.5f}, true);
    GameObject* bullet = MakeBullet({0, 0, 5});
    ::Test::FixedStep(h, 2);
    // Just the first entry is compared, because the second of the two steps may add a Stay after
    // the Enter.
    EXPECT_EQ(::Test::HookLog::Take().front(), "Bullet.OnTriggerEnter(Gate)");
    const auto* collider = bullet->GetComponent<Engine::Collider>();

    bullet->SetActive(false);
    EXPECT_EQ(::Test::HookLog::Take(), std::vector<std::string>{}) << "a switched-off bullet hears nothing";
    ::Test::FixedStep(h);
    // The bullet was at this very point, so a collider left behind in the world would make the
    // count 2.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f).size(), 1u) << "only the gate is left there";

    bullet->transform()->SetPosition({0, 0, 20});
    bullet->SetActive(true);
    EXPECT_EQ(collider->attachedRigidbody(), bullet->GetComponent<Engine::Rigidbody>());
    Engine::RaycastHit hit;
    // No step runs between switching on and this ray, so the collider must be back at its new
    // place at once. The ray starts at z = 15, beyond the gate at 5, and can meet only the bullet.
    ASSERT_TRUE(Physics::Raycast({0, 0, 15}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, collider);
    ::Test::HookLog::Take();
    bullet->transform()->SetPosition({0, 0, 5});
    ::Test::FixedStep(h);
    EXPECT_EQ(::Test::HookLog::Take().front(), "Bullet.OnTriggerEnter(Gate)");
}

TEST(Pooling, AShapeChangedWhileSwitchedOffIsTheShapeThatComesBack) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* bullet = MakeBullet({0, 0, 5});
    ::Test::FixedStep(h);
    bullet->SetActive(false);
    bullet->GetComponent<Engine::SphereCollider>()->SetRadius(1.0f);
    bullet->SetActive(true);
    // The ray runs 0.8 beside the centre: the old radius of 0.2 would be missed, the new one of
    // 1.0 is hit.
    EXPECT_TRUE(Physics::Raycast({0.8f, 0, 0}, {0, 0, 1})) << "the larger sphere is hit";
    bullet->SetActive(false);
    bullet->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    bullet->SetActive(true);
    // Half scale turns the radius of 1.0 into 0.5, so a ray at 0.8 passes by while one at 0.3
    // still hits.
    EXPECT_FALSE(Physics::Raycast({0.8f, 0, 0}, {0, 0, 1})) << "and scaled down";
    EXPECT_TRUE(Physics::Raycast({0.3f, 0, 0}, {0, 0, 1}));
}

TEST(Pooling, ADynamicBodyBackFromThePoolStartsAtRest) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 10, 0});
    ball->AddComponent<Engine::SphereCollider>();
    auto* rb = ball->AddComponent<Engine::Rigidbody>();
    ::Test::FixedStep(h, 20);
    // Twenty steps are 0.4 s, and free fall gives about -3.9 by then, so -1 leaves a wide margin
    // while proving that the ball was moving.
    ASSERT_LT(rb->velocity().y, -1.0f);
    ball->SetActive(false);
    // Written while the body is switched off, so the value must be kept until it comes back.
    rb->SetVelocity({0, 0, 0});
    ball->transform()->SetPosition({0, 10, 0});
    ball->SetActive(true);
    ::Test::FixedStep(h);
    // One step gives -0.196; any rest of the earlier speed of about -3.9 would show far outside
    // the tolerance.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-3f) << "one step of falling, nothing carried over";
    EXPECT_LT(ball->transform()->position().y, 10.0f);
}

// The shipped bullets fly with their collider off: the body alone must still move, and a collider
// switched on later must make it solid again.
TEST(Pooling, ABodyWithItsColliderOffStillFliesAndMeetsWallsOnceItIsOn) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* wall = ::Test::MakeBox("Wall", {0, 0, 6}, {4, 4, 0.5f});
    ::Test::Log(wall);
    GameObject* bullet = GameObject::Create("Bullet");
    auto* sphere = bullet->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetEnabled(false);
    auto* rb = bullet->AddComponent<Engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 10});
    ::Test::FixedStep(h, 10);
    // Ten steps of 0.02 s at speed 10 cover 2 units, and without gravity the path stays on the z
    // axis.
    EXPECT_NEAR(bullet->transform()->position().z, 2.0f, 1e-3f);
    // From z = -1 a length of 4 ends at z = 3, short of the wall, so a hit could only be the
    // bullet itself.
    EXPECT_FALSE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, 4.0f)) << "nothing to hit while its collider is off";

    sphere->SetEnabled(true);
    ::Test::FixedStep(h);
    Engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit, 4.0f));
    EXPECT_EQ(hit.collider, sphere);
    ::Test::HookLog::Take();
    ::Test::FixedStep(h, 30);
    // Unhindered, thirty steps would carry the bullet 6 units, from about 2.2 to 8.2, so it must
    // meet the wall within them.
    const std::vector<std::string> heard = ::Test::HookLog::Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "Wall.OnCollisionEnter(Bullet)");
    // The near face of the wall is at 5.75, and a solid sphere of radius 0.2 should have its
    // centre held near 5.55.
    EXPECT_LT(bullet->transform()->position().z, 5.8f) << "stopped by the wall";

    sphere->SetEnabled(false);
    // The wall has taken the bullet's speed, so it is set again; ten steps then cover 2 units,
    // enough to get past 6.5.
    rb->SetVelocity({0, 0, 10});
    ::Test::FixedStep(h, 10);
    EXPECT_GT(bullet->transform()->position().z, 6.5f) << "through the wall once its collider is off again";
}

TEST(Pooling, DestroyingASwitchedOffColliderOrBodyLeavesTheWorldSound) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* bullet = MakeBullet({0, 0, 5});
    ::Test::FixedStep(h);
    bullet->SetActive(false);
    Engine::Destroy(bullet);
    ::Test::FixedStep(h, 2);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // A new bullet in the same place shows that the world still takes in and finds colliders after
    // the destruction.
    GameObject* again = MakeBullet({0, 0, 5});
    ::Test::FixedStep(h);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // This time the components are disabled and destroyed one by one, the body before its
    // collider, while the object itself stays alive.
    again->GetComponent<Engine::Rigidbody>()->SetEnabled(false);
    again->GetComponent<Engine::Collider>()->SetEnabled(false);
    Engine::Destroy(again->GetComponent<Engine::Rigidbody>());
    Engine::Destroy(again->GetComponent<Engine::Collider>());
    ::Test::FixedStep(h);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// A pool may move a bullet, switch it off and on again, or destroy it, all between two steps: the
// step must still find the pairs of the one that came back and nothing of the one that is gone.
TEST(Pooling, BulletsMovedThenSwitchedOffAndOnOrDestroyedBetweenStepsAreFoundOrForgotten) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("Gate", {0, 0, 5}, {2, 2, 0.5f}, true);
    GameObject* back = MakeBullet({0, 0, 0});
    GameObject* gone = MakeBullet({3, 0, 0});
    ::Test::FixedStep(h);
    ::Test::HookLog::Take();
    back->transform()->SetPosition({0, 0, 5});
    back->SetActive(false);
    back->SetActive(true);
    // This place is inside the gate, which reaches to x = 1, so a destroyed bullet still known to
    // the step would add a second Enter.
    gone->transform()->SetPosition({0.5f, 0, 5});
    Engine::Destroy(gone);
    ::Test::FixedStep(h);
    EXPECT_EQ(::Test::HookLog::Take(), std::vector<std::string>{"Bullet.OnTriggerEnter(Gate)"});
    back->transform()->SetPosition({0, 0, 9});
    ::Test::FixedStep(h);
    // A single Exit shows that switching off and on left one pair with the gate, not two.
    EXPECT_EQ(::Test::HookLog::Take(), std::vector<std::string>{"Bullet.OnTriggerExit(Gate)"});
}

}  // namespace
