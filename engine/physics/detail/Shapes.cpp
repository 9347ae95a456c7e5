/*
 * Turns collider geometry and a world scale into Bullet collision shapes, and tests two placed
 * convex shapes for overlap. Sizes are scaled before margins are chosen, so margins stay in world
 * units. Collider boxes and cast boxes share one function and so get equal margins.
 */
#include "engine/physics/detail/Shapes.h"
#include "engine/physics/detail/Convert.h"
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>
#include <algorithm>
#include <cmath>

namespace Engine::PhysicsDetail {

namespace {

constexpr btScalar kMargin = 0.04f;
// Shrinking a hull by its margin rounds sharp corners off by a few times the margin; keep it small.
constexpr btScalar kHullMargin = 0.01f;

// The margin is at most half the thinnest half extent: (1, 1, 1) gets 0.04, (1, 0.05, 1) gets
// 0.025.
btBoxShape BoxOf(Vec3 half) {
    half = glm::abs(half);
    btBoxShape box(ToBt(half));
    // The box keeps its outer size; a margin larger than a thin side would turn it inside out.
    box.setMargin(std::min(kMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btBoxShape> MakeBox(Vec3 half) { return std::make_unique<btBoxShape>(BoxOf(half)); }

std::unique_ptr<btCollisionShape> BuildBox(const ColliderGeometry& g, Vec3 scale) { return MakeBox(g.size * scale * 0.5f); }

std::unique_ptr<btCollisionShape> BuildSphere(const ColliderGeometry& g, Vec3 scale) {
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at (1, 2, 3) becomes 1.5.
    return std::make_unique<btSphereShape>(std::abs(g.radius) * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderGeometry& g, Vec3 scale) {
    const int axis = std::clamp(g.axis, 0, 2);
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const float radius = std::abs(g.radius) * std::max(scale[u], scale[v]);
    // The height includes both caps. Along y, radius 0.5 and height 2 at scale (1, 3, 2) give
    // radius 1 and a cylinder of 6 - 2 = 4; a height too small for the caps leaves a sphere.
    const float cylinder = std::max(0.0f, std::abs(g.height) * scale[axis] - 2.0f * radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> BuildHull(const ColliderGeometry& g, Vec3 scale) {
    if (!g.points || g.points->empty()) return nullptr;
    std::vector<btScalar> coords;
    coords.reserve(g.points->size() * 3);
    for (Vec3 p : *g.points) {
        const Vec3 s = p * scale;
        coords.insert(coords.end(), {s.x, s.y, s.z});
    }
    // Shrunk by the margin, which Bullet adds back around the hull; a flat hull cannot shrink.
    btConvexHullComputer hull;
    // The last argument limits the shrink to a quarter of the hull's inner radius: at 0.02 it
    // shrinks by 0.005 instead of 0.01, and that amount becomes the margin.
    const btScalar shrink =
        hull.compute(coords.data(), 3 * sizeof(btScalar), static_cast<int>(g.points->size()), kHullMargin, 0.25f);
    auto shape = std::make_unique<btConvexHullShape>();
    if (shrink < 0 || hull.vertices.size() == 0) {
        // These points were not shrunk, so a margin would make the hull larger than its geometry.
        for (Vec3 p : *g.points) shape->addPoint(ToBt(p * scale), false);
        shape->setMargin(0);
    } else {
        for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
        shape->setMargin(shrink);
    }
    shape->recalcLocalAabb();
    return shape;
}

}  // namespace

// Gives null for a hull without points, so callers have to check.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderGeometry& g, Vec3 scale) {
    scale = glm::abs(scale);
    switch (g.kind) {
        case ColliderGeometry::Kind::Box: return BuildBox(g, scale);
        case ColliderGeometry::Kind::Sphere: return BuildSphere(g, scale);
        case ColliderGeometry::Kind::Capsule: return BuildCapsule(g, scale);
        case ColliderGeometry::Kind::ConvexHull: return BuildHull(g, scale);
    }
    return nullptr;
}

btBoxShape CastBox(Vec3 halfExtents) { return BoxOf(halfExtents); }

// When Distance finds no gap, that counts as overlap. Otherwise the gap is held against both
// margins: with 0.04 each, 0.07 overlaps, while 0.08 only touches and the small tolerance keeps it
// out.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btGjkEpaSolver2::sResults result;
    // Distance works on the shapes without their margins.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), result)) return true;
    return result.distance < a.getMargin() + b.getMargin() - 1e-5f;
}

}  // namespace Engine::PhysicsDetail
