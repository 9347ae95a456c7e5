/*
 * Ties a collider's life to the physics world: enabling adds it, disabling removes it, and
 * destroying it drops what the world kept parked. Without a world these calls do nothing.
 */
#include "engine/physics/Collider.h"
#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {

using PhysicsDetail::PhysicsWorld;

void Collider::Reflect(Reflector& r) { r.Field("m_IsTrigger", m_IsTrigger); }

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->ForgetParked(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (m_IsTrigger == value) return;
    m_IsTrigger = value;
    GeometryChanged();
}

void Collider::GeometryChanged() {
    // A live shape is rebuilt, while a parked one is dropped as it has the old geometry. With
    // neither, there is nothing to update.
    if (m_Entry) PhysicsWorld::Instance()->RebuildCollider(*this);
    else if (m_Parked) PhysicsWorld::Instance()->ForgetParked(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return m_Entry && m_Entry->body ? m_Entry->body->rigidbody : nullptr;
}

}  // namespace Engine
