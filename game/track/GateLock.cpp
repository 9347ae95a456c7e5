/*
 * Sets up a gate's lock obstacle at play start and while editing.
 */
#include "game/track/GateLock.h"
#include "engine/core/GameObject.h"
#include "game/track/Interactable.h"
#include "game/track/ModuleDamageable.h"
#include "game/track/ObstacleGateLock.h"

namespace Corvane::Game {

bool GateLock::Prepare(Interactable* lock, bool useLock, int32_t hitCount) {
    if (!lock) return false;
    Show(lock, useLock);
    if (!useLock) return false;
    // Maximum and health get the same number, so the lock starts full: a count of 5 needs five
    // hits.
    if (ModuleDamageable* module = lock->m_ModuleDamageable.Get()) {
        module->m_MaxHitCount = static_cast<float>(hitCount);
        module->m_Health = static_cast<float>(hitCount);
    }
    // Comes after the counts are written, because the plates are fitted to them.
    if (auto* plates = dynamic_cast<ObstacleGateLock*>(lock)) plates->Customize();
    return true;
}

void GateLock::Show(Interactable* lock, bool useLock) {
    if (lock) lock->gameObject()->SetActive(useLock);
}

void GateLock::Validate(Interactable* lock, bool useLock, int32_t hitCount) {
    if (!lock) return;
    Show(lock, useLock);
    // While editing, the lock may be hidden and its modules not yet found.
    ModuleDamageable* module = lock->gameObject()->GetComponentInChildren<ModuleDamageable>(true);
    if (!module) return;
    // Play start does not set this type, so the lock depends on it being stored here. Health is
    // left alone until Prepare fills it.
    module->m_HealhType = ModuleDamageable::HealthType::HitCount;
    module->m_MaxHitCount = static_cast<float>(hitCount);
}

}  // namespace Corvane::Game
