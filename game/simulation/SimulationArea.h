#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/simulation/SimulationRewardType.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
class TextLabel;
}  // namespace Engine

namespace Corvane::Game {

class SimulationAreaReward;
class SimulationRewardsPreset;

// The end of the simulation area: what the pipe takes in fills the gauge, and each band of the
// gauge opens one of the three reward gates behind it. The runner may take one of the open ones.
class SimulationArea : public Engine::Component {
    VR_COMPONENT(SimulationArea)
public:
    static constexpr int kRewardCount = 3;
    static constexpr float kGaugeEase = 5;

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void Update() override;
    void OnValidate();

    void SetupAllGates();
    void SetupRewardGateFirst();
    void SetupRewardGateSecond();
    void SetupRewardGateThird();
    void SetBlendShape();

    Engine::Ref<Engine::SkinnedMeshRenderer> m_SkinnedMesh;
    Engine::Ref<SimulationRewardsPreset> m_Preset;
    Engine::Ref<Engine::TextLabel> m_FirstRewardText;
    Engine::Ref<Engine::MeshRenderer> m_FirstRewardImg;
    Engine::Ref<Engine::MeshRenderer> m_FirstRewardPanel;
    Engine::Ref<Engine::TextLabel> m_SecondRewardText;
    Engine::Ref<Engine::MeshRenderer> m_SecondRewardImg;
    Engine::Ref<Engine::MeshRenderer> m_SecondRewardPanel;
    Engine::Ref<Engine::TextLabel> m_ThirdRewardText;
    Engine::Ref<Engine::MeshRenderer> m_ThirdRewardImg;
    Engine::Ref<Engine::MeshRenderer> m_ThirdRewardPanel;
    std::vector<Engine::Ref<SimulationAreaReward>> m_Rewards;
    std::vector<float> m_Health;
    SimulationRewardType m_FirstRewardType = SimulationRewardType::Capacity;
    float m_FirstRewardValue = 0;
    SimulationRewardType m_SecondRewardType = SimulationRewardType::Capacity;
    float m_SecondRewardValue = 0;
    SimulationRewardType m_ThirdRewardType = SimulationRewardType::Capacity;
    float m_ThirdRewardValue = 0;
    float m_CurrentReward = 0;
    bool m_HasSimulationStart = false;
    bool m_Touched = false;
    int32_t m_WhichRewardsOpen = 0;
    bool isFinish = false;
    float targetBlend = 33;

private:
    struct Panel {
        Engine::TextLabel* text;
        Engine::MeshRenderer* icon;
        Engine::MeshRenderer* background;
    };
    Panel PanelAt(int index) const;
    void SetupRewardGate(int index, SimulationRewardType type, float value);
    void ShowIcon(int index, Engine::MeshRenderer* icon, SimulationRewardType type);
    void OpenReward(int index);
    SimulationRewardType TypeAt(int index) const;

    // Each icon draws its sprite through a material of its own; the shared one stays as it is.
    std::array<std::unique_ptr<Engine::Material>, kRewardCount> m_IconMaterials;
};

}  // namespace Corvane::Game
