/*
 * Pins down how a spline path answers look-ups by distance, by relative position and by nearest
 * point, in world space. The tests build small paths in code and compare the answers with
 * hand-worked positions, with the other look-ups, or with a dense scan that measures the nearest
 * distance by brute force. Distance, relative position and point are also checked as round trips,
 * so an error in one mapping shows up as a disagreement with another. Closed, hairpin,
 * transformed, twisted and near-empty paths cover the special cases.
 */
#include "SplineKit.h"
#include "engine/spline/SplinePath.h"
#include <gtest/gtest.h>

using Engine::SplinePath;
using Engine::Vec3;

namespace {

TEST(SplinePath, TwoPointsMakeAStraightLineAtConstantSpeed) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(path->length(), 10, 1e-4);
    for (float rel : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        const auto s = path->SampleAtRelative(rel);
        ::Test::ExpectNear(s.position, {0, 0, 10 * rel}, 1e-4f);
        ::Test::ExpectNear(s.tangent, {0, 0, 1}, 1e-5f);
        ::Test::ExpectNear(s.up, {0, 1, 0}, 1e-5f);
        EXPECT_NEAR(s.relative, rel, 1e-6);
    }
}

TEST(SplinePath, PassesThroughEveryControlPointAtItsDistance) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath(::Test::SCurve());
    for (int i = 0; i < path->controlPointCount(); ++i)
        ::Test::ExpectNear(path->SampleAtDistance(path->DistanceOfControlPoint(i)).position, ::Test::SCurve()[i], 1e-3f);
    EXPECT_FLOAT_EQ(path->DistanceOfControlPoint(path->controlPointCount() - 1), path->length());
}

TEST(SplinePath, DistanceAndRelativePositionMapBothWays) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath(::Test::SCurve());
    // The table's length is the curve's: summing short chords gives the same.
    float chords = 0;
    Vec3 last = path->SampleAtDistance(0).position;
    // The S is a little over 40 long, so 4000 steps make chords of about 0.01, short enough that
    // cutting the bends costs less than the tolerance of one part in ten thousand.
    for (int i = 1; i <= 4000; ++i) {
        const Vec3 p = path->SampleAtRelative(i / 4000.0f).position;
        chords += glm::length(p - last);
        last = p;
    }
    EXPECT_NEAR(path->length(), chords, chords * 1e-4);
    for (float rel : {0.1f, 0.37f, 0.5f, 0.81f}) {
        const auto s = path->SampleAtRelative(rel);
        EXPECT_NEAR(path->DistanceToRelative(s.distance), rel, 1e-6);
        EXPECT_NEAR(path->Nearest(s.position).relative, rel, 1e-4);
    }
}

TEST(SplinePath, DistancesBeyondTheEndsClampOrWrapOnALoop) {
    ::Test::Harness h;
    SplinePath* open = ::Test::MakePath(::Test::SCurve(), false, "Open");
    ::Test::ExpectNear(open->SampleAtDistance(-5).position, {0, 0, 0}, 1e-4f);
    ::Test::ExpectNear(open->SampleAtDistance(open->length() + 5).position, {0, 0, 40}, 1e-3f);
    // On a loop, length + 1 wraps to 1 and -1 wraps to length - 1; the open path stops at its end
    // points instead.
    SplinePath* loop = ::Test::MakePath({{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {-10, 0, 10}}, true, "Loop");
    ::Test::ExpectNear(loop->SampleAtDistance(loop->length() + 1).position, loop->SampleAtDistance(1).position, 1e-3f);
    ::Test::ExpectNear(loop->SampleAtDistance(-1).position, loop->SampleAtDistance(loop->length() - 1).position, 1e-3f);
    // Round the loop the tangent turns smoothly back to where it began.
    ::Test::ExpectNear(loop->SampleAtDistance(0).tangent, loop->SampleAtDistance(loop->length() - 1e-3f).tangent, 1e-3f);
}

TEST(SplinePath, ALookUpFromAnyCursorLandsWhereAFreshOneDoes) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath(::Test::SCurve());
    const float length = path->length();
    // Cursors: unset, out of range both ways, a stretch away, far behind and far ahead.
    for (int start : {-1, -50, 100000, 0, 1, 5, 60, 127})
        for (float distance : {0.0f, 0.01f, 7.3f, length * 0.5f, length - 0.01f, length, length + 3}) {
            // The look-up moves the cursor it is given, so a new copy is taken for each distance;
            // otherwise the later distances would start from wherever the previous one ended.
            int cursor = start;
            const auto walked = path->SampleAtDistance(distance, cursor);
            const auto fresh = path->SampleAtDistance(distance);
            // Equality is exact here: the cursor may change where the search starts, but not the
            // result.
            EXPECT_EQ(walked.position, fresh.position) << start << " " << distance;
            EXPECT_EQ(walked.rotation, fresh.rotation) << start << " " << distance;
            // The cursor left behind starts the next look-up on the spot.
            const auto again = path->SampleAtDistance(distance, cursor);
            EXPECT_EQ(again.position, fresh.position) << start << " " << distance;
        }
}

