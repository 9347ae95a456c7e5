#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Pushes the Rigidbody on its object every physics step; "relative" vectors are in the object's frame.
class ConstantForce final : public Component {
    VR_COMPONENT(ConstantForce)
public:
    void Reflect(Reflector& r) override;
    void FixedUpdate() override;

    Vec3 force() const { return m_Force; }
    Vec3 relativeForce() const { return m_RelativeForce; }
    Vec3 torque() const { return m_Torque; }
    Vec3 relativeTorque() const { return m_RelativeTorque; }
    void SetForce(Vec3 value) { m_Force = value; }
    void SetRelativeForce(Vec3 value) { m_RelativeForce = value; }
    void SetTorque(Vec3 value) { m_Torque = value; }
    void SetRelativeTorque(Vec3 value) { m_RelativeTorque = value; }

private:
    Vec3 m_Force{0, 0, 0};
    Vec3 m_RelativeForce{0, 0, 0};
    Vec3 m_Torque{0, 0, 0};
    Vec3 m_RelativeTorque{0, 0, 0};
};

}  // namespace Engine
