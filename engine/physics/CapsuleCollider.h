/*
 * A capsule-shaped collider whose setters report each change to the base class, upright along y by
 * default.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// `height` spans both caps along `direction` (0 x, 1 y, 2 z).
class CapsuleCollider final : public Collider {
    VR_COMPONENT(CapsuleCollider)
public:
    void Reflect(Reflector& r) override;
    ColliderGeometry Geometry() const override;

    Vec3 center() const { return m_Center; }
    float radius() const { return m_Radius; }
    float height() const { return m_Height; }
    int direction() const { return m_Direction; }
    void SetCenter(Vec3 value);
    void SetRadius(float value);
    void SetHeight(float value);
    void SetDirection(int axis);

private:
    Vec3 m_Center{0, 0, 0};
    float m_Radius = 0.5f;
    // With the default radius of 0.5 the two caps take 1.0 of this, leaving a straight middle 1.0
    // long.
    float m_Height = 2.0f;
    int32_t m_Direction = 1;
};

}  // namespace Engine