struct NearestCase {
    const char* name;
    std::vector<Vec3> points;
    bool closed;
    Vec3 query;
};

// GoogleTest prints parameters through this, so a failing case shows its name instead of raw
// bytes.
void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class SplinePathNearest : public testing::TestWithParam<NearestCase> {};

TEST_P(SplinePathNearest, FindsTheNearestPointOverAllSegments) {
    ::Test::Harness h;
    const NearestCase& c = GetParam();
    SplinePath* path = ::Test::MakePath(c.points, c.closed);
    const auto nearest = path->Nearest(c.query);
    // Distances are compared rather than positions, since two points of a path can be equally
    // near, as around the centre of a loop.
    EXPECT_NEAR(glm::length(nearest.position - c.query), ::Test::BruteForceNearestDistance(*path, c.query), 2e-3);
    // The relative position found leads back to the same point.
    ::Test::ExpectNear(path->SampleAtRelative(nearest.relative).position, nearest.position, 1e-2f);
}

// The legs run along z at x 0 and x 3, joined by a turn through z 11, so a query between them has
// two candidates at similar distances.
const std::vector<Vec3> kHairpin{{0, 0, 0}, {0, 0, 10}, {1.5f, 0, 11}, {3, 0, 10}, {3, 0, 0}, {3, 0, -6}};

// The lambda turns a case's name into part of the test name, so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, SplinePathNearest,
    testing::Values(NearestCase{"StraightBeside", {{0, 0, 0}, {0, 0, 10}}, false, {2, 1, 4}},
                    NearestCase{"StraightBeyondTheEnd", {{0, 0, 0}, {0, 0, 10}}, false, {0, 0, 14}},
                    NearestCase{"SCurveInsideTheBend", ::Test::SCurve(), false, {1.5f, 0, 10}},
                    NearestCase{"SCurveFarAway", ::Test::SCurve(), false, {-40, 5, 33}},
                    NearestCase{"ClosedLoopNearTheSeam", {{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {-10, 0, 10}}, true, {-1, 0, -0.5f}},
                    NearestCase{"ClosedLoopCentre", {{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {-10, 0, 10}}, true, {0.5f, 0, 10}},
                    // Inside the turn's bounds but nearer the straight leg coming back.
                    NearestCase{"BesideAHairpinTurn", kHairpin, false, {2.6f, 0, 9.6f}},
                    NearestCase{"BetweenTheHairpinLegs", kHairpin, false, {1.7f, 0, 4}}),
    [](const testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.name); });

