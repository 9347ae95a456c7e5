#pragma once
#include "game/track/Collectible.h"
#include <cstdint>

namespace Corvane::Game {

// A coin pickup: running into it adds in-game coins, worth the "Money" upgrade table's entry for the
// level unless the designer fixed the amount.
class CollectibleMoney : public Collectible {
    VR_COMPONENT(CollectibleMoney)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnInteraction(Engine::Collider& other) override;

    bool m_isDynamicValue = true;
    int32_t m_Money = 100;
    bool m_MoneyUIEffectActive = true;
};

}  // namespace Corvane::Game
