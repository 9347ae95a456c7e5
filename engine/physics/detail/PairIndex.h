#pragma once
// Private to engine/physics.
#include <btBulletCollisionCommon.h>
#include <unordered_map>
#include <vector>

namespace Engine::PhysicsDetail {

// The partners of every broadphase proxy, told by the pair cache as its pairs come and go, so a step
// finds the pairs of the few objects that moved without walking every pair of those standing still.
class PairIndex final : public btOverlappingPairCallback {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
    // The pair cache removes a proxy's pairs one by one, each through removeOverlappingPair.
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}

    const std::vector<btBroadphaseProxy*>* PartnersOf(const btBroadphaseProxy* proxy) const {
        const auto found = m_Partners.find(proxy);
        return found == m_Partners.end() ? nullptr : &found->second;
    }

private:
    void Unlink(btBroadphaseProxy* from, btBroadphaseProxy* partner);

    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> m_Partners;
};

}  // namespace Engine::PhysicsDetail
