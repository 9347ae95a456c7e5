/*
 * Tests how a follower moves along spline paths: at constant speed over time, by a given length,
 * beside the path, past its ends and across connections to other paths. Tests about speed, time
 * scale and switching off step the harness; end and junction tests mostly set the speed to zero
 * and call Travel, which moves the follower at once and gives exact numbers. At a connection, a
 * selector component on the follower's object or on a child decides which control point to
 * continue from.
 */
#include "SplineKit.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include <gtest/gtest.h>

using Engine::SplineDirection;
using Engine::SplineEndMode;
using Engine::SplineFollower;
using Engine::SplinePath;
using Engine::Vec3;

namespace {

// Needs a running harness. Pass speed 0 when the test moves the follower itself with Travel or
// SetDistance.
SplineFollower* MakeFollower(SplinePath* path, float speed, const std::string& name = "Rider") {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    auto* f = go->AddComponent<SplineFollower>();
    f->SetPath(path);
    f->SetSpeed(speed);
    return f;
}

// Continues on the connection's point at a fixed position of its list, and notes each question.
class PickByIndex final : public Engine::SplineConnectionSelector {
    VR_COMPONENT(PickByIndex)
public:
    Engine::SplineControlPointRef SelectConnectedControlPoint(SplineFollower& caller, const Engine::SplineConnection& c,
                                                              const Engine::SplineControlPointRef& current) override {
        asked.push_back(current);
        // The selector may sit on a child object, so the follower is looked up through the
        // parents.
        EXPECT_EQ(&caller, gameObject()->GetComponentInParent<SplineFollower>());
        // The at call throws when index lies outside the connection's list, so a wrong index shows
        // up at once.
        return c.points().at(index);
    }
    int index = 0;
    std::vector<Engine::SplineControlPointRef> asked;
};

TEST(SplineFollower, MovesAtConstantSpeedAlongACurvedPath) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath(::Test::SCurve());
    SplineFollower* f = MakeFollower(path, 9);
    Vec3 last = f->transform()->position();
    // Ends one unit before the path does, so that no step is cut short by the end. The frame limit
    // stops the loop should the follower not move.
    for (int frame = 0; frame < 200 && f->distance() < path->length() - 1; ++frame) {
        h.Step();
        const Vec3 now = f->transform()->position();
        // Measures the straight line between two positions, which on a curve is slightly shorter
        // than the way travelled. The tolerance of one percent of a step leaves room for that.
        EXPECT_NEAR(glm::length(now - last), 9 * ::Test::Harness::kFrame, 0.01 * 9 * ::Test::Harness::kFrame)
            << "frame " << frame;
        last = now;
    }
}

TEST(SplineFollower, FollowsInScaledTimeFacingAlongThePath) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 100}});
    // Turns the path's own +Z to the world's +X. One second at speed 6 and half time scale gives 3
    // units, hence the expected position (3, 0, 0).
    path->transform()->SetEulerAngles({0, 90, 0});
    SplineFollower* f = MakeFollower(path, 6);
    Engine::Time::SetTimeScale(0.5f);
    h.StepSeconds(1);
    EXPECT_NEAR(f->distance(), 3, 1e-3);
    ::Test::ExpectNear(f->transform()->position(), {3, 0, 0}, 1e-3f);
    ::Test::ExpectNear(f->transform()->forward(), {1, 0, 0}, 1e-4f);
    // The scale is set through a static call and does not belong to this follower, so it is put
    // back.
    Engine::Time::SetTimeScale(1);
}

TEST(SplineFollower, TravelsBackwardWhileStillFacingForward) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 100}});
    SplineFollower* f = MakeFollower(path, 6);
    f->SetDistance(50);
    f->SetDirection(SplineDirection::Backward);
    h.StepSeconds(1);
    // 50 - 6 = 44 after a second backward; half a second forward then adds 3 and gives 47.
    // Direction changes the way of travel, not the facing, which stays along +Z.
    EXPECT_NEAR(f->distance(), 44, 1e-3);
    ::Test::ExpectNear(f->transform()->forward(), {0, 0, 1}, 1e-5f);
    f->SetDirection(SplineDirection::Forward);
    h.StepSeconds(0.5);
    EXPECT_NEAR(f->distance(), 47, 1e-3);
}

TEST(SplineFollower, SwitchedOffItLeavesItsObjectWhereItIs) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 100}});
    SplineFollower* f = MakeFollower(path, 6);
    h.StepSeconds(1);
    // Tries both ways of switching off, the follow flag and the component itself. Time spent off
    // is not made up later: two of the four seconds count, so z ends at 2 * 6 = 12.
    f->SetFollow(false);
    h.StepSeconds(1);
    EXPECT_NEAR(f->transform()->position().z, 6, 1e-3);
    f->SetFollow(true);
    f->SetEnabled(false);
    h.StepSeconds(1);
    EXPECT_NEAR(f->transform()->position().z, 6, 1e-3);
    f->SetEnabled(true);
    h.StepSeconds(1);
    EXPECT_NEAR(f->transform()->position().z, 12, 1e-3);
}

