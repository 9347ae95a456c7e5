/*
 * Keeps inactive copies of a template ready and hands them out again instead of making new ones.
 * Activity is the only mark of use: a copy counts as free as soon as it is inactive in the
 * hierarchy. Each copy is listed both here and in the holder.
 */
#include "game/core/ObjectPooler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Plugins::Pool {

VR_REGISTER_COMPONENT(ObjectPooler);

void ObjectPooler::Reflect(Engine::Reflector& r) {
    PoolerBase::Reflect(r);
    r.Field("ObjectToPool", ObjectToPool);
    r.Field("m_PoolParent", m_PoolParent);
    r.Field("PoolSize", PoolSize);
    r.Field("PoolCanExpand", PoolCanExpand);
}

std::string ObjectPooler::DetermineObjectPoolName() const { return "[SimpleObjectPooler] " + name(); }

void ObjectPooler::FillObjectPool() {
    if (!ObjectToPool) return;
    Engine::WaitingPool* pool = CreateWaitingPool();
    // Dead handles go first, or they would count towards PoolSize. With 5 live copies and a
    // PoolSize of 20, the loop below adds 15.
    std::erase_if(pool->pooledObjects, [](const Engine::Ref<Engine::GameObject>& o) { return !o; });
    // This is a copy of the list, so AddOneObjectToThePool must append to both.
    m_PooledGameObjects = pool->pooledObjects;
    pool->transform()->SetParent(m_PoolParent.Get());
    const auto shared = static_cast<int32_t>(m_PooledGameObjects.size());
    for (int32_t i = shared; i < PoolSize; ++i) AddOneObjectToThePool();
}

Engine::GameObject* ObjectPooler::AddOneObjectToThePool() {
    if (!ObjectToPool) {
        Engine::Log::Warning(gameObject()->name() + " : no object to pool is defined for this pooler");
        return nullptr;
    }
    Engine::WaitingPool* pool = CreateWaitingPool();
    Engine::GameObject* copy = Engine::Instantiate(ObjectToPool, nestWaitingPool ? pool->transform() : nullptr);
    copy->SetActive(false);
    copy->SetName(ObjectToPool.name + "-" + std::to_string(m_PooledGameObjects.size()));
    m_PooledGameObjects.emplace_back(copy);
    pool->pooledObjects.emplace_back(copy);
    return copy;
}

// The copy is returned still inactive and nothing reserves it, so the caller must activate it
// before asking again, or the same one comes back.
Engine::GameObject* ObjectPooler::GetPooledCopy() {
    for (const auto& copy : m_PooledGameObjects)
        if (Engine::GameObject* go = copy.Get(); go && !go->IsPendingDestroy() && !go->activeInHierarchy()) return go;
    return PoolCanExpand ? AddOneObjectToThePool() : nullptr;
}

}  // namespace Corvane::Plugins::Pool
