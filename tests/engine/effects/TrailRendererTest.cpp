/*
 * Moves an object with a trail by fixed steps and checks which points the trail keeps and the
 * ribbon mesh built from them. MovingTrail holds the harness for the length of a test, and its
 * Move shifts the object before stepping, so a frame samples the new position. Points run from the
 * oldest at the front to the newest at the back.
 */
#include "engine/core/GameObject.h"
#include "engine/effects/TrailRenderer.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::TrailRenderer;
using Engine::Vec3;

namespace {

// A trail moved `step` along x before every frame.
struct MovingTrail {
    ::Test::Harness h;
    TrailRenderer* trail;
    explicit MovingTrail(float lifetime) {
        Engine::GameObject* go = Engine::GameObject::Create("Bullet");
        trail = go->AddComponent<TrailRenderer>();
        trail->time = lifetime;
        trail->minVertexDistance = 0.1f;
    }
    void Move(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            trail->transform()->Translate({step, 0, 0});
            h.Step();
        }
    }
};

TEST(TrailRenderer, LaysAPointPerMinimumDistanceAndDropsThemAfterItsTime) {
    // Steps of 0.05 against a spacing of 0.1 lay points on frames 1, 3, 5, 7 and 9. The oldest is
    // then 9/60 = 0.15 s old, under the lifetime of 0.25 s, so none has been dropped yet.
    MovingTrail t(0.25f);
    t.Move(10, 0.05f);
    // A point every second frame, from the first frame's.
    ASSERT_EQ(t.trail->points().size(), 5u);
    EXPECT_NEAR(t.trail->points()[1].position.x - t.trail->points()[0].position.x, 0.1f, 1e-5f);
    t.Move(30, 0.2f);
    // A point every frame now; fifteen frames make a quarter second.
    ASSERT_EQ(t.trail->points().size(), 15u);
    EXPECT_NEAR(t.trail->points().front().position.x, t.trail->transform()->position().x - 14 * 0.2f, 1e-4f);
    // With no new points laid, the 15 that remain expire one per frame: 14 frames leave one, and
    // the next leaves none.
    t.trail->emitting = false;
    t.Move(14, 0.2f);
    EXPECT_EQ(t.trail->points().size(), 1u);
    t.Move(1, 0.2f);
    EXPECT_TRUE(t.trail->points().empty());
}

TEST(TrailRenderer, TheRibbonNarrowsAndFadesToItsTailAndFacesTheEye) {
    MovingTrail t(1);
    t.trail->widthMultiplier = 0.4f;
    // Curve and gradient are read from 0 at the head to 1 at the tail, while the vertex pairs run
    // tail first: v[0] and v[1] coincide, v[10] and v[11] lie the full 0.4 apart.
    t.trail->widthCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    t.trail->colorGradient.alphaKeys = {{1, 0}, {0, 1}};
    t.Move(5, 0.2f);
    t.trail->transform()->SetPosition(t.trail->transform()->position() + Vec3(0, 0, 0.1f));
    Engine::Mesh ribbon;
    const Vec3 eye(0, 5, -5);
    t.trail->BuildRibbon(eye, ribbon);
    const auto& v = ribbon.vertices();
    // Five points and the head, which has moved off the last one.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NEAR(glm::distance(v[10], v[11]), 0.4f, 1e-4f);
    EXPECT_NEAR(glm::distance(v[0], v[1]), 0, 1e-4f);
    EXPECT_NEAR(ribbon.colors()[11].a, 1, 1e-4f);
    EXPECT_NEAR(ribbon.colors()[0].a, 0, 1e-4f);
    const auto& tri = ribbon.triangles();
    ASSERT_EQ(tri.size(), 5u * 6u);
    for (size_t i = 0; i < tri.size(); i += 3) {
        const Vec3 a = v[tri[i]], b = v[tri[i + 1]], c = v[tri[i + 2]];
        const Vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-8f) continue;  // the tail's zero width
        // The vertices are in the trail's local space, so the world-space eye is brought into it
        // first. A positive dot product means the triangle is wound to face the eye.
        EXPECT_GT(glm::dot(n, t.trail->transform()->InverseTransformPoint(eye) - a), 0) << i;
    }
}

TEST(TrailRenderer, HeadlessFramesBuildNoRibbon) {
    MovingTrail t(1);
    t.Move(5, 0.2f);
    EXPECT_EQ(t.trail->CurrentMesh(), nullptr);
}

}  // namespace