TEST(SplineFollower, OffsetRadiusAndAngleTurnAboutThePath) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    SplineFollower* f = MakeFollower(path, 0);
    f->SetDistance(5);
    // At angle 0 the radius points up, 90 degrees turns it to +X and -90 to -X. Each setter moves
    // the object at once, with no Step in between.
    f->SetOffsetRadius(2);
    ::Test::ExpectNear(f->transform()->position(), {0, 2, 5}, 1e-4f);
    f->SetOffsetAngle(90);
    ::Test::ExpectNear(f->transform()->position(), {2, 0, 5}, 1e-4f);
    f->SetOffsetAngle(-90);
    ::Test::ExpectNear(f->transform()->position(), {-2, 0, 5}, 1e-4f);
}

struct EndCase {
    // Also becomes part of the test's name, so it must be unique and hold nothing but letters and
    // digits.
    const char* name;
    SplineEndMode mode;
    SplineDirection direction;
    float start;          // distance on a 10-unit line
    float travel;         // units
    float distance;       // where it ends up
    SplineDirection after;
};

// GoogleTest finds this by its name and argument type, and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SplineFollowerEnd : public testing::TestWithParam<EndCase> {};

TEST_P(SplineFollowerEnd, AnOpenPathsEndStopsLoopsOrTurnsTheFollower) {
    ::Test::Harness h;
    const EndCase& c = GetParam();
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    SplineFollower* f = MakeFollower(path, 0);
    f->SetEndMode(c.mode);
    f->SetDirection(c.direction);
    // Set after mode and direction, so that Travel starts from a fully prepared follower.
    f->SetDistance(c.start);
    f->Travel(c.travel);
    EXPECT_NEAR(f->distance(), c.distance, 1e-4);
    EXPECT_EQ(f->direction(), c.after);
    EXPECT_NEAR(f->transform()->position().z, c.distance, 1e-4);
}

// On the 10-unit line, looping wraps the distance: 8 + 5 = 13 becomes 3, 2 - 5 = -3 becomes 7, and
// 35 is three rounds plus 5. Ping-pong folds it back: 13 is 3 past the end, so 7 and now backward.
// 25 is 10 out, 10 back and 5 out again, so the follower ends at 5 facing its first direction.
INSTANTIATE_TEST_SUITE_P(
    Table, SplineFollowerEnd,
    testing::Values(EndCase{"StopForward", SplineEndMode::Stop, SplineDirection::Forward, 8, 5, 10, SplineDirection::Forward},
                    EndCase{"StopBackward", SplineEndMode::Stop, SplineDirection::Backward, 2, 5, 0, SplineDirection::Backward},
                    EndCase{"LoopForward", SplineEndMode::Loop, SplineDirection::Forward, 8, 5, 3, SplineDirection::Forward},
                    EndCase{"LoopBackward", SplineEndMode::Loop, SplineDirection::Backward, 2, 5, 7, SplineDirection::Backward},
                    EndCase{"LoopManyTimesInOneStep", SplineEndMode::Loop, SplineDirection::Forward, 0, 35, 5, SplineDirection::Forward},
                    EndCase{"PingPongAtTheEnd", SplineEndMode::PingPong, SplineDirection::Forward, 8, 5, 7, SplineDirection::Backward},
                    EndCase{"PingPongAtTheStart", SplineEndMode::PingPong, SplineDirection::Backward, 2, 5, 3, SplineDirection::Forward},
                    EndCase{"PingPongThereAndBack", SplineEndMode::PingPong, SplineDirection::Forward, 0, 25, 5, SplineDirection::Forward}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(SplineFollower, GoesRoundAClosedPathWhateverTheEndMode) {
    ::Test::Harness h;
    SplinePath* loop = ::Test::MakePath({{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {-10, 0, 10}}, true);
    SplineFollower* f = MakeFollower(loop, 0);
    // Stop would hold the follower at the end of an open path. A closed one has no end, so length
    // + 2 comes out at 2, and 4 units backward from there cross the start to length - 2.
    f->SetEndMode(SplineEndMode::Stop);
    f->Travel(loop->length() + 2);
    EXPECT_NEAR(f->distance(), 2, 1e-3);
    f->SetDirection(SplineDirection::Backward);
    f->Travel(4);
    EXPECT_NEAR(f->distance(), loop->length() - 2, 1e-3);
}

// Holds plain pointers and deletes nothing, so it is valid no longer than the harness the objects
// were created under.
struct Junction {
    SplinePath* main;
    SplinePath* branch;
    Engine::SplineConnection* connection;
};

// A straight main line along +Z; at its control point 1 (z = 10) a branch leaves to the right.
Junction MakeJunction() {
    Junction j;
    j.main = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, false, "Main");
    j.branch = ::Test::MakePath({{0, 0, 10}, {10, 0, 10}}, false, "Branch");
    j.connection = Engine::GameObject::Create("Junction")->AddComponent<Engine::SplineConnection>();
    // Each entry pairs a path with the number of its control point. The order matters to
    // PickByIndex: 0 stays on the main line, 1 takes the branch.
    j.connection->SetPoints({{j.main, 1}, {j.branch, 0}});
    return j;
}

TEST(SplineFollower, TakesTheBranchItsSelectorChooses) {
    ::Test::Harness h;
    Junction j = MakeJunction();
    SplineFollower* f = MakeFollower(j.main, 0);
    auto* selector = f->gameObject()->AddComponent<PickByIndex>();
    selector->index = 1;
    // 10 units lead to the junction, and the remaining 3 are left for whichever path is chosen.
    f->Travel(13);
    // The selector is asked once for the passage, and is told the point being passed on the path
    // the follower arrives on.
    ASSERT_EQ(selector->asked.size(), 1u);
    EXPECT_EQ(selector->asked[0], (Engine::SplineControlPointRef{j.main, 1}));
    EXPECT_EQ(f->path(), j.branch);
    // The three units beyond the junction are travelled on the branch.
    ::Test::ExpectNear(f->transform()->position(), {3, 0, 10}, 1e-3f);
    ::Test::ExpectNear(f->transform()->forward(), {1, 0, 0}, 1e-4f);
}

TEST(SplineFollower, AConnectionAtAPathsEndComesBeforeTheEndMode) {
    ::Test::Harness h;
    SplinePath* first = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}}, false, "First");
    SplinePath* second = ::Test::MakePath({{0, 0, 10}, {0, 0, 30}}, false, "Second");
    Engine::GameObject::Create("Joint")->AddComponent<Engine::SplineConnection>()->SetPoints({{first, 1}, {second, 0}});
    SplineFollower* f = MakeFollower(first, 0);
    f->SetEndMode(SplineEndMode::PingPong);
    f->gameObject()->AddComponent<PickByIndex>()->index = 1;
    // 10 units on the first path and 4 on the second give z = 14. Had the end mode come first, the
    // follower would have turned round and stood at z = 6.
    f->Travel(14);
    EXPECT_EQ(f->path(), second);
    EXPECT_EQ(f->direction(), SplineDirection::Forward);
    EXPECT_NEAR(f->transform()->position().z, 14, 1e-3);
}

