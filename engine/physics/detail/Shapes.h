#pragma once
// Private to engine/physics.
#include "engine/physics/Collider.h"
#include <btBulletCollisionCommon.h>
#include <memory>

namespace Engine::PhysicsDetail {

// The collider's shape at the given world scale; null when there is nothing to build.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderGeometry& geometry, Vec3 scale);
// A box for casts and overlaps, with a margin that suits its size.
btBoxShape CastBox(Vec3 halfExtents);
// True when the shapes overlap by more than touching.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb);

}  // namespace Engine::PhysicsDetail
