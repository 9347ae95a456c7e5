#pragma once
// Private to engine/physics.
#include <btBulletCollisionCommon.h>

namespace Engine::PhysicsDetail {

struct SweepHit {
    btScalar distance;
    btVector3 point;   // on the shape's surface
    btVector3 normal;  // out of the shape
};

enum class SweepResult { Miss, Hit, StartsInside, Unsupported };

// A sphere moving from `from` along the unit `direction` for `length`, against a box, sphere or
// capsule in closed form; other shapes are Unsupported. Touching at the start is not inside.
bool SweepSphereSupports(const btCollisionShape& shape);
SweepResult SweepSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                        const btVector3& direction, btScalar length, btScalar radius, SweepHit& hit);

}  // namespace Engine::PhysicsDetail
