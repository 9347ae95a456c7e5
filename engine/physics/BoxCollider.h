/*
 * A box-shaped collider, by default a unit cube centred on the object's origin; changes go through
 * the setters so the world hears of them.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
    VR_COMPONENT(BoxCollider)
public:
    void Reflect(Reflector& r) override;
    ColliderGeometry Geometry() const override;

    Vec3 center() const { return m_Center; }
    Vec3 size() const { return m_Size; }
    void SetCenter(Vec3 value);
    void SetSize(Vec3 value);

private:
    Vec3 m_Center{0, 0, 0};
    Vec3 m_Size{1, 1, 1};
};

}  // namespace Engine
