/*
 * Tests two small runner parts in hand-built scenes, with no level loaded. ForwardLooker has to
 * hold one world orientation under a turning parent, and ConnectionSelectSystem picks the spline a
 * follower continues on at a junction. Each test creates its harness before the objects that live
 * in it.
 */
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include "game/runner/ConnectionSelectSystem.h"
#include "game/runner/ForwardLooker.h"
#include "tests/engine/spline/SplineKit.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace RunnerTest {
namespace {

using Corvane::Game::ConnectionSelectSystem;

TEST(ForwardLooker, KeepsOneWorldOrientationWhileItsParentTurns) {
    ::Test::Harness h;
    Engine::GameObject* parent = Engine::GameObject::Create("Turning");
    Engine::GameObject* child = Engine::GameObject::Create("Looker");
    child->transform()->SetParent(parent->transform(), false);
    child->AddComponent<Corvane::Game::ForwardLooker>();
    const Engine::Quat expected = Engine::QuatFromEuler({0, 0, 1});
    for (Engine::Vec3 turn : {Engine::Vec3{0, 90, 0}, Engine::Vec3{30, -45, 10}, Engine::Vec3{0, 0, 0}}) {
        parent->transform()->SetEulerAngles(turn);
        // The looker corrects itself during a frame, so the check needs a step after each turn.
        h.Step();
        // A quaternion and its negative are the same rotation, so only the size of the dot product
        // counts.
        EXPECT_NEAR(std::abs(glm::dot(child->transform()->rotation(), expected)), 1, 1e-5f);
    }
}

// A straight line along +Z whose control point 1 (z = 10) meets a branch to the right, and a follower
// with the runner's selector on the line.
struct Junction {
    Engine::SplinePath* main = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, false, "Main");
    Engine::SplinePath* branch = ::Test::MakePath({{0, 0, 10}, {10, 0, 10}}, false, "Branch");
    Engine::SplineFollower* follower = nullptr;
    ConnectionSelectSystem* selector = nullptr;
    explicit Junction(int32_t index) {
        auto* connection = Engine::GameObject::Create("Junction")->AddComponent<Engine::SplineConnection>();
        // The selector's index refers to this order: 0 is the main line's control point 1, and 1
        // is the start of the branch.
        connection->SetPoints({{main, 1}, {branch, 0}});
        Engine::GameObject* runner = Engine::GameObject::Create("Runner");
        follower = runner->AddComponent<Engine::SplineFollower>();
        follower->SetPath(main);
        Engine::GameObject* systems = Engine::GameObject::Create("Connection Select System");
        // The selector sits on a child object, while the follower it steers is on the runner
        // itself.
        systems->transform()->SetParent(runner->transform(), false);
        selector = systems->AddComponent<ConnectionSelectSystem>();
        selector->m_ConnectionIndex = index;
    }
};

TEST(ConnectionSelectSystem, SendsTheFollowerOnAlongTheConnectionsPointAtItsIndex) {
    struct Case {
        int32_t index;
        bool branches;
        bool warns;
    } cases[] = {{1, true, false}, {0, false, false}, {2, false, true}, {-1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ::Test::Harness h;
        Junction j(c.index);
        // Travelling 13 carries the follower past the junction at z = 10, so the choice has been
        // made by the time the path is read.
        j.follower->Travel(13);
        EXPECT_EQ(j.follower->path(), c.branches ? j.branch : j.main);
        bool warned = false;
        // Only a warning that names the field counts, so unrelated log lines cannot satisfy or
        // spoil the check.
        for (const auto& line : h.log())
            warned = warned || (line.type == Engine::LogType::Warning &&
                                line.condition.find("m_ConnectionIndex") != std::string::npos);
        EXPECT_EQ(warned, c.warns);
    }
}

}  // namespace
}  // namespace RunnerTest
