#pragma once
#include "engine/core/Math.h"
#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Seen from the receiving side: the normal points from the other collider towards this one.
struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive about the other side; valid during the call.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;  // empty on exit
    // The other side's velocity minus this side's, before the step.
    Vec3 relativeVelocity{0, 0, 0};

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace Engine
