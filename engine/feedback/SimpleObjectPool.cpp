/*
 * Fills a holder with inactive copies of one template and hands out the first that is free.
 * FillObjectPool gets the holder from the base class, takes over its surviving copies and adds
 * more up to the pool size. GetPooledGameObject only searches: a copy counts as taken once the
 * caller activates it, and as free when it is inactive again.
 */
#include "engine/feedback/SimpleObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(SimpleObjectPool);

void SimpleObjectPool::Reflect(Reflector& r) {
    PoolerBase::Reflect(r);
    r.Field("gameObjectToPool", gameObjectToPool);
    r.Field("poolSize", poolSize);
}

std::string SimpleObjectPool::DetermineObjectPoolName() const {
    return "[SimpleObjectPool] " + gameObjectToPool.name;
}

void SimpleObjectPool::FillObjectPool() {
    if (!gameObjectToPool) return;
    WaitingPool* pool = CreateWaitingPool();
    // Empty references left by destroyed copies would otherwise count towards the pool size.
    std::erase_if(pool->pooledObjects, [](const Ref<GameObject>& o) { return !o; });
    // Copies another pool of this name already made are shared, not made again.
    m_Objects = pool->pooledObjects;
    while (static_cast<int32_t>(m_Objects.size()) < poolSize) AddOneObjectToThePool(*pool);
}

GameObject* SimpleObjectPool::AddOneObjectToThePool(WaitingPool& pool) {
    GameObject* copy = Instantiate(gameObjectToPool, nestWaitingPool ? pool.transform() : nullptr);
    copy->SetActive(false);
    // The size before the append serves as the index, so names end in -0, -1, -2 and carry on
    // after copies taken over from the holder.
    copy->SetName(gameObjectToPool.name + "-" + std::to_string(m_Objects.size()));
    m_Objects.emplace_back(copy);
    // Also recorded in the holder's list, from which a later pooler sharing the holder takes it
    // over.
    pool.pooledObjects.emplace_back(copy);
    return copy;
}

GameObject* SimpleObjectPool::GetPooledGameObject() const {
    for (const Ref<GameObject>& o : m_Objects)
        if (GameObject* go = o.Get(); go && !go->IsPendingDestroy() && !go->activeInHierarchy()) return go;
    return nullptr;
}

}  // namespace Engine
