/*
 * Describes a capsule to the physics world from its centre, radius, height and axis. The setters
 * store the value before calling GeometryChanged, so that a rebuild sees it.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("m_Center", m_Center);
    r.Field("m_Radius", m_Radius);
    r.Field("m_Height", m_Height);
    r.Field("m_Direction", m_Direction);
}

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = m_Center;
    g.radius = m_Radius;
    g.height = m_Height;
    // The axis is passed on as stored, with no range check here or in SetDirection; callers keep
    // it to 0, 1 or 2.
    g.axis = m_Direction;
    return g;
}

void CapsuleCollider::SetCenter(Vec3 value) {
    m_Center = value;
    GeometryChanged();
}

void CapsuleCollider::SetRadius(float value) {
    m_Radius = value;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float value) {
    m_Height = value;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    m_Direction = axis;
    GeometryChanged();
}

}  // namespace Engine
