#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Corvane::Feedbacks {

// Holds a blob shadow on the ground while the object it hangs under jumps or flies: it follows that
// object along the road and across it, but stays on `m_Ground`'s floor.
class GroundedShadow : public Engine::Component {
    VR_COMPONENT(GroundedShadow)
public:
    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Transform> m_Ground;

private:
    Engine::Vec3 m_Rest{0};  // the authored place under the object
};

}  // namespace Corvane::Feedbacks
