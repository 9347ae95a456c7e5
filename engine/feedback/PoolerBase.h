#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/feedback/WaitingPool.h"
#include <string>

namespace Engine {

// Base of the object poolers: fills itself when created and keeps its waiting copies under a holder
// object, which poolers of the same name share when `mutualizeWaitingPools` is set.
class PoolerBase : public Component {
public:
    bool mutualizeWaitingPools = false;
    bool nestWaitingPool = true;  // copies go under the holder

    void Reflect(Reflector& r) override;
    void Awake() override;

    // Makes the pool's copies; subclasses decide what and how many.
    virtual void FillObjectPool() = 0;
    // Destroys the holder and, with nesting, the copies under it.
    void DestroyObjectPool();
    WaitingPool* waitingPool() const { return m_WaitingPool.Get(); }

protected:
    // The holder's name; also what shared holders are found by.
    virtual std::string DetermineObjectPoolName() const;
    // Creates the holder, or finds the shared one, and returns it.
    WaitingPool* CreateWaitingPool();

    Ref<WaitingPool> m_WaitingPool;
};

}  // namespace Engine
