/*
 * Checks what rays, sphere casts, box casts and overlap queries report about the world. CastOnce,
 * CastAll and CastInto give the three kinds of cast one common form, so the parameterised tests
 * can put the same expectations to each kind. Scenes are mostly unit boxes along +z, whose near
 * faces lie half a unit before their centres, and the expected distances follow from that.
 * Switching a collider on or off counts at once, whereas a moved transform is seen only after a
 * step or a call to SyncTransforms.
 */
#include "PhysicsKit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>

using Engine::GameObject;
using Engine::LayerMask;
using Engine::Layers;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vec3;

namespace {

enum class Cast { Ray, Sphere, Box };

const char* CastName(Cast c) { return c == Cast::Ray ? "Ray" : c == Cast::Sphere ? "Sphere" : "Box"; }

// The probe sizes matter to the numbers expected below: a ray has no width, the sphere a radius of
// 0.2 and the box half extents of 0.25, so the wider probes touch a surface after a shorter way.
bool CastOnce(Cast kind, Vec3 origin, Vec3 direction, RaycastHit& hit, float distance, LayerMask mask) {
    switch (kind) {
        case Cast::Ray: return Physics::Raycast(origin, direction, hit, distance, mask);
        case Cast::Sphere: return Physics::SphereCast(origin, 0.2f, direction, hit, distance, mask);
        case Cast::Box:
            return Physics::BoxCast(origin, {0.25f, 0.25f, 0.25f}, direction, hit, Engine::Quat(1, 0, 0, 0), distance,
                                    mask);
    }
    // Reached only by a value outside the enumeration, since each named kind returns from the
    // switch.
    return false;
}

// Uses the same probe sizes as CastOnce, so the single hit and the first entry of this list must
// agree.
std::vector<RaycastHit> CastAll(Cast kind, Vec3 origin, Vec3 direction, float distance, LayerMask mask) {
    switch (kind) {
        case Cast::Ray: return Physics::RaycastAll(origin, direction, distance, mask);
        case Cast::Sphere: return Physics::SphereCastAll(origin, 0.2f, direction, distance, mask);
        case Cast::Box:
            return Physics::BoxCastAll(origin, {0.25f, 0.25f, 0.25f}, direction, Engine::Quat(1, 0, 0, 0), distance,
                                       mask);
    }
    return {};
}

// Keeps the order of the hits, so comparing names also checks that the nearest comes first.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->name());
    return out;
}

GameObject* OnLayer(GameObject* go, const char* layer) {
    go->SetLayer(Layers::NameToLayer(layer));
    return go;
}

// Along +z from the origin: a wall at 3, a trigger at 6, an ignored box at 9.
void BuildRow() {
    OnLayer(::Test::MakeBox("Wall", {0, 0, 3}), "RangeWall");
    OnLayer(::Test::MakeBox("Trigger", {0, 0, 6}, {1, 1, 1}, true), "Default");
    OnLayer(::Test::MakeBox("Hidden", {0, 0, 9}), "Ignore Raycast");
}

struct MaskCase {
    Cast cast;
    const char* maskName;
    LayerMask mask;
    std::vector<std::string> expected;  // the nearest first
};

class CastMasks : public testing::TestWithParam<MaskCase> {};

TEST_P(CastMasks, OnlyCollidersOnLayersOfTheMaskAreHit) {
    ::Test::Harness h(::Test::PhysicsFixture());
    BuildRow();
    const MaskCase& c = GetParam();
    RaycastHit hit;
    const bool any = CastOnce(c.cast, {0, 0, 0}, {0, 0, 1}, hit, 100, c.mask);
    // Asserted before the names are read, because an empty list of expected names has no front and
    // a miss leaves no collider to name.
    ASSERT_EQ(any, !c.expected.empty());
    if (any) {
        EXPECT_EQ(hit.collider->name(), c.expected.front());
    }
    EXPECT_EQ(Names(CastAll(c.cast, {0, 0, 0}, {0, 0, 1}, 100, c.mask)), c.expected);
}

