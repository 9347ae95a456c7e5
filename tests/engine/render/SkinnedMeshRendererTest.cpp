/*
 * Checks how a skinned renderer mixes blend shapes into the mesh it draws. Blob puts a triangle
 * with two shapes on a renderer in front of a camera; the tests change weights or the source mesh
 * and read the outcome from CurrentMesh. With all weights at zero that is the shared mesh itself,
 * otherwise a separate blended one, and the shared mesh keeps its vertices.
 */
#include "RenderScene.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::Mesh;
using Engine::SkinnedMeshRenderer;
using Engine::Vec3;

namespace {

std::shared_ptr<Mesh> TriangleWithShapes() {
    auto mesh = std::make_shared<Mesh>("Blob");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateNormals();
    // Shapes hold offsets from the base vertices, not positions. Tall gets index 0 and Wide index
    // 1, and each moves a different vertex, so their effects can be told apart.
    mesh->AddBlendShape({"Tall", {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}, {}});
    mesh->AddBlendShape({"Wide", {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {}});
    return mesh;
}

// Creates scene objects, so a Harness must exist before it. Keeping the mesh here lets a test edit
// the source while the renderer uses it.
struct Blob {
    std::shared_ptr<Mesh> mesh = TriangleWithShapes();
    SkinnedMeshRenderer* renderer;
    Blob() {
        ::Test::MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
        renderer = Engine::GameObject::Create("Blob")->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
    }
};

TEST(SkinnedMeshRenderer, WeightsMoveVerticesThatFarTowardsEachShape) {
    ::Test::Harness h;
    Blob b;
    EXPECT_EQ(b.renderer->CurrentMesh(), b.mesh.get());
    b.renderer->SetBlendShapeWeight(0, 50);
    b.renderer->SetBlendShapeWeight(1, 25);
    const Mesh* blended = b.renderer->CurrentMesh();
    ASSERT_NE(blended, b.mesh.get());
    // Weights are percentages of the offset: 1 + 0.5 * 2 = 2 for Tall here, and 1 + 0.25 * 4 = 2
    // for Wide below.
    EXPECT_EQ(blended->vertices()[1], Vec3(0, 2, 0));
    EXPECT_EQ(blended->vertices()[2], Vec3(2, 0, 0));
    EXPECT_EQ(b.mesh->vertices()[1], Vec3(0, 1, 0));
    // The bounds follow the blended vertices: a box 2 by 2, so half of that on each side.
    EXPECT_EQ(blended->bounds().extents, Vec3(1, 1, 0));
    h.Step();
    EXPECT_EQ(::Test::LastFrame().Find("Camera")->Find("Blob")->mesh, "Blob (blended)");
}

TEST(SkinnedMeshRenderer, WeightsStayWithinZeroToHundred) {
    ::Test::Harness h;
    Blob b;
    b.renderer->SetBlendShapeWeight(0, 150);
    EXPECT_FLOAT_EQ(b.renderer->GetBlendShapeWeight(0), 100);
    // Clamped to 100 the vertex lands at 1 + 2 = 3; an unclamped 150 would put it at 4.
    EXPECT_EQ(b.renderer->CurrentMesh()->vertices()[1], Vec3(0, 3, 0));
    b.renderer->SetBlendShapeWeight(0, -20);
    EXPECT_FLOAT_EQ(b.renderer->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(b.renderer->CurrentMesh(), b.mesh.get());
}

TEST(SkinnedMeshRenderer, AShapeTheMeshLacksIsAnErrorAndChangesNothing) {
    ::Test::Harness h;
    h.ExpectErrors();
    Blob b;
    // The mesh has shapes 0 and 1, so 2 is the first index out of range.
    b.renderer->SetBlendShapeWeight(2, 50);
    EXPECT_TRUE(h.Logged("SetBlendShapeWeight: Blob has no blend shape 2 (its mesh has 2)"));
    EXPECT_EQ(b.renderer->CurrentMesh(), b.mesh.get());
}

TEST(SkinnedMeshRenderer, RemixesWhenTheSourceMeshChanges) {
    ::Test::Harness h;
    Blob b;
    b.renderer->SetBlendShapeWeight(0, 100);
    // Forces a first mix, so the check after the edit would catch a stale blended mesh being
    // handed out again.
    EXPECT_EQ(b.renderer->CurrentMesh()->vertices()[0], Vec3(0, 0, 0));
    b.mesh->SetVertices({{1, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    // No weight was set again: the new base (1,1,0) plus the full Tall offset (0,2,0) must appear
    // by itself.
    EXPECT_EQ(b.renderer->CurrentMesh()->vertices()[1], Vec3(1, 3, 0));
}

}  // namespace
