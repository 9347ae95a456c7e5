/*
 * Checks the built-in primitive meshes and the rules that Mesh itself keeps. The primitive tests
 * are parameterised: a PrimitiveCase supplies a type and its expected extents, and each test
 * fetches the mesh of that type and inspects its winding, levels of detail, size or normals. The
 * plain Mesh tests build small meshes by hand, setting vertices before triangles because indices
 * are checked against the vertex count.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include <gtest/gtest.h>
#include <stdexcept>

using Engine::Mesh;
using Engine::PrimitiveType;
using Engine::Vec3;

namespace {

struct PrimitiveCase {
    PrimitiveType type;
    // Half the size along each axis, as bounds() reports it: a cylinder with extents (0.5, 1, 0.5)
    // is 1 wide and 2 high.
    Vec3 extents;
};

class Primitive : public testing::TestWithParam<PrimitiveCase> {};

// With clockwise-from-the-front winding, a triangle's cross product points out of its front, the way
// the vertex normals point; the wrong winding would be culled away when drawn.
void ExpectTrianglesFaceTheirNormals(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    // Normals are indexed below with vertex numbers, so the lengths must match first. A failed
    // ASSERT leaves just this helper; the caller carries on with its next level.
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(mesh.uv().size(), v.size());
    ASSERT_FALSE(mesh.triangles().empty());
    const auto& t = mesh.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // The sum needs no normalising, since just the sign of the dot product counts. A triangle
        // without area has a zero cross product and fails too.
        const Vec3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        ASSERT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3;
    }
}

// With clockwise-from-the-front winding, a triangle's cross product points out of its front, the way
// the vertex normals point; the wrong winding would be culled away when drawn.
TEST_P(Primitive, TrianglesFaceTheirNormalsAtEveryLevelOfDetail) {
    const Mesh& mesh = *Engine::GetPrimitiveMesh(GetParam().type);
    ExpectTrianglesFaceTheirNormals(mesh);
    for (const auto& lod : mesh.lods()) {
        SCOPED_TRACE(lod.screenHeight);
        ExpectTrianglesFaceTheirNormals(*lod.mesh);
    }
}

TEST_P(Primitive, CoarserLevelsTakeOverAsTheMeshShrinksOnScreen) {
    const Mesh& mesh = *Engine::GetPrimitiveMesh(GetParam().type);
    EXPECT_EQ(&mesh.ForScreenHeight(1.0f), &mesh);
    size_t previous = mesh.triangles().size();
    // Starts far above a share of the screen so that the first level passes; from then on the
    // thresholds must strictly fall, as must the triangle counts.
    float threshold = 1e9f;
    for (const auto& lod : mesh.lods()) {
        EXPECT_LT(lod.mesh->triangles().size(), previous);
        EXPECT_LT(lod.screenHeight, threshold);
        // Just under its own threshold a level must be picked, not the next coarser one: a
        // threshold of 0.5 is probed at 0.495.
        EXPECT_EQ(&mesh.ForScreenHeight(lod.screenHeight * 0.99f), lod.mesh.get());
        // Culling tests the finest level's bounds, which must hold the coarser ones.
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(lod.mesh->bounds().extents[axis], mesh.bounds().extents[axis] + 1e-6f);
        previous = lod.mesh->triangles().size();
        threshold = lod.screenHeight;
    }
}

TEST_P(Primitive, HasTheUsualSize) {
    const Mesh& mesh = *Engine::GetPrimitiveMesh(GetParam().type);
    EXPECT_NEAR(glm::length(mesh.bounds().center), 0.0f, 1e-5f);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mesh.bounds().extents[axis], GetParam().extents[axis], 1e-4f);
}

TEST_P(Primitive, NormalsAreUnitLength) {
    for (const Vec3& n : Engine::GetPrimitiveMesh(GetParam().type)->normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Render, Primitive,
                         testing::Values(PrimitiveCase{PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},
                                         PrimitiveCase{PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
                                         PrimitiveCase{PrimitiveType::Cylinder, {0.5f, 1, 0.5f}},
                                         PrimitiveCase{PrimitiveType::Capsule, {0.5f, 1, 0.5f}},
                                         PrimitiveCase{PrimitiveType::Plane, {5, 0, 5}},
                                         PrimitiveCase{PrimitiveType::Quad, {0.5f, 0.5f, 0}},
                                         PrimitiveCase{PrimitiveType::Torus, {0.5f, 0.15f, 0.5f}},
                                         PrimitiveCase{PrimitiveType::Cone, {0.5f, 0.5f, 0.5f}}),
                         [](const auto& info) { return std::string(Engine::EnumNames<PrimitiveType>::Get().NameOf(static_cast<int64_t>(info.param.type))); });

TEST(Mesh, NormalsRecalculatedFromClockwiseTrianglesPointAtTheViewer) {
    // A square in the XY plane, clockwise as seen from -Z.
    Mesh mesh("Square");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // The first triangle gives (0,1,0) x (1,1,0) = (0,0,-1) and the second (1,1,0) x (1,0,0) =
    // (0,0,-1), both towards the viewer.
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();
    for (const Vec3& n : mesh.normals()) EXPECT_NEAR(glm::distance(n, Vec3(0, 0, -1)), 0.0f, 1e-6f);
    EXPECT_EQ(mesh.bounds().center, Vec3(0.5f, 0.5f, 0));
}

TEST(Mesh, RejectsIndicesAndListsThatDoNotFit) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::invalid_argument);
    // Indices come in threes; two do not make a triangle.
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    // Per-vertex lists must be as long as the vertex list: one normal, or one blend shape offset
    // as below, does not fit three vertices.
    EXPECT_THROW(mesh.SetNormals({{0, 0, 1}}), std::invalid_argument);
    EXPECT_THROW(mesh.AddBlendShape({"Bulge", {{0, 0, 1}}, {}}), std::invalid_argument);
}

TEST(Mesh, EveryChangeBumpsTheVersionAndCopiesGetTheirOwnId) {
    Mesh mesh;
    const uint32_t v0 = mesh.version();
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    EXPECT_GT(mesh.version(), v0);
    const Mesh copy(mesh);
    // A copy takes over the geometry but not the identity, so the two can be told apart by id.
    EXPECT_NE(copy.id(), mesh.id());
    EXPECT_EQ(copy.triangles(), mesh.triangles());
}

}  // namespace
