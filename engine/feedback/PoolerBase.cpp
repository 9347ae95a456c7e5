/*
 * Manages the holder object that a pooler keeps its copies under. Filling starts in Awake, and
 * subclasses get the holder from CreateWaitingPool, which returns the one already known, else a
 * shared one if allowed, else a new one in the pooler's scene.
 */
#include "engine/feedback/PoolerBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace Engine {

void PoolerBase::Reflect(Reflector& r) {
    r.Field("mutualizeWaitingPools", mutualizeWaitingPools);
    r.Field("nestWaitingPool", nestWaitingPool);
}

void PoolerBase::Awake() { FillObjectPool(); }

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string&&.
std::string PoolerBase::DetermineObjectPoolName() const {
    std::string poolName = "[";
    poolName += TypeName();
    poolName += "] ";
    poolName += name();
    return poolName;
}

WaitingPool* PoolerBase::CreateWaitingPool() {
    if (WaitingPool* existing = m_WaitingPool.Get()) return existing;
    const std::string poolName = DetermineObjectPoolName();
    if (mutualizeWaitingPools) {
        // Matches the exact name, so poolers share only when DetermineObjectPoolName gives them
        // the same string.
        if (WaitingPool* shared = WaitingPool::FindByName(poolName)) {
            m_WaitingPool = shared;
            return shared;
        }
    }
    GameObject* holder = GameObject::Create(poolName, gameObject()->scene());
    m_WaitingPool = holder->AddComponent<WaitingPool>();
    return m_WaitingPool.Get();
}

void PoolerBase::DestroyObjectPool() {
    if (WaitingPool* pool = m_WaitingPool.Get()) Destroy(pool->gameObject());
    // Cleared so that the next CreateWaitingPool looks for or makes a holder again.
    m_WaitingPool = nullptr;
}

}  // namespace Engine
