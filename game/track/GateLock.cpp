#include "game/track/GateLock.h"
#include "engine/core/GameObject.h"
#include "game/track/Interactable.h"
#include "game/track/ModuleDamageable.h"

namespace Corvane::Game {

bool GateLock::Prepare(Interactable* lock, bool useLock, int32_t hitCount) {
    if (!lock) return false;
    lock->gameObject()->SetActive(useLock);
    if (!useLock) return false;
    if (ModuleDamageable* module = lock->m_ModuleDamageable.Get()) {
        module->m_MaxHitCount = static_cast<float>(hitCount);
        module->m_Health = static_cast<float>(hitCount);
    }
    return true;
}

void GateLock::Validate(Interactable* lock, bool useLock, int32_t hitCount) {
    if (!lock) return;
    lock->gameObject()->SetActive(useLock);
    // While editing, the lock may be hidden and its modules not yet found.
    ModuleDamageable* module = lock->gameObject()->GetComponentInChildren<ModuleDamageable>(true);
    if (!module) return;
    module->m_HealhType = ModuleDamageable::HealthType::HitCount;
    module->m_MaxHitCount = static_cast<float>(hitCount);
}

}  // namespace Corvane::Game
