#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include <cstdint>

namespace Engine {

namespace PhysicsDetail {
struct BodyEntry;
class PhysicsWorld;
}  // namespace PhysicsDetail

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Bits of Rigidbody::constraints.
struct RigidbodyConstraints {
    static constexpr int32_t None = 0;
    static constexpr int32_t FreezePositionX = 2;
    static constexpr int32_t FreezePositionY = 4;
    static constexpr int32_t FreezePositionZ = 8;
    static constexpr int32_t FreezeRotationX = 16;
    static constexpr int32_t FreezeRotationY = 32;
    static constexpr int32_t FreezeRotationZ = 64;
    static constexpr int32_t FreezePosition = 14;
    static constexpr int32_t FreezeRotation = 112;
    static constexpr int32_t FreezeAll = 126;
};

// A body the world moves (dynamic) or that code moves (kinematic). Its colliders are those on its
// object and below it that no nearer Rigidbody claims.
class Rigidbody final : public Component {
    VR_COMPONENT(Rigidbody)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float mass() const { return m_Mass; }
    float drag() const { return m_Drag; }
    float angularDrag() const { return m_AngularDrag; }
    bool useGravity() const { return m_UseGravity; }
    bool isKinematic() const { return m_IsKinematic; }
    int32_t constraints() const { return m_Constraints; }
    void SetMass(float value);
    void SetDrag(float value);
    void SetAngularDrag(float value);
    void SetUseGravity(bool value);
    void SetIsKinematic(bool value);
    void SetConstraints(int32_t value);

    Vec3 velocity() const;
    Vec3 angularVelocity() const;  // radians per second
    void SetVelocity(Vec3 value);
    void SetAngularVelocity(Vec3 value);

    // Force and Acceleration act over the next physics step; Impulse and VelocityChange at once.
    // Kinematic bodies ignore forces.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsDetail::PhysicsWorld;
    void PropertiesChanged();

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    int32_t m_Constraints = RigidbodyConstraints::None;
    // Kept while the body is outside the world.
    Vec3 m_Velocity{0, 0, 0};
    Vec3 m_AngularVelocity{0, 0, 0};
    PhysicsDetail::BodyEntry* m_Entry = nullptr;
    PhysicsDetail::BodyEntry* m_Parked = nullptr;  // kept by the world while disabled
};

}  // namespace Engine
