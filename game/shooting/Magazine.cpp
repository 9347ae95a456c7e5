/*
 * Hands out a weapon's rounds in a repeating order, keeping its place in m_CurrentBulletIndex
 * between calls.
 */
#include "game/shooting/Magazine.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooting/Projectile.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(Magazine);

void Magazine::Reflect(Engine::Reflector& r) {
    r.Field("m_Projectiles", m_Projectiles);
    r.Field("m_UseBulletDamage", m_UseBulletDamage);
    r.Field("m_CurrentBulletIndex", m_CurrentBulletIndex);
}

Projectile* Magazine::GetNextProjectile() {
    if (m_Projectiles.empty()) return nullptr;
    // The index is left one past the end after the last round and wraps here: three rounds give 0,
    // 1, 2, then 0. An index loaded out of range also restarts at 0.
    if (m_CurrentBulletIndex < 0 || m_CurrentBulletIndex >= GetBulletCount()) m_CurrentBulletIndex = 0;
    return m_Projectiles[static_cast<size_t>(m_CurrentBulletIndex++)].Get();
}

Projectile* Magazine::GetProjectile(int32_t index) const {
    if (index < 0 || index >= GetBulletCount()) return nullptr;
    return m_Projectiles[static_cast<size_t>(index)].Get();
}

// The raise stays on the rounds, so repeated calls add up.
void Magazine::IncreaseDamageAllProjectiles(float damage) {
    for (const auto& projectile : m_Projectiles)
        if (projectile) projectile->m_Damage += damage;
}

}  // namespace Corvane::Game
