#pragma once
#include "engine/core/Template.h"
#include "engine/feedback/PoolerBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Plugins::Pool {

// A pool of copies of one template kept under a waiting-pool holder, itself placed under
// m_PoolParent; hands out the first inactive copy and grows when allowed.
class ObjectPooler : public Engine::PoolerBase {
    VR_COMPONENT(ObjectPooler)
public:
    void Reflect(Engine::Reflector& r) override;

    // Starts from the copies the holder already has (another pooler sharing it made them) and tops
    // them up to PoolSize.
    void FillObjectPool() override;
    // A new inactive copy, named "<template>-<n>"; without a template, a warning and null.
    Engine::GameObject* AddOneObjectToThePool();
    // The first copy not active in the hierarchy; else a new one when PoolCanExpand; else null.
    Engine::GameObject* GetPooledCopy();
    Engine::WaitingPool* m_Pool() const { return waitingPool(); }

    Engine::TemplateRef ObjectToPool;
    Engine::Ref<Engine::Transform> m_PoolParent;
    int32_t PoolSize = 20;
    bool PoolCanExpand = true;
    std::vector<Engine::Ref<Engine::GameObject>> m_PooledGameObjects;

protected:
    std::string DetermineObjectPoolName() const override;
};

}  // namespace Corvane::Plugins::Pool
