#pragma once
#include "engine/core/Routine.h"
#include "game/track/Interactable.h"
#include <cstdint>
#include <vector>

namespace Engine {
class Image;
class Renderer;
class TextLabel;
}  // namespace Engine
namespace Corvane::Managers {
class Pooler;
}

namespace Corvane::Game {

// A card that counts the bullets it takes, up to `m_MaxSoldier`. Passed, or filled and hit once
// more, it slides off to the side of the road and lets one soldier figure go per counted hit.
// The count is its damage module's hit count, so the module must be one that never breaks it.
class CollectibleSoldierCard : public Interactable {
    VR_COMPONENT(CollectibleSoldierCard)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnInteraction(Engine::Collider& other) override;
    void Damage(Bullet* bullet, Engine::Vec3 hitPoint) override;

    void UpdateElements();
    void Customize();
    // The share shown on every fill bar (its "_Percent").
    void Fill(float fillAmount);
    void Full();
    void Collect();
    Engine::Routine IE_GoConveyor();
    Engine::Routine IEStartSoldierSpawn();

    int32_t Count() const;

    int32_t m_MaxSoldier = 5;
    float m_ConveyorAnimDuration = 0.3f;
    float m_PerSoldierSpawnDelay = 0.1f;
    std::vector<Engine::Ref<Engine::Renderer>> m_SilhouetteList;
    std::vector<Engine::Ref<Engine::Renderer>> m_FillList;
    Engine::Ref<Engine::TextLabel> m_InfoText;
    Engine::Ref<Managers::Pooler> m_SoldierPooler;
    Engine::Ref<Engine::FeedbackSequence> m_FullFeedbacks;
    bool m_isFull = false;

private:
    void ReleaseSoldier(Engine::GameObject* soldier) const;
};

}  // namespace Corvane::Game