// The fixture's settings put "RangeWall" on layer 8.
constexpr uint32_t kRangeWallBit = 1u << 8;

// gtest builds these cases before a test runs, when no Harness exists and "RangeWall" would
// resolve to -1; that is why its bit is a constant here. Three kinds of cast times five masks give
// 15 cases.
std::vector<MaskCase> MaskCases() {
    std::vector<MaskCase> cases;
    // The shift binds tighter than the or, so this joins two single bits.
    const LayerMask wallAndIgnored{kRangeWallBit | 1u << Layers::kIgnoreRaycast};
    for (Cast cast : {Cast::Ray, Cast::Sphere, Cast::Box}) {
        // The default mask leaves out the "Ignore Raycast" box but does not leave out triggers.
        cases.push_back({cast, "DefaultRaycastLayers", Layers::kDefaultRaycastLayers, {"Wall", "Trigger"}});
        cases.push_back({cast, "AllLayers", Layers::kAllLayers, {"Wall", "Trigger", "Hidden"}});
        // The value 1 is bit 0, the "Default" layer, where only the trigger stands.
        cases.push_back({cast, "Default", LayerMask{1}, {"Trigger"}});
        cases.push_back({cast, "WallAndIgnored", wallAndIgnored, {"Wall", "Hidden"}});
        cases.push_back({cast, "Nothing", LayerMask{0}, {}});
    }
    return cases;
}

// gtest needs unique names without spaces or punctuation, so the kind of cast is joined directly
// to the mask's name, as in "RayAllLayers".
INSTANTIATE_TEST_SUITE_P(Physics, CastMasks, testing::ValuesIn(MaskCases()),
                         [](const auto& info) { return std::string(CastName(info.param.cast)) + info.param.maskName; });

class CastKinds : public testing::TestWithParam<Cast> {};

TEST_P(CastKinds, CollidersOverlappedAtTheStartAreNotReported) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("Around", {0, 0, 0}, {2, 2, 2});
    ::Test::MakeBox("Ahead", {0, 0, 5});
    RaycastHit hit;
    // The origin lies inside "Around", which spans -1 to 1, so the cast has to pass over it and go
    // on to the next box.
    ASSERT_TRUE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 10, Layers::kAllLayers));
    EXPECT_EQ(hit.collider->name(), "Ahead");
    EXPECT_EQ(Names(CastAll(GetParam(), {0, 0, 0}, {0, 0, 1}, 10, Layers::kAllLayers)),
              std::vector<std::string>{"Ahead"});
    // Started just outside, the same box is hit at once.
    ASSERT_TRUE(CastOnce(GetParam(), {0, 0, -1.3f}, {0, 0, 1}, hit, 10, Layers::kAllLayers));
    // From z = -1.3 the gap to the face at -1 is 0.3, more than the 0.2 of the sphere and the 0.25
    // of the box, so no probe overlaps at its start.
    EXPECT_EQ(hit.collider->name(), "Around");
}

TEST_P(CastKinds, CastsOfLengthZeroReportNothing) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("Ahead", {0, 0, 1});
    RaycastHit hit;
    EXPECT_FALSE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 0, Layers::kAllLayers));
    // A direction of zero length counts as a miss too, even with a range of 10.
    EXPECT_FALSE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 0}, hit, 10, Layers::kAllLayers));
    EXPECT_TRUE(CastAll(GetParam(), {0, 0, 0}, {0, 0, 1}, 0, Layers::kAllLayers).empty());
    // The control: the same cast with a real length hits, so the misses above are due to the zero
    // length.
    EXPECT_TRUE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 10, Layers::kAllLayers));
}

