/*
 * Keeps a list of holders so that poolers can find one by name. Awake adds a holder and OnDestroy
 * removes it, along with any references that have expired.
 */
#include "engine/feedback/WaitingPool.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_COMPONENT(WaitingPool);

namespace {
std::vector<Ref<WaitingPool>>& Live() {
    static std::vector<Ref<WaitingPool>> live;
    return live;
}
}  // namespace

void WaitingPool::Awake() { Live().emplace_back(this); }

void WaitingPool::OnDestroy() {
    std::erase_if(Live(), [this](const Ref<WaitingPool>& p) { return !p || p.Get() == this; });
}

WaitingPool* WaitingPool::FindByName(const std::string& name) {
    for (const Ref<WaitingPool>& p : Live()) {
        WaitingPool* pool = p.Get();
        // A holder already marked for destruction is passed over, since a pooler that took it
        // would soon lose it.
        if (pool && !pool->IsPendingDestroy() && pool->name() == name) return pool;
    }
    return nullptr;
}

}  // namespace Engine