TEST(SplinePath, AroundAHairpinEveryPointFindsTheTrueNearest) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath(kHairpin);
    // Between and beside the legs the segment whose bounds are nearest is often not the answer.
    for (int ix = 0; ix <= 10; ++ix)
        for (int iz = 0; iz <= 10; ++iz) {
            // The 121 queries cover x from -1 to 4 and z from 2 to 13, at 0.3 above the path. The
            // scan they are held against takes a tenth of its default samples, and the tolerance
            // is looser to match.
            const Vec3 q{-1 + 0.5f * ix, 0.3f, 2 + 1.1f * iz};
            EXPECT_NEAR(glm::length(path->Nearest(q).position - q), ::Test::BruteForceNearestDistance(*path, q, 2000), 5e-3)
                << q.x << ", " << q.z;
        }
}

TEST(SplinePath, AMovedTurnedAndScaledPathAnswersInWorldSpace) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    Engine::Transform* t = path->transform();
    t->SetPosition({5, 1, 2});
    t->SetEulerAngles({0, 90, 0});  // +Z turns to +X
    t->SetLocalScale({2, 2, 2});
    // Scale 2 makes the 10 units 20. The middle is then 10 along the turned axis, +X, which from
    // (5, 1, 2) lands on (15, 1, 2).
    EXPECT_NEAR(path->length(), 20, 1e-3);
    const auto mid = path->SampleAtRelative(0.5f);
    ::Test::ExpectNear(mid.position, {15, 1, 2}, 1e-3f);
    ::Test::ExpectNear(mid.tangent, {1, 0, 0}, 1e-4f);
    ::Test::ExpectNear(mid.rotation * Engine::kForward, {1, 0, 0}, 1e-4f);
    const auto nearest = path->Nearest({11, 7, -3});
    ::Test::ExpectNear(nearest.position, {11, 1, 2}, 1e-3f);
    // (11 - 5) / 20 = 0.3 of the way along.
    EXPECT_NEAR(nearest.relative, 0.3f, 1e-4);
    // Moving the object again changes the answers and the version.
    const uint32_t before = path->version();
    t->SetPosition({0, 0, 0});
    EXPECT_NE(path->version(), before);
    ::Test::ExpectNear(path->SampleAtRelative(0.5f).position, {10, 0, 0}, 1e-3f);
}

TEST(SplinePath, PerPointUpVectorsTwistTheFrame) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    // Up turns from +Y to +X over the path, so halfway it leans 45 degrees, the normalized (1, 1,
    // 0), and stays square to the tangent.
    path->SetControlPoints({{{0, 0, 0}, {0, 1, 0}}, {{0, 0, 10}, {1, 0, 0}}});
    ::Test::ExpectNear(path->SampleAtRelative(0).up, {0, 1, 0}, 1e-4f);
    ::Test::ExpectNear(path->SampleAtRelative(1).up, {1, 0, 0}, 1e-4f);
    const auto mid = path->SampleAtRelative(0.5f);
    ::Test::ExpectNear(mid.up, glm::normalize(Vec3(1, 1, 0)), 1e-4f);
    ::Test::ExpectNear(mid.rotation * Engine::kUp, mid.up, 1e-4f);
    EXPECT_NEAR(glm::dot(mid.up, mid.tangent), 0, 1e-5);
}

TEST(SplinePath, FewerThanTwoPointsGiveAPointAndNoLength) {
    ::Test::Harness h;
    SplinePath* empty = ::Test::MakePath({}, false, "Empty");
    // With no control points the path falls back on its object's position, so the object is moved
    // off the origin to tell that apart from a zero result.
    empty->transform()->SetPosition({1, 2, 3});
    EXPECT_EQ(empty->length(), 0);
    ::Test::ExpectNear(empty->Nearest({9, 9, 9}).position, {1, 2, 3}, 1e-6f);
    SplinePath* one = ::Test::MakePath({{4, 0, 0}}, true, "One");
    // A single point cannot loop, so the closed flag passed in has no effect on isLoop().
    EXPECT_FALSE(one->isLoop());
    ::Test::ExpectNear(one->SampleAtRelative(0.5f).position, {4, 0, 0}, 1e-6f);
}

}  // namespace
