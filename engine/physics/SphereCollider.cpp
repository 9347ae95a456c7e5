/*
 * Describes a sphere to the physics world through its center and radius, and reports a change
 * whenever a setter alters either.
 */
#include "engine/physics/SphereCollider.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("m_Center", m_Center);
    r.Field("m_Radius", m_Radius);
}

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = m_Center;
    g.radius = m_Radius;
    return g;
}

void SphereCollider::SetCenter(Vec3 value) {
    // The field must be written before GeometryChanged(), so that a call to Geometry() from there
    // sees the new value.
    m_Center = value;
    GeometryChanged();
}

void SphereCollider::SetRadius(float value) {
    m_Radius = value;
    GeometryChanged();
}

}  // namespace Engine
