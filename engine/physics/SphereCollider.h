#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// Scaled by the largest axis of the transform's scale.
class SphereCollider final : public Collider {
    VR_COMPONENT(SphereCollider)
public:
    void Reflect(Reflector& r) override;
    ColliderGeometry Geometry() const override;

    Vec3 center() const { return m_Center; }
    float radius() const { return m_Radius; }
    void SetCenter(Vec3 value);
    void SetRadius(float value);

private:
    Vec3 m_Center{0, 0, 0};
    float m_Radius = 0.5f;
};

}  // namespace Engine
