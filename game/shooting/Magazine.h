#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include <cstdint>
#include <vector>

namespace Corvane::Game {

class Projectile;

// A fixed cycle of per-bullet damages, handed out round after round across volleys.
class Magazine : public Engine::Component {
    VR_COMPONENT(Magazine)
public:
    void Reflect(Engine::Reflector& r) override;

    // Null only for an empty magazine.
    Projectile* GetNextProjectile();
    Projectile* GetProjectile(int32_t index) const;
    int32_t GetBulletCount() const { return static_cast<int32_t>(m_Projectiles.size()); }
    void IncreaseDamageAllProjectiles(float damage);

    std::vector<Engine::Ref<Projectile>> m_Projectiles;
    bool m_UseBulletDamage = false;
    int32_t m_CurrentBulletIndex = 0;
};

}  // namespace Corvane::Game