TEST_P(CastKinds, ADisabledColliderDoesNotStopACast) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* near = ::Test::MakeBox("Near", {0, 0, 2});
    ::Test::MakeBox("Far", {0, 0, 5});
    RaycastHit hit;
    // No step follows any of the switches in this test, so each must take effect for the very next
    // query.
    near->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 10, Layers::kAllLayers));
    EXPECT_EQ(hit.collider->name(), "Far");
    near->GetComponent<Engine::BoxCollider>()->SetEnabled(true);
    ASSERT_TRUE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 10, Layers::kAllLayers));
    EXPECT_EQ(hit.collider->name(), "Near");
    near->SetActive(false);
    ASSERT_TRUE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 10, Layers::kAllLayers));
    EXPECT_EQ(hit.collider->name(), "Far");
}

TEST_P(CastKinds, MaximumDistanceEndsTheCast) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("Ahead", {0, 0, 5});
    RaycastHit hit;
    // The face is at 4.5, reached after 4.5 by the ray, 4.3 by the sphere and 4.25 by the box: 4.0
    // is too short for all three and 4.9 is enough for each.
    EXPECT_FALSE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 4.0f, Layers::kAllLayers));
    EXPECT_TRUE(CastOnce(GetParam(), {0, 0, 0}, {0, 0, 1}, hit, 4.9f, Layers::kAllLayers));
}

INSTANTIATE_TEST_SUITE_P(Physics, CastKinds, testing::Values(Cast::Ray, Cast::Sphere, Cast::Box),
                         [](const auto& info) { return std::string(CastName(info.param)); });

