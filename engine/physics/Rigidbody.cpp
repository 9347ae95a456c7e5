/*
 * Holds a body's settings and passes changes on to the physics world while the body is in it.
 * m_Entry decides the path: when set, velocities and forces go to the world's entry; when null,
 * velocities rest in the component and forces are dropped.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {

using PhysicsDetail::PhysicsWorld;

VR_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Reflect(Reflector& r) {
    r.Field("m_Mass", m_Mass);
    r.Field("m_Drag", m_Drag);
    r.Field("m_AngularDrag", m_AngularDrag);
    r.Field("m_UseGravity", m_UseGravity);
    r.Field("m_IsKinematic", m_IsKinematic);
    r.Field("m_Constraints", m_Constraints);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->RemoveBody(*this);
}

// Disabling may leave an entry parked in the world, so destruction has to make the world let go of
// it.
void Rigidbody::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Instance()) w->ForgetParked(*this);
}

void Rigidbody::PropertiesChanged() {
    // Instance() is used untested, so a set m_Entry must imply that a world exists. Without an
    // entry the new value simply waits in its field.
    if (m_Entry) PhysicsWorld::Instance()->BodyPropertiesChanged(*this);
}

void Rigidbody::SetMass(float value) {
    m_Mass = value;
    PropertiesChanged();
}

void Rigidbody::SetDrag(float value) {
    m_Drag = value;
    PropertiesChanged();
}

void Rigidbody::SetAngularDrag(float value) {
    m_AngularDrag = value;
    PropertiesChanged();
}

void Rigidbody::SetUseGravity(bool value) {
    m_UseGravity = value;
    PropertiesChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    m_IsKinematic = value;
    PropertiesChanged();
}

void Rigidbody::SetConstraints(int32_t value) {
    m_Constraints = value;
    PropertiesChanged();
}

Vec3 Rigidbody::velocity() const { return m_Entry ? PhysicsWorld::Velocity(*m_Entry) : m_Velocity; }

Vec3 Rigidbody::angularVelocity() const {
    return m_Entry ? PhysicsWorld::AngularVelocity(*m_Entry) : m_AngularVelocity;
}

void Rigidbody::SetVelocity(Vec3 value) {
    // Exactly one copy is written, the same one velocity() reads in that state.
    if (m_Entry) PhysicsWorld::SetVelocity(*m_Entry, value);
    else m_Velocity = value;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    if (m_Entry) PhysicsWorld::SetAngularVelocity(*m_Entry, value);
    else m_AngularVelocity = value;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (m_Entry) PhysicsWorld::AddForce(*m_Entry, force, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (m_Entry) PhysicsWorld::AddTorque(*m_Entry, torque, mode);
}

}  // namespace Engine
