#pragma once
#include "engine/core/Template.h"
#include "engine/feedback/PoolerBase.h"
#include <vector>

namespace Engine {

// A fixed number of inactive copies of one template, handed out while inactive.
class SimpleObjectPool final : public PoolerBase {
    VR_COMPONENT(SimpleObjectPool)
public:
    TemplateRef gameObjectToPool;
    int32_t poolSize = 10;

    void Reflect(Reflector& r) override;

    // Without a template nothing happens; otherwise tops the shared holder's copies up to the pool size.
    void FillObjectPool() override;
    // The first copy that is inactive in the hierarchy, or null.
    GameObject* GetPooledGameObject() const;
    const std::vector<Ref<GameObject>>& pooledObjects() const { return m_Objects; }

protected:
    std::string DetermineObjectPoolName() const override;

private:
    GameObject* AddOneObjectToThePool(WaitingPool& pool);
    std::vector<Ref<GameObject>> m_Objects;
};

}  // namespace Engine
