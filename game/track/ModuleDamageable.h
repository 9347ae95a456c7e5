#pragma once
#include "game/track/BaseInteractableModule.h"
#include <cstdint>

namespace Engine {
class FeedbackSequence;
}

namespace Corvane::Game {

// Health for an interactable: counted down by damage (`Health`), never lost (`Infinity`), or written
// by the owner and only checked here (`HitCount`). Breaks the interactable once health is gone.
class ModuleDamageable : public BaseInteractableModule {
    VR_COMPONENT(ModuleDamageable)
public:
    enum class HealthType : int32_t { Infinity = 0, Health = 1, HitCount = 2 };

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnDamageAction(float damage) override;

    void CalculateHealth();
    void Damage(float damage);
    void Break();

    HealthType m_HealhType = HealthType::Infinity;
    float m_MaxHealth = 100;
    float m_MaxHitCount = 5;
    Engine::Ref<Engine::FeedbackSequence> m_DamageFeedbacks;
    Engine::Ref<Engine::FeedbackSequence> m_BreakFeedbacks;
    float m_Health = 0;
    int32_t m_DamageCount = 0;
    float m_HealthDecreaseValue = 1;
};

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::ModuleDamageable::HealthType, VR_ENUM_VALUE(Infinity), VR_ENUM_VALUE(Health),
        VR_ENUM_VALUE(HitCount));
