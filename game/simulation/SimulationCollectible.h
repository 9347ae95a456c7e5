#pragma once
#include "engine/core/Routine.h"
#include "game/track/Interactable.h"
#include <cstdint>
#include <vector>

namespace Engine {
class TextLabel;
}

namespace Corvane::Game {

class SimulationCollectibleLayer;

// A block of seven nested layers in the simulation area. Every bullet takes one hit point from the
// outer layer; a spent layer breaks into fragments that ride the conveyor into the pipe. Each wrap
// of the level list makes every layer harder by the remote addend.
class SimulationCollectible : public Interactable {
    VR_COMPONENT(SimulationCollectible)
public:
    static constexpr int32_t kLayerCount = 7;
    static constexpr float kPulseStep = 0.05f;

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    void SetupTotalHP();
    void UpdateHPText();
    // Breaks layer `layer` (0 outermost): hides it and throws its fragments towards the conveyor.
    void BreakLayer(int32_t layer);
    // A pulse from the core out to the current layer; a wave started by the hit that emptied
    // `hitLayer` breaks that layer once it has passed.
    Engine::Routine IE_LoopWithDelay(float hp, int32_t hitLayer);

    std::vector<Engine::Ref<Engine::GameObject>> m_Fractures;
    std::vector<Engine::Ref<Engine::GameObject>> m_Layers;
    Engine::Ref<Engine::TextLabel> m_HPText;
    Engine::Ref<Engine::GameObject> m_Canvas;
    std::vector<Engine::Ref<Engine::GameObject>> m_Boards;
    int32_t m_HealthMultiplier = 1;
    std::vector<int32_t> m_LayerHealths;
    std::vector<float> m_LayerRewards;
    int32_t whichLayer = 0;
    int32_t m_TotalHP = 0;
    bool finish = false;

private:
    SimulationCollectibleLayer* LayerAt(int32_t index) const;
    void HideBoards(int32_t brokenLayers);
    void DisableBox();
};

}  // namespace Corvane::Game
