/*
 * Adds a steady force and torque to the Rigidbody on the same object in each FixedUpdate, and does
 * nothing without one.
 */
#include "engine/physics/ConstantForce.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

VR_REGISTER_COMPONENT(ConstantForce);

void ConstantForce::Reflect(Reflector& r) {
    r.Field("m_Force", m_Force);
    r.Field("m_RelativeForce", m_RelativeForce);
    r.Field("m_Torque", m_Torque);
    r.Field("m_RelativeTorque", m_RelativeTorque);
}

void ConstantForce::FixedUpdate() {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) return;
    // The relative part is turned by the object's present rotation at each step, so it follows the
    // object as it spins.
    rb->AddForce(m_Force + transform()->TransformDirection(m_RelativeForce));
    rb->AddTorque(m_Torque + transform()->TransformDirection(m_RelativeTorque));
}

}  // namespace Engine
