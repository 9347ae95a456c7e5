#include "game/feedbacks/GroundedShadow.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(GroundedShadow);

void GroundedShadow::Reflect(Engine::Reflector& r) {
    r.Field("m_Ground", m_Ground);
}

void GroundedShadow::Awake() { m_Rest = transform()->localPosition(); }

// Measured in the ground's own frame, so a tilted road keeps the shadow on its surface.
void GroundedShadow::LateUpdate() {
    const Engine::Transform* ground = m_Ground.Get();
    const Engine::Transform* above = transform()->parent();
    if (!ground || !above) return;
    Engine::Vec3 onGround = ground->InverseTransformPoint(above->TransformPoint(m_Rest));
    onGround.y = 0;
    transform()->SetPosition(ground->TransformPoint(onGround));
}

}  // namespace Corvane::Feedbacks
