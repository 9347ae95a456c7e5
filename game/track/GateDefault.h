#pragma once
#include "game/track/Gate.h"
#include "game/track/GateType.h"
#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

class DefaultGatePreset;

// The plain fire-rate or range gate: each bullet that hits it changes its value by the per-hit
// increase, and passing it changes the run's fire rate or range by that value at once.
class GateDefault : public Gate {
    VR_COMPONENT(GateDefault)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnValidate() override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    virtual void UpdateGateElements();
    virtual std::string GetOperation();
    void IncreaseValue();

    GateType m_GateType = GateType::FireRate;
    float m_Value = 0;
    float m_IncreaseMultiplier = 0;
    Engine::Ref<DefaultGatePreset> m_Preset;
    Engine::Ref<Engine::TextLabel> m_TypeText;
    Engine::Ref<Engine::TextLabel> m_IncreaseMultiplierText;
    Engine::Ref<Engine::TextLabel> m_ValueText;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_RendererTops;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_RendererFrames;
};

}  // namespace Corvane::Game
