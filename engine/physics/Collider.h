#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include <vector>

namespace Engine {

class Rigidbody;

namespace PhysicsDetail {
struct ColliderEntry;
class PhysicsWorld;
}  // namespace PhysicsDetail

// The shape a collider asks the physics world for, in the collider's local space before scaling.
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule, ConvexHull };
    Kind kind = Kind::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2.0f;
    int axis = 1;  // capsule: 0 x, 1 y, 2 z
    const std::vector<Vec3>* points = nullptr;
};

// Base of the collider components. A collider takes part in the world while it is enabled on an
// active object; it belongs to the nearest enabled Rigidbody on its object or above it.
class Collider : public Component {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool value);
    Rigidbody* attachedRigidbody() const;

    virtual ColliderGeometry Geometry() const = 0;

protected:
    // Setters of the shape's fields call this so the world rebuilds the shape.
    void GeometryChanged();

private:
    friend class PhysicsDetail::PhysicsWorld;
    bool m_IsTrigger = false;
    PhysicsDetail::ColliderEntry* m_Entry = nullptr;
    PhysicsDetail::ColliderEntry* m_Parked = nullptr;  // kept by the world while disabled
};

}  // namespace Engine