TEST(SplineFollower, StaysOnItsPathWhenTheSelectorSaysSoOrThereIsNone) {
    ::Test::Harness h;
    Junction j = MakeJunction();
    SplineFollower* plain = MakeFollower(j.main, 0, "Plain");
    // Without a selector a connection changes nothing, and the follower passes straight through to
    // 13.
    plain->Travel(13);
    EXPECT_EQ(plain->path(), j.main);
    EXPECT_NEAR(plain->distance(), 13, 1e-3);

    SplineFollower* f = MakeFollower(j.main, 0, "Asking");
    auto* selector = f->gameObject()->AddComponent<PickByIndex>();
    // Picks the main line's own point, so being asked and staying give the same result as not
    // being asked.
    selector->index = 0;
    f->Travel(13);
    EXPECT_EQ(f->path(), j.main);
    EXPECT_NEAR(f->distance(), 13, 1e-3);
    // Passing the junction again going back asks again, once.
    f->SetDirection(SplineDirection::Backward);
    // 13 - 6 = 7 lies below the junction at 10, so this trip passes it a second time.
    f->Travel(6);
    EXPECT_EQ(selector->asked.size(), 2u);
}

TEST(SplineFollower, ASelectorOnAChildIsFoundAndALeftConnectionIsForgotten) {
    ::Test::Harness h;
    Junction j = MakeJunction();
    SplineFollower* f = MakeFollower(j.main, 0);
    Engine::GameObject* child = Engine::GameObject::Create("Systems");
    // The selector is placed below the follower, not on the same object, and must still be found.
    child->transform()->SetParent(f->transform());
    child->AddComponent<PickByIndex>()->index = 1;
    // While the connection is disabled the selector has no say, although it would choose the
    // branch.
    j.connection->SetEnabled(false);
    f->Travel(13);
    EXPECT_EQ(f->path(), j.main);
    j.connection->SetEnabled(true);
    // Jumps back to before the junction. The same 13 units now lead onto the branch, so the
    // earlier pass with the connection switched off leaves no trace.
    f->SetDistance(0);
    f->Travel(13);
    EXPECT_EQ(f->path(), j.branch);
}

}  // namespace
