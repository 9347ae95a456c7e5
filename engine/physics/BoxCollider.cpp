/*
 * Describes a box to the physics world from a centre and a size, both stored through Reflect. Each
 * setter stores its value first and then calls GeometryChanged, because a rebuild has to read the
 * new shape.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("m_Center", m_Center);
    r.Field("m_Size", m_Size);
}

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = m_Center;
    g.size = m_Size;
    return g;
}

void BoxCollider::SetCenter(Vec3 value) {
    m_Center = value;
    GeometryChanged();
}

void BoxCollider::SetSize(Vec3 value) {
    m_Size = value;
    GeometryChanged();
}

}  // namespace Engine
