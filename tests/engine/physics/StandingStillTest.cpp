// The step looks only at colliders and bodies whose transforms changed and at bodies that may still
// be moving: whatever way an object comes back or goes, nothing that moved may be missed.
#include "PhysicsKit.h"
#include "engine/physics/Physics.h"
#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Physics;
using Engine::Vec3;

namespace {

bool HitAt(float x) { return Physics::Raycast({x, 0, 0}, {0, 0, 1}); }

void MoveBy(GameObject* go, float x) {
    go->transform()->SetLocalPosition(go->transform()->localPosition() + Vec3(x, 0, 0));
}

// A box at z 5 that code moves along x, and the component that is switched off while it moves.
struct Piece {
    GameObject* moved;
    Engine::Component* switched;
};

struct SwitchCase {
    const char* name;
    std::function<Piece()> make;
};

class SwitchedOffWhileMoving : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchedOffWhileMoving, ComesBackWhereItIsAndFollowsLaterMoves) {
    ::Test::Harness h(::Test::PhysicsFixture());
    const Piece piece = GetParam().make();
    ::Test::FixedStep(h);
    ASSERT_TRUE(HitAt(0));
    piece.switched->SetEnabled(false);
    MoveBy(piece.moved, 10);
    ::Test::FixedStep(h);
    MoveBy(piece.moved, 10);
    piece.switched->SetEnabled(true);
    ::Test::FixedStep(h);
    EXPECT_TRUE(HitAt(20));
    MoveBy(piece.moved, 10);
    ::Test::FixedStep(h);
    EXPECT_FALSE(HitAt(20));
    EXPECT_TRUE(HitAt(30));
}

Piece ChildOfKinematicBody(bool trigger, bool switchBody) {
    GameObject* body = GameObject::Create("Body");
    auto* rb = ::Test::MakeKinematic(body);
    GameObject* part = ::Test::MakeBox("Part", {0, 0, 5}, {1, 1, 1}, trigger);
    part->transform()->SetParent(body->transform());
    if (switchBody) return {body, rb};
    return {part, part->GetComponent<Engine::Collider>()};
}

INSTANTIATE_TEST_SUITE_P(
    Physics, SwitchedOffWhileMoving,
    testing::Values(SwitchCase{"StaticCollider",
                               [] {
                                   GameObject* box = ::Test::MakeBox("Box", {0, 0, 5});
                                   return Piece{box, box->GetComponent<Engine::Collider>()};
                               }},
                    SwitchCase{"SolidOfABody", [] { return ChildOfKinematicBody(false, false); }},
                    SwitchCase{"TriggerOfABody", [] { return ChildOfKinematicBody(true, false); }},
                    SwitchCase{"BodyUnderItsCollider", [] { return ChildOfKinematicBody(false, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A bullet that flies into a gate and, hearing it, moves its magazine away and has it destroyed:
// both transforms changed after the step and are gone before the next one.
TEST(StandingStill, ObjectsMovedThenDestroyedInAHookLeaveNothingBehind) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::HookLog::Take();
    ::Test::MakeBox("Gate", {0, 0, 5}, {2, 2, 0.5f}, true);
    GameObject* magazine = GameObject::Create("Magazine");
    GameObject* bullet = ::Test::MakeBox("Bullet", {0, 0, 2}, {0.2f, 0.2f, 0.2f});
    bullet->transform()->SetParent(magazine->transform());
    ::Test::MakeKinematic(bullet);
    ::Test::Log(bullet)->react = [magazine](const std::string&) {
        MoveBy(magazine, 10);
        Engine::Destroy(magazine);
    };
    ::Test::FixedStep(h);
    bullet->transform()->SetPosition({0, 0, 5});
    ::Test::FixedStep(h, 3);
    EXPECT_EQ(::Test::HookLog::Take(), std::vector<std::string>{"Bullet.OnTriggerEnter(Gate)"});
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 5}, 1.0f).size(), 0u);
}

// A kinematic crate on a floor, moved once: contacts carry the crate's velocity before each step,
// which Bullet works out from the move in the step that follows it and back to rest in the next.
TEST(StandingStill, AKinematicBodyMovedOnceReportsItsVelocityForOneStepOnly) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* floor = ::Test::MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = ::Test::MakeBox("Crate", {0, 0.49f, 0});
    ::Test::MakeKinematic(crate);
    ::Test::HookLog* floorLog = ::Test::Log(floor);
    ::Test::FixedStep(h, 5);
    MoveBy(crate, 0.1f);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        ::Test::FixedStep(h);
        seen.push_back(floorLog->lastCollision.relativeVelocity.x);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 0.1f / 0.02f, 0, 0, 0}));
}

// The islands are built from the contacts with a dynamic side only: a ball asleep on a kinematic
// lift among standing kinematic crates must still be woken and carried when the lift rises.
TEST(StandingStill, ABallAsleepOnAKinematicLiftRisesWithIt) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* lift = ::Test::MakeBox("Lift", {0, -0.5f, 0}, {4, 1, 4});
    ::Test::MakeKinematic(lift);
    for (float x : {-3.0f, 3.0f}) ::Test::MakeKinematic(::Test::MakeBox("Crate", {x, -0.5f, 0}, {2, 1, 4}));
    GameObject* ball = ::Test::MakeBox("Ball", {0, 0.5f, 0});
    ball->AddComponent<Engine::Rigidbody>();
    ::Test::FixedStep(h, 200);  // long enough to fall asleep
    const float rest = ball->transform()->position().y;
    ASSERT_NEAR(rest, 0.5f, 0.05f);
    for (int i = 0; i < 25; ++i) {
        lift->transform()->SetPosition(lift->transform()->position() + Vec3(0, 0.02f, 0));
        ::Test::FixedStep(h);
    }
    EXPECT_NEAR(ball->transform()->position().y, rest + 0.5f, 0.05f);
}

}  // namespace
