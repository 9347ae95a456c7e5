/*
 * Loads a fixture scene with spline components and checks that the stored values, and the
 * references between the objects, arrive in the live components. Two further tests write a
 * component to JSON, read it into a fresh one and compare the two.
 */
#include "SplineKit.h"
#include "engine/content/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/spline/PathMesh.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineSpots.h"
#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::SplineFollower;
using Engine::SplinePath;

namespace {

struct SplineScene {
    ::Test::Harness h{::Test::FixtureDir("spline")};
    // The harness is a member and so is built before this body runs, which gives LoadScene a
    // runtime to load into.
    SplineScene() { Engine::SceneManager::LoadScene("SplineContent"); }
    // Dereferences the result of Find without a check, so the scene has to contain objects with
    // these names.
    SplinePath* Track() const { return GameObject::Find("Track")->GetComponent<SplinePath>(); }
    SplineFollower* Rider() const { return GameObject::Find("Rider")->GetComponent<SplineFollower>(); }
};

TEST(SplineContent, AScenesPathsFollowerConnectionMeshAndSpotsAreRead) {
    SplineScene s;
    SplinePath* track = s.Track();
    // An ASSERT, because the next lines index up to point 2.
    ASSERT_EQ(track->controlPointCount(), 3);
    EXPECT_EQ(track->controlPoints()[2].position, Engine::Vec3(4, 0, 20));
    EXPECT_EQ(track->controlPoints()[0].up, Engine::Vec3(0, 1, 0));
    ::Test::ExpectNear(track->SampleAtRelative(1).position, {4, 0, 25}, 1e-3f);

    SplineFollower* rider = s.Rider();
    EXPECT_EQ(rider->path(), track);
    EXPECT_EQ(rider->speed(), 5);
    EXPECT_EQ(rider->direction(), Engine::SplineDirection::Backward);
    EXPECT_EQ(rider->endMode(), Engine::SplineEndMode::PingPong);
    // Following is off, so the position checked next comes from waking and not from movement.
    EXPECT_FALSE(rider->follow());
    // Woken on the path at its start position, half a unit to the right.
    const auto start = track->SampleAtRelative(0.25f);
    ::Test::ExpectNear(rider->transform()->position(), start.position + start.right() * 0.5f, 1e-4f);

    auto* junction = GameObject::Find("Junction")->GetComponent<Engine::SplineConnection>();
    // The link is visible from both sides: point 1 of Track and point 0 of Branch answer with the
    // same connection.
    EXPECT_EQ(track->ConnectionAt(1), junction);
    EXPECT_EQ(GameObject::Find("Branch")->GetComponent<SplinePath>()->ConnectionAt(0), junction);

    auto* road = GameObject::Find("Road")->GetComponent<Engine::PathMesh>();
    EXPECT_EQ(road->path(), track);
    EXPECT_EQ(road->offset(), Engine::Vec2(1.5f, 0.25f));
    ASSERT_NE(road->mesh(), nullptr);
    // The mesh is a strip with two vertices for each ring along the path.
    EXPECT_EQ(road->mesh()->vertices().size(), static_cast<size_t>(road->ringCount()) * 2);
    EXPECT_EQ(track->gameObject()->GetComponent<Engine::SplineSpots>()->spots().size(), 3u);
}

TEST(SplineContent, AFollowerWritesTheFieldsItReads) {
    SplineScene s;
    auto written = Engine::Content::ToJson(*s.Rider());
    // A reference is written as object name and component type, an enumeration as its number:
    // Backward is 1 and PingPong is 2.
    EXPECT_EQ(written["m_Path"], "Track:SplinePath");
    EXPECT_EQ(written["m_Direction"], 1);
    EXPECT_EQ(written["m_EndMode"], 2);
    // References are informative when written; the rest reads back as it was.
    const auto withoutReferences = [](nlohmann::ordered_json j) {
        j.erase("m_Path");
        j.erase("m_Selector");
        return j;
    };
    written = withoutReferences(written);
    auto* other = GameObject::Create("Copy")->AddComponent<SplineFollower>();
    Engine::Content::FromJson(written, *other);
    // Writes the second follower again and compares the JSON, which covers each written field
    // without naming it here.
    EXPECT_EQ(withoutReferences(Engine::Content::ToJson(*other)), written);
}

TEST(SplineContent, APathsPointsAndClosingRoundTrip) {
    SplineScene s;
    const auto written = Engine::Content::ToJson(*s.Track());
    // Starts with no points, so the points and the length compared below must come from the JSON.
    SplinePath* copy = ::Test::MakePath({}, false, "Copy");
    Engine::Content::FromJson(written, *copy);
    EXPECT_EQ(copy->controlPoints(), s.Track()->controlPoints());
    // A matching length shows that the curve was rebuilt from the points just read and not left as
    // it was for the empty path.
    EXPECT_NEAR(copy->length(), s.Track()->length(), 1e-4);
}

}  // namespace
