#include "game/game_flow/Pooler.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Logger.h"
#include "game/game_flow/LevelManager.h"

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(Pooler);

void Pooler::Awake() {
    Engine::Transform* container = Container();
    for (Pool& pool : m_Pools) Fill(pool, container);
}

// The level manager's pool container; without one the copies stay under this pooler, so they still
// belong to its scene and go with it.
Engine::Transform* Pooler::Container() const {
    LevelManager* level = LevelManager::Instance();
    if (Engine::Transform* container = level ? level->m_PoolObjectsContainer.Get() : nullptr) return container;
    Core::Logger::LogWarning("Pooler", "No pool container in the level manager; copies are kept under " +
                                           gameObject()->Path());
    return transform();
}

void Pooler::Fill(Pool& pool, Engine::Transform* container) {
    pool.m_PooledObjects.clear();
    for (int32_t i = 0; i < pool.m_PoolSize; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(pool.m_ObjectTemplate, container);
        copy->SetActive(false);
        pool.m_PooledObjects.emplace_back(copy);
    }
}

Engine::GameObject* Pooler::GetPooledObject(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Pools.size())) return nullptr;
    auto& ring = m_Pools[static_cast<size_t>(index)].m_PooledObjects;
    // A copy someone destroyed leaves the ring instead of being handed out.
    while (!ring.empty() && !ring.front()) ring.pop_front();
    if (ring.empty()) return nullptr;
    Engine::Ref<Engine::GameObject> next = ring.front();
    ring.pop_front();
    next->SetActive(true);
    ring.push_back(next);
    return next.Get();
}

}  // namespace Corvane::Managers