TEST(Queries, HitsGiveThePointNormalAndDistanceOfTheSurface) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("Wall", {0, 0, 5});
    struct Row {
        Cast cast;
        float distance;
    };
    // The distance is how far the probe's centre travels: 4.5 for the ray, 4.5 - 0.2 = 4.3 for the
    // sphere and 4.5 - 0.25 = 4.25 for the box.
    for (Row row : {Row{Cast::Ray, 4.5f}, Row{Cast::Sphere, 4.3f}, Row{Cast::Box, 4.25f}}) {
        SCOPED_TRACE(CastName(row.cast));
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must come out in world units, not in
        // multiples of the vector given.
        ASSERT_TRUE(CastOnce(row.cast, {0, 0, 0}, {0, 0, 2}, hit, 10, Layers::kAllLayers));
        EXPECT_NEAR(hit.distance, row.distance, 1e-3f);
        // The point lies on the wall's surface, not at the probe's centre, so it is the same for
        // all three kinds.
        EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST(Queries, TheWorldSeesCodeMovesAtTheNextStep) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* wall = ::Test::MakeBox("Wall", {0, 0, 5});
    wall->transform()->SetPosition({10, 0, 5});
    // The transform is already at x = 10, but the world still holds the box where it was created.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    ::Test::FixedStep(h);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    wall->transform()->SetPosition({0, 0, 5});
    // Hands pending moves to the world without advancing time, for code that has to query right
    // after moving something.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// Root > Body (kinematic) > Middle > Part (a box of the body), and Root > Post (a static box): a move
// of any transform above a collider reaches the world at the next step.
struct Ancestry {
    // The objects are created unparented at their world places, and the constructor links them
    // afterwards. The struct holds plain pointers into the running engine, so a Harness must exist
    // before one is built.
    GameObject* root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body");
    GameObject* middle = GameObject::Create("Middle");
    GameObject* part = ::Test::MakeBox("Part", {0, 0, 5});
    GameObject* post = ::Test::MakeBox("Post", {0, 3, 5});
    Ancestry() {
        ::Test::MakeKinematic(body);
        body->transform()->SetParent(root->transform());
        middle->transform()->SetParent(body->transform());
        part->transform()->SetParent(middle->transform());
        post->transform()->SetParent(root->transform());
    }
};

struct AncestorMove {
    const char* name;
    // Picks the object by function because the hierarchy does not exist yet when the cases are
    // listed.
    std::function<GameObject*(Ancestry&)> moved;
};

class AncestorMoves : public testing::TestWithParam<AncestorMove> {};

TEST_P(AncestorMoves, ReachTheWorldAtTheNextStep) {
    ::Test::Harness h(::Test::PhysicsFixture());
    Ancestry a;
    ::Test::FixedStep(h, 3);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}));
    GameObject* moved = GetParam().moved(a);
    // Nothing in the hierarchy is rotated or scaled, so a local shift of 10 along x is the same
    // shift in the world.
    moved->transform()->SetLocalPosition(moved->transform()->localPosition() + Vec3(10, 0, 0));
    ::Test::FixedStep(h);
    // Part sits below all the candidates except Post, so it moves in every other case. Post moves
    // only by itself or with Root.
    const bool partMoves = moved != a.post, postMoves = moved == a.post || moved == a.root;
    // Rays at y = 0 look for Part and those at y = 3 for Post. Each box is sought at both its old
    // and its new place, so a copy left behind fails as surely as a lost one.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}), !partMoves);
    EXPECT_EQ(Physics::Raycast({10, 0, 0}, {0, 0, 1}), partMoves);
    EXPECT_EQ(Physics::Raycast({0, 3, 0}, {0, 0, 1}), !postMoves);
    EXPECT_EQ(Physics::Raycast({10, 3, 0}, {0, 0, 1}), postMoves);
    ::Test::FixedStep(h, 3);
    // Further steps must not let the kinematic body pull its part back to the former pose.
    EXPECT_EQ(Physics::Raycast({10, 0, 0}, {0, 0, 1}), partMoves) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(Physics, AncestorMoves,
                         testing::Values(AncestorMove{"Part", [](Ancestry& a) { return a.part; }},
                                         AncestorMove{"Middle", [](Ancestry& a) { return a.middle; }},
                                         AncestorMove{"Body", [](Ancestry& a) { return a.body; }},
                                         AncestorMove{"Root", [](Ancestry& a) { return a.root; }},
                                         AncestorMove{"Post", [](Ancestry& a) { return a.post; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Queries, OverlapsFindTriggersAndSolidsOnTheMask) {
    ::Test::Harness h(::Test::PhysicsFixture());
    OnLayer(::Test::MakeBox("Solid", {0, 0, 1}), "RangeWall");
    ::Test::MakeBox("Trigger", {0, 0, -1}, {1, 1, 1}, true);
    ::Test::MakeBox("Far", {0, 0, 5});
    auto names = [](std::vector<Engine::Collider*> found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->name());
        // Sorted so that the checks do not depend on the order in which overlaps are found.
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    // The near faces of both boxes are 0.5 from the origin: a radius of 0.6 reaches them, 0.4 does
    // not.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.6f)), (V{"Solid", "Trigger"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.4f)), V{});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.6f, Layers::GetMask({"RangeWall"}))), V{"Solid"});
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, {0.2f, 0.2f, 0.6f})), (V{"Solid", "Trigger"}));
    // The quarter turn about y lays the long half extent of 0.6 along x and leaves 0.2 along z,
    // short of the faces at 0.5.
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, {0.2f, 0.2f, 0.6f}, Engine::QuatFromEuler({0, 90, 0}))), V{});
}

TEST(Queries, HitsOnABodysChildColliderNameTheChildAndTheBody) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition({0, 0, 5});
    auto* rb = ::Test::MakeKinematic(body);
    GameObject* left = ::Test::MakeBox("Left", {-1, 0, 5});
    GameObject* right = ::Test::MakeBox("Right", {1, 0, 5});
    left->transform()->SetParent(body->transform());
    right->transform()->SetParent(body->transform());
    ::Test::FixedStep(h);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), right);
    EXPECT_EQ(hit.rigidbody(), rb);
    // The hit's transform is that of the body, while its collider still leads to the child that
    // was struck.
    EXPECT_EQ(hit.transform(), body->transform());
    ASSERT_TRUE(Physics::Raycast({-1, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), left);
    // The children cover x from -1.5 to -0.5 and from 0.5 to 1.5, so a ray down the middle passes
    // between them.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 5}, 0.2f), std::vector<Engine::Collider*>{right->GetComponent<Engine::Collider>()});
    // Code moving a child moves its part of the body.
    left->transform()->SetLocalPosition({0, 0, 0});
    ::Test::FixedStep(h);
    // A local position of zero puts the left box at the body's centre, right in the gap the same
    // ray went through before.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), left);
}

