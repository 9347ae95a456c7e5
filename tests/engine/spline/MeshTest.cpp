/*
 * Builds road and rail meshes along spline paths, and spots spread along one, then checks counts,
 * bounds, normals and texture coordinates against values worked out by hand. A small helper
 * creates the object, sets path, section and spacing, and rebuilds at once, so a mesh can be read
 * before a frame has run. Later changes to a mesh are picked up by an explicit rebuild or by
 * stepping the harness.
 */
#include "SplineKit.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/PathMesh.h"
#include "engine/spline/SplineSpots.h"
#include <gtest/gtest.h>

using Engine::CrossSection;
using Engine::PathMesh;
using Engine::SplinePath;
using Engine::Vec3;

namespace {

PathMesh* MakeMesh(SplinePath* path, CrossSection section, float spacing) {
    Engine::GameObject* go = Engine::GameObject::Create("Road");
    go->AddComponent<Engine::MeshFilter>();
    auto* mesh = go->AddComponent<PathMesh>();
    mesh->SetPath(path);
    mesh->SetSection(std::move(section));
    mesh->SetSpacing(spacing);
    mesh->Rebuild();
    return mesh;
}

// Every triangle's front, by the engine's winding, faces the way its corners' normals point.
void ExpectFrontsFollowNormals(const Engine::Mesh& m) {
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& t = m.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product takes the corners in index order, so swapping two indices flips its
        // sign. A triangle with no area gives zero and fails too, since the check is strictly
        // greater.
        const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0) << "triangle " << i / 3;
    }
}

TEST(PathMesh, ARoadAlongAStraightPathMatchesItsSectionAndLength) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    // The section is 4 wide and reaches from y -0.5 up to 0.2, so the bounds below centre on -0.15
    // with a half height of 0.35.
    const CrossSection road = CrossSection::Road(4, 0.5f, 0.25f, 0.2f);
    PathMesh* pm = MakeMesh(path, road, 0.5f);
    const Engine::Mesh& m = *pm->mesh();
    // 10 units at a spacing of 0.5 make 20 spans, and a ring at both ends makes 21.
    EXPECT_EQ(pm->ringCount(), 21);
    EXPECT_EQ(m.vertices().size(), 21 * road.points.size());
    EXPECT_EQ(m.normals().size(), m.vertices().size());
    // Eight faces, two triangles per face between each pair of rings.
    EXPECT_EQ(m.triangles().size(), 20u * 8 * 6);
    ::Test::ExpectNear(m.bounds().center, {0, -0.15f, 5}, 1e-4f);
    ::Test::ExpectNear(m.bounds().extents, {2, 0.35f, 5}, 1e-4f);
    ExpectFrontsFollowNormals(m);
    // The running surface faces up; texture v repeats once per unit of length.
    ::Test::ExpectNear(m.normals()[0], {0, 1, 0}, 1e-5f);
    EXPECT_NEAR(m.uv().back().y, 10, 1e-4);
    EXPECT_NEAR(m.uv()[road.points.size()].y, 0.5f, 1e-5);
}

TEST(PathMesh, ARailIsACircleOffsetBesideACurvedPath) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath(::Test::SCurve());
    PathMesh* rail = MakeMesh(path, CrossSection::Circle(0.2f, 8), 1);
    rail->SetOffset({2.5f, 0.3f});
    rail->Rebuild();
    const Engine::Mesh& m = *rail->mesh();
    EXPECT_EQ(m.vertices().size(), static_cast<size_t>(rail->ringCount()) * 9);
    // The span count rounds up and the spans are then evened out, which is why the ring positions
    // below are fractions of the length.
    EXPECT_EQ(rail->ringCount(), static_cast<int>(std::ceil(path->length())) + 1);
    ExpectFrontsFollowNormals(m);
    // Each ring sits round its centre beside the path, with normals pointing out of the tube.
    for (int ring = 0; ring < rail->ringCount(); ring += 7) {
        const auto s = path->SampleAtDistance(path->length() * ring / (rail->ringCount() - 1));
        const Vec3 centre = s.position + s.right() * 2.5f + s.up * 0.3f;
        for (int i = 0; i < 9; ++i) {
            const Vec3 v = m.vertices()[ring * 9 + i];
            EXPECT_NEAR(glm::length(v - centre), 0.2f, 1e-4);
            ::Test::ExpectNear(m.normals()[ring * 9 + i], glm::normalize(v - centre), 1e-3f);
        }
    }
}

TEST(PathMesh, RebuildsWhenThePathChangesAndWorksInItsOwnObjectsSpace) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    PathMesh* pm = MakeMesh(path, CrossSection::Road(2, 0.1f, 0, 0), 1);
    // The path stays at world z 0 to 10 while the mesh object moves to 4, so in its own space the
    // centre is 5 - 4 = 1.
    pm->transform()->SetPosition({0, 0, 4});
    h.Step();
    EXPECT_NEAR(pm->mesh()->bounds().center.z, 1, 1e-4);
    EXPECT_EQ(pm->GetComponent<Engine::MeshFilter>()->mesh(), pm->mesh());
    path->SetControlPoints({{{0, 0, 0}, {0, 1, 0}}, {{0, 0, 20}, {0, 1, 0}}});
    h.Step();
    EXPECT_NEAR(pm->mesh()->bounds().extents.z, 10, 1e-4);
    EXPECT_EQ(pm->ringCount(), 21);
}

TEST(SplineSpots, SpreadsSpotsEvenlyAndFollowsThePath) {
    ::Test::Harness h;
    SplinePath* path = ::Test::MakePath({{0, 0, 0}, {0, 0, 10}});
    path->transform()->SetEulerAngles({0, 90, 0});
    auto* spots = path->gameObject()->AddComponent<Engine::SplineSpots>();
    spots->SetCount(4);
    ASSERT_EQ(spots->spots().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Spots sit at the middle of equal shares: the first at 0.5 / 4 = 0.125, or 1.25 of the 10
        // units, the next 2.5 further on.
        EXPECT_NEAR(spots->spots()[i].relative, (i + 0.5f) / 4, 1e-5);
        ::Test::ExpectNear(spots->spots()[i].position, {1.25f + 2.5f * i, 0, 0}, 1e-4f);
        ::Test::ExpectNear(spots->spots()[i].rotation * Engine::kForward, {1, 0, 0}, 1e-4f);
    }
    // No frame runs between the move and the read, so the spots must already follow the path when
    // asked.
    path->transform()->SetPosition({0, 0, 3});
    ::Test::ExpectNear(spots->spots()[0].position, {1.25f, 0, 3}, 1e-4f);
}

}  // namespace
