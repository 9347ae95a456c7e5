#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Corvane::Game {

// A world-space bar: its fill part grows from the left end to the share its renderer's material
// override "_Percent" asks for (clamped to 0–1; without an override the bar is full).
class PercentBar : public Engine::Component {
    VR_COMPONENT(PercentBar)
public:
    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void LateUpdate() override;

    float Percent() const;

    Engine::Ref<Engine::Transform> m_Fill;

private:
    float m_FullWidth = 1;
    float m_LeftEnd = 0;
};

}  // namespace Corvane::Game