TEST(Queries, AMeshColliderIsTheHullOfItsMeshFiltersMesh) {
    ::Test::Harness h(::Test::PhysicsFixture());
    GameObject* rock = GameObject::Create("Rock");
    rock->transform()->SetPosition({0, 0, 5});
    auto* collider = rock->AddComponent<Engine::MeshCollider>();
    // Without a mesh there is no hull yet, so the collider must exist without being hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    rock->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Cube);
    // The mesh arrived after the collider was added, so the hull is rebuilt by hand before the ray
    // is cast.
    collider->Refresh();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 5e-3f);
}

}  // namespace

namespace {

// Returns just the entries the query says it wrote, as copies. The count must not exceed the size
// of the span, or the range built from it would run past the end.
std::vector<RaycastHit> CastInto(Cast kind, Vec3 origin, Vec3 direction, std::span<RaycastHit> out) {
    int n = 0;
    switch (kind) {
        case Cast::Ray: n = Physics::RaycastNonAlloc(origin, direction, out); break;
        case Cast::Sphere: n = Physics::SphereCastNonAlloc(origin, 0.2f, direction, out); break;
        case Cast::Box: n = Physics::BoxCastNonAlloc(origin, {0.25f, 0.25f, 0.25f}, direction, out); break;
    }
    return {out.begin(), out.begin() + n};
}

// Four boxes along +z, given far ones first, so the span has to keep the nearest ones in order.
TEST(Queries, CastsIntoASpanKeepTheNearestThatFitInOrder) {
    ::Test::Harness h(::Test::PhysicsFixture());
    for (int z : {12, 9, 6, 3}) ::Test::MakeBox("At" + std::to_string(z), {0, 0, static_cast<float>(z)});
    ::Test::FixedStep(h);
    using V = std::vector<std::string>;
    for (Cast kind : {Cast::Ray, Cast::Sphere, Cast::Box}) {
        SCOPED_TRACE(CastName(kind));
        const V all = Names(CastAll(kind, {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Layers::kDefaultRaycastLayers));
        EXPECT_EQ(all, (V{"At3", "At6", "At9", "At12"}));
        std::array<RaycastHit, 8> roomy;
        // Eight slots for four boxes: the count must be 4, or untouched entries without a collider
        // would be named.
        EXPECT_EQ(Names(CastInto(kind, {0, 0, 0}, {0, 0, 1}, roomy)), all);
        std::array<RaycastHit, 2> tight;
        EXPECT_EQ(Names(CastInto(kind, {0, 0, 0}, {0, 0, 1}, tight)), (V{"At3", "At6"}));
        // With no room at all the count must be 0.
        EXPECT_TRUE(CastInto(kind, {0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>()).empty());
    }
}

TEST(Queries, OverlapsIntoASpanStopWhenItIsFull) {
    ::Test::Harness h(::Test::PhysicsFixture());
    ::Test::MakeBox("A", {0, 0, 1});
    ::Test::MakeBox("B", {0, 0, -1}, {1, 1, 1}, true);
    ::Test::FixedStep(h);
    std::array<Engine::Collider*, 4> roomy{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.6f, roomy), 2);
    // Two different pointers show that one collider was not written twice to make up the count.
    EXPECT_NE(roomy[0], roomy[1]);
    std::array<Engine::Collider*, 1> one{};
    // Both boxes are in reach, but the result counts what was written, not what was found. Which
    // of the two fills the slot is left open.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, {0.2f, 0.2f, 0.6f}, one), 1);
    EXPECT_NE(one[0], nullptr);
}

}  // namespace
